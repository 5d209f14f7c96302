#pragma once
// What every challenge match shares, whatever mode it extends: the live record sent over the bus
// after each change, the two activities that end a run (a broken goal, a finished song) turned
// into the one result of the run, and the way out to the road map or the mode select.
//
// Each mode's challenge controller is a ChallengeMatch over the mode's match (ChallengeMatch.h),
// which holds the run and calls it from the match's overrides.
//
// The first outcome of a run wins: once a broken goal or a finished song has chosen the result
// (the controller's `isResultShown`), later activities of the run change nothing.

#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace game {

class GameController;
class IGameActivity;
class IGameActivityListener;
enum class GameResultKind;

class ChallengeRun {
public:
    ChallengeRun();
    // A copy of a match is another listener: it takes an id of its own.
    ChallengeRun(const ChallengeRun&) : ChallengeRun() {}
    ChallengeRun& operator=(const ChallengeRun&) { return *this; }

    const std::string& Id() const { return id_; }

    // The match on the activity bus, from its start until it is destroyed.
    static void Listen(IGameActivityListener& match);
    static void StopListening(const IGameActivityListener& match);
    // For a mode whose own start writes its mode: the run still plays as a challenge.
    static void PlayAsChallenge();
    // Fills the match's record and sends it over the bus as a PlayingSongActivity.
    static void PushLiveUpdate(GameController& match);
    // A broken goal pauses the match and opens the broken result; a finished song opens WIN (or
    // LOSE when the record says the song was lost). Anything else is ignored.
    static void Handle(GameController& match, const std::shared_ptr<IGameActivity>& activity);
    // The one result of a run: the outcome handed over (the match's StoreResult) and
    // "ChallengeGameResult" loaded; nothing once the match has shown its result.
    static void ShowResult(GameController& match, GameResultKind kind);
    // The hand-over of a challenge run: only the outcome.
    static void StoreResult(GameResultKind kind);
    // A lost song: the lost match goes on the bus, the record is marked lost and the stage's own
    // game-over animation is kept for the result scene.
    static void ReportLoss(GameController& match);
    // The challenge game scene held in the background for a replay, started once.
    static void HoldReplayLoad(std::shared_ptr<engine::SceneLoadOperation>& pending, const std::string& scene);
    // Stops the music, raises the loading screen and the banner: what precedes the match's
    // LeaveAfterAdvert.
    static void PrepareLeave();
    // The mode select, or the scene of the week event being played.
    static std::string ModeSelectScene();

private:
    std::string id_;
};

}  // namespace game
