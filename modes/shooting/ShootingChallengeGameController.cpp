#include "modes/shooting/ShootingChallengeGameController.h"

#include "core/GameMode.h"
#include "core/LevelController.h"
#include "engine/Operations.h"
#include "progression/GameActivityCenter.h"

namespace game {

const engine::OperationTable* ShootingChallengeGameController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("GoToModeSelect", &ShootingChallengeGameController::GoToModeSelect)});
    return &table;
}

// The shooting start sets its own mode first; the run is a challenge.
void ShootingChallengeGameController::StartMatch() {
    Super::StartMatch();
    if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::Challenge;
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
}

void ShootingChallengeGameController::OnDestroy() {
    Dispose();
    Super::OnDestroy();
}

void ShootingChallengeGameController::Dispose() {
    if (GameActivityCenter* bus = GameActivityCenter::instance.get()) bus->Unregister(this);
}

void ShootingChallengeGameController::Handle(const std::shared_ptr<IGameActivity>& activity) {
    ChallengeRun::Handle(*this, activity);
}

void ShootingChallengeGameController::MissNote(int lane, int damage) {
    Super::MissNote(lane, damage);
    ChallengeRun::PushLiveUpdate(*this);
}

void ShootingChallengeGameController::updateScore(int value) {
    Super::updateScore(value);
    ChallengeRun::PushLiveUpdate(*this);
}

RatingKind ShootingChallengeGameController::PlayBoxTouchedEffectText(BoxBase* box) {
    const RatingKind rating = Super::PlayBoxTouchedEffectText(box);
    ChallengeRun::PushLiveUpdate(*this);
    return rating;
}

void ShootingChallengeGameController::ShowWinResult() { ReportMatchWon(); }

void ShootingChallengeGameController::gameOver() {
    if (isResultShown) return;
    ChallengeRun::ReportLoss(*this);
    Super::gameOver();
}

void ShootingChallengeGameController::ShowResult(GameResultKind kind) { ChallengeRun::ShowResult(*this, kind); }

void ShootingChallengeGameController::StoreResult(GameResultKind kind) { ChallengeRun::StoreResult(kind); }

void ShootingChallengeGameController::StartLoadNextLevel() {
    ChallengeRun::HoldReplayLoad(pendingSceneLoad, SCENE_GAME_CHALLENGE_SHOOTING_GAME);
}

engine::Routine ShootingChallengeGameController::GoToHomeCor() { return LeaveAfterAdvert(SCENE_CHALLENGE); }

void ShootingChallengeGameController::GoToModeSelect() {
    ChallengeRun::PrepareLeave();
    StartCoroutine(LeaveAfterAdvert(ChallengeRun::ModeSelectScene()));
}

}  // namespace game
