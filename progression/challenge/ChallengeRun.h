#pragma once
// What every challenge match shares, whatever mode it extends: the live record sent over the bus
// after each change, the two activities that end a run (a broken goal, a finished song) turned
// into the one result of the run, and the way out to the road map or the mode select.
//
// A challenge match controller (the four-lane one here, the note-up, ball-hop and shooting ones
// with their modes) holds a ChallengeRun, registers itself on the bus with the run's id, declares
// BrokeChallengeActivity and FinishedSongActivity, and calls the run from its overrides, as
// ChallengeGameController does:
//
//   void Handle(const std::shared_ptr<IGameActivity>& a) override { ChallengeRun::Handle(*this, a); }
//   void MissNote(int lane, int damage) override {
//       Super::MissNote(lane, damage);
//       ChallengeRun::PushLiveUpdate(*this);
//   }
//   void ShowResult(GameResultKind kind) override { ChallengeRun::ShowResult(*this, kind); }
//   void StoreResult(GameResultKind kind) override { ChallengeRun::StoreResult(kind); }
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
enum class GameResultKind;

class ChallengeRun {
public:
    ChallengeRun();
    // A copy of a match is another listener: it takes an id of its own.
    ChallengeRun(const ChallengeRun&) : ChallengeRun() {}
    ChallengeRun& operator=(const ChallengeRun&) { return *this; }

    const std::string& Id() const { return id_; }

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
