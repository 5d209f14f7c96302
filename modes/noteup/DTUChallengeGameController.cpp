#include "modes/noteup/DTUChallengeGameController.h"

#include "core/SceneController.h"
#include "progression/GameActivityCenter.h"

namespace game {

const engine::OperationTable* DTUChallengeGameController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("GoToModeSelect", &DTUChallengeGameController::GoToModeSelect)});
    return &table;
}

// The game mode stays as the challenge's start set it: this match writes none.
void DTUChallengeGameController::Start() {
    Super::Start();
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
}

void DTUChallengeGameController::OnDestroy() {
    Dispose();
    Super::OnDestroy();
}

void DTUChallengeGameController::Dispose() {
    if (GameActivityCenter* bus = GameActivityCenter::instance.get()) bus->Unregister(this);
}

void DTUChallengeGameController::Handle(const std::shared_ptr<IGameActivity>& activity) {
    ChallengeRun::Handle(*this, activity);
}

void DTUChallengeGameController::MissNote(int lane, int damage) {
    Super::MissNote(lane, damage);
    ChallengeRun::PushLiveUpdate(*this);
}

void DTUChallengeGameController::MissPressButton(int lane, bool withUpperLine) {
    Super::MissPressButton(lane, withUpperLine);
    ChallengeRun::PushLiveUpdate(*this);
}

void DTUChallengeGameController::updateScore(int value) {
    Super::updateScore(value);
    ChallengeRun::PushLiveUpdate(*this);
}

RatingKind DTUChallengeGameController::PlayBoxTouchedEffectText(BoxBase* box) {
    const RatingKind rating = Super::PlayBoxTouchedEffectText(box);
    ChallengeRun::PushLiveUpdate(*this);
    return rating;
}

void DTUChallengeGameController::ShowWinResult() { ReportMatchWon(); }

void DTUChallengeGameController::gameOver() {
    if (isResultShown) return;
    ChallengeRun::ReportLoss(*this);
    Super::gameOver();
}

void DTUChallengeGameController::ShowResult(GameResultKind kind) { ChallengeRun::ShowResult(*this, kind); }

void DTUChallengeGameController::StoreResult(GameResultKind kind) { ChallengeRun::StoreResult(kind); }

void DTUChallengeGameController::StartLoadNextLevel() {
    ChallengeRun::HoldReplayLoad(pendingSceneLoad, SCENE_GAME_CHALLENGE_NOTE_UP);
}

engine::Routine DTUChallengeGameController::GoToHomeCor() { return LeaveAfterAdvert(SCENE_CHALLENGE); }

void DTUChallengeGameController::GoToModeSelect() {
    ChallengeRun::PrepareLeave();
    StartCoroutine(LeaveAfterAdvert(ChallengeRun::ModeSelectScene()));
}

}  // namespace game
