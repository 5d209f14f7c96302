// The operations of judgement, scoring and health as far as the match's frame, setup and touches
// need them. They answer neutral values or do the least that keeps a song running from spawn to
// the tap line; their own parts of the match fill them in.

#include "match/GameController.h"

namespace game {

// --- Judgement and scoring ----------------------------------------------------------------------

RatingKind GameController::JudgeBox(BoxBase*) { return RatingKind::BAD; }
RatingKind GameController::PlayBoxTouchedEffectText(BoxBase* box) { return JudgeBox(box); }
engine::Component* GameController::TakeRatingText() { return nullptr; }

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

void GameController::AddScore(int points) { updateScore(score + points); }
void GameController::updateScore(int value) { score = value; }

void GameController::countBoxPass(bool isPlayer) {
    ++passedBoxCount;
    if (isPlayer) ++passedPlayerNoteCount;
}

void GameController::TruePressButton(bool) {}
void GameController::HandleTouchSuccessNote(BoxBase*) {}
void GameController::OnTouchedBox(BoxBase* box) {
    if (box && !onTouchBox.empty()) onTouchBox.Invoke(box);
}

// --- Health and misses --------------------------------------------------------------------------

void GameController::MissNote(int lane, int damage) { ApplyMiss(lane, damage); }
void GameController::MissPressButton(int, bool) {}
void GameController::ApplyMiss(int, int) {}
void GameController::HandleMissNote(BoxBase*) {}

}  // namespace game
