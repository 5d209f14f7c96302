#include "modes/hop/PebblonChallengeGameController.h"

#include "core/LevelController.h"
#include "core/SceneController.h"
#include "progression/GameActivityCenter.h"

namespace game {

const engine::OperationTable* PebblonChallengeGameController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("GoToModeSelect", &PebblonChallengeGameController::GoToModeSelect)});
    return &table;
}

void PebblonChallengeGameController::StartMatch() {
    Super::StartMatch();
    if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::Challenge;
}

void PebblonChallengeGameController::Start() {
    Super::Start();
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
}

void PebblonChallengeGameController::OnDestroy() {
    Dispose();
    Super::OnDestroy();
}

void PebblonChallengeGameController::Dispose() {
    if (GameActivityCenter* bus = GameActivityCenter::instance.get()) bus->Unregister(this);
}

void PebblonChallengeGameController::Handle(const std::shared_ptr<IGameActivity>& activity) {
    ChallengeRun::Handle(*this, activity);
}

void PebblonChallengeGameController::MissPressButton(int lane) {
    Super::MissPressButton(lane);
    ChallengeRun::PushLiveUpdate(*this);
}

void PebblonChallengeGameController::MissNote(int lane, int damage) {
    Super::MissNote(lane, damage);
    ChallengeRun::PushLiveUpdate(*this);
}

void PebblonChallengeGameController::updateScore(int value) {
    Super::updateScore(value);
    ChallengeRun::PushLiveUpdate(*this);
}

RatingKind PebblonChallengeGameController::PlayBoxTouchedEffectText(BoxBase* box) {
    const RatingKind rating = Super::PlayBoxTouchedEffectText(box);
    ChallengeRun::PushLiveUpdate(*this);
    return rating;
}

void PebblonChallengeGameController::ShowWinResult() { ReportMatchWon(); }

void PebblonChallengeGameController::gameOver() {
    if (isResultShown) return;
    ChallengeRun::ReportLoss(*this);
    Super::gameOver();
}

void PebblonChallengeGameController::ShowResult(GameResultKind kind) { ChallengeRun::ShowResult(*this, kind); }

void PebblonChallengeGameController::StoreResult(GameResultKind kind) { ChallengeRun::StoreResult(kind); }

void PebblonChallengeGameController::StartLoadNextLevel() {
    ChallengeRun::HoldReplayLoad(pendingSceneLoad, SceneController::SCENE_GAME_CHALLENGE_PEBBLON);
}

engine::Routine PebblonChallengeGameController::GoToHomeCor() {
    return LeaveAfterAdvert(SceneController::SCENE_CHALLENGE);
}

void PebblonChallengeGameController::GoToModeSelect() {
    ChallengeRun::PrepareLeave();
    StartCoroutine(LeaveAfterAdvert(ChallengeRun::ModeSelectScene()));
}

}  // namespace game
