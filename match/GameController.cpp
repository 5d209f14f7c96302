#include "match/GameController.h"

#include "chart/Character.h"
#include "core/GameStatic.h"
#include "core/GameStatics.h"

namespace game {

namespace {
const bool kResetRegistered = (RegisterStaticReset([] { GameController::THIS = nullptr; }), true);
}  // namespace

GameController* SceneMatch() {
    GameStatic* statics = GameStatic::ins.get();
    return statics ? statics->gameController.get() : nullptr;
}

void GameController::Awake() {
    THIS = this;
}

bool GameController::IsBoxPassTouchArea(BoxBase*) {
    return false;
}
bool GameController::isTriggerPerfect(BoxBase*) {
    return false;
}
bool GameController::isTriggerExitBottom1(BoxBase*) {
    return false;
}
engine::Transform* GameController::GetPerfectArea(bool) {
    return tTapArea.get();
}
engine::GameObject* GameController::GetBoxsContainer(bool) {
    return boxsContainer.get();
}
bool GameController::IsOpNoteSameWithPlayer() {
    return isOpNoteSameWithPlayer;
}

void GameController::TruePressButton(bool) {}
void GameController::HandleTouchSuccessNote(BoxBase*) {}
RatingKind GameController::PlayBoxTouchedEffectText(BoxBase*) {
    return RatingKind::BAD;
}
void GameController::OnTouchedBox(BoxBase*) {}
void GameController::updateScore(int value) {
    score = value;
}
void GameController::AddScore(int points) {
    updateScore(score + points);
}

int GameController::GetScoreTouchedBonus(RatingKind rating) const {
    switch (rating) {
        case RatingKind::PERFECT:
            return combo + SCORE_TOUCHED_PERFECT - 1;
        case RatingKind::GOOD:
            return SCORE_TOUCHED_GOOD;
        case RatingKind::COOL:
            return SCORE_TOUCHED_COOL;
        default:
            return 0;
    }
}

void GameController::countBoxPass(bool isPlayer) {
    ++passedBoxCount;
    if (isPlayer) ++passedPlayerNoteCount;
}

void GameController::MissNote(int, int) {}
void GameController::HandleMissNote(BoxBase*) {}

void GameController::PlayTouchAnim(int, bool) {}
void GameController::StartLoopTouchAnim(int, bool) {}
void GameController::StopLoopTouchAnime(int, bool) {}
void GameController::addTouchEffect(BoxBase*, engine::Vector3, int, engine::GameObject*) {}

void GameController::LoadCustomCharacterHealthBar(Character*, Character*) {}

}  // namespace game
