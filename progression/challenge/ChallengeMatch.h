#pragma once
// A challenge match over the match of its mode: the mode's match listening to the activity bus for
// one ChallengeRun. Every miss, score change and judged hit sends the live record over the bus; a
// broken goal pauses the match and opens "ChallengeGameResult"; a won song is only reported, and
// the result opens when the finished song comes back over the bus judged. The first outcome of a
// run is its result.
//
// A mode's challenge controller names itself and its match, and states only what differs:
//
//   class DTUChallengeGameController : public ChallengeMatch<DTUChallengeGameController, DTUGameController> {
//   public:
//       static constexpr const char* kReplayScene = SceneController::SCENE_GAME_CHALLENGE_NOTE_UP;
//       void MissPressButton(int lane, bool withUpperLine) override;  // a wrong press sends too
//   };
//
// `kReplayScene` is the challenge scene held in the background for a replay. A wrong press sends
// the live record only where the mode's controller says so, since the modes press differently.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Operations.h"
#include "match/GameController.h"
#include "progression/IGameActivityListener.h"
#include "progression/challenge/ChallengeRun.h"

namespace game {

template <class Self, class Match>
class ChallengeMatch : public engine::ComponentOf<Self, Match>, public IGameActivityListener {
public:
    // The mode's challenge controller calls on through here, so the overrides below stay in its chain.
    using Super = ChallengeMatch;

    ENGINE_OPERATIONS {
        static const engine::OperationTable table(
            Match::Operations(), {engine::Op("GoToModeSelect", &ChallengeMatch::GoToModeSelect)});
        return &table;
    }
    ACTIVITY_HANDLER(Self, BrokeChallengeActivity, FinishedSongActivity);

    const std::string& Id() const override { return run_.Id(); }
    void Handle(const std::shared_ptr<IGameActivity>& activity) override { ChallengeRun::Handle(*this, activity); }
    void Dispose() override { ChallengeRun::StopListening(*this); }

    // Listens once the mode's own start has set the match up.
    void Start() override {
        Match::Start();
        ChallengeRun::Listen(*this);
    }
    void OnDestroy() override {
        Dispose();
        Match::OnDestroy();
    }

    void MissNote(int lane, int damage) override {
        Match::MissNote(lane, damage);
        ChallengeRun::PushLiveUpdate(*this);
    }
    void updateScore(int value) override {
        Match::updateScore(value);
        ChallengeRun::PushLiveUpdate(*this);
    }
    RatingKind PlayBoxTouchedEffectText(BoxBase* box) override {
        const RatingKind rating = Match::PlayBoxTouchedEffectText(box);
        ChallengeRun::PushLiveUpdate(*this);
        return rating;
    }

    // The result waits for the finished song to come back over the bus, judged by the handler.
    void ShowWinResult() override { this->ReportMatchWon(); }
    void gameOver() override {
        if (this->isResultShown) return;
        ChallengeRun::ReportLoss(*this);
        Match::gameOver();
    }
    void ShowResult(GameResultKind kind) override { ChallengeRun::ShowResult(*this, kind); }
    void StoreResult(GameResultKind kind) override { ChallengeRun::StoreResult(kind); }
    void StartLoadNextLevel() override { ChallengeRun::HoldReplayLoad(this->pendingSceneLoad, Self::kReplayScene); }

    engine::Routine GoToHomeCor() override { return this->LeaveAfterAdvert(SceneController::SCENE_CHALLENGE); }
    // Leaves for the mode select (a button of the scene).
    void GoToModeSelect() {
        ChallengeRun::PrepareLeave();
        this->StartCoroutine(this->LeaveAfterAdvert(ChallengeRun::ModeSelectScene()));
    }

private:
    ChallengeRun run_;
};

}  // namespace game
