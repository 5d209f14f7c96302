#include "progression/challenge/ChallengeGameController.h"

#include "core/SceneController.h"
#include "progression/GameActivityCenter.h"

namespace game {

const engine::OperationTable* ChallengeGameController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("GoToModeSelect", &ChallengeGameController::GoToModeSelect)});
    return &table;
}

void ChallengeGameController::Start() {
    Super::Start();
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
}

void ChallengeGameController::OnDestroy() {
    Dispose();
    Super::OnDestroy();
}

void ChallengeGameController::Dispose() {
    if (GameActivityCenter* bus = GameActivityCenter::instance.get()) bus->Unregister(this);
}

void ChallengeGameController::Handle(const std::shared_ptr<IGameActivity>& activity) {
    ChallengeRun::Handle(*this, activity);
}

void ChallengeGameController::MissNote(int lane, int damage) {
    Super::MissNote(lane, damage);
    ChallengeRun::PushLiveUpdate(*this);
}

void ChallengeGameController::MissPressButton(int lane, bool withUpperLine) {
    Super::MissPressButton(lane, withUpperLine);
    ChallengeRun::PushLiveUpdate(*this);
}

void ChallengeGameController::updateScore(int value) {
    Super::updateScore(value);
    ChallengeRun::PushLiveUpdate(*this);
}

RatingKind ChallengeGameController::PlayBoxTouchedEffectText(BoxBase* box) {
    const RatingKind rating = Super::PlayBoxTouchedEffectText(box);
    ChallengeRun::PushLiveUpdate(*this);
    return rating;
}

// The result waits for the finished song to come back over the bus, judged by the handler.
void ChallengeGameController::ShowWinResult() { ReportMatchWon(); }

void ChallengeGameController::gameOver() {
    if (isResultShown) return;
    ChallengeRun::ReportLoss(*this);
    Super::gameOver();
}

void ChallengeGameController::ShowResult(GameResultKind kind) { ChallengeRun::ShowResult(*this, kind); }

void ChallengeGameController::StoreResult(GameResultKind kind) { ChallengeRun::StoreResult(kind); }

void ChallengeGameController::StartLoadNextLevel() {
    ChallengeRun::HoldReplayLoad(pendingSceneLoad, SCENE_GAME_CHALLENGE);
}

engine::Routine ChallengeGameController::GoToHomeCor() { return LeaveAfterAdvert(SCENE_CHALLENGE); }

void ChallengeGameController::GoToModeSelect() {
    ChallengeRun::PrepareLeave();
    StartCoroutine(LeaveAfterAdvert(ChallengeRun::ModeSelectScene()));
}

}  // namespace game
