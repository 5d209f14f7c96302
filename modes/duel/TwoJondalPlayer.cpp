/*
 * Keeps one player's running counts and derives the score and percentages from them on demand. The
 * constructor fixes the worth of a unit and of a perfect from the size of the chart side;
 * AddPlayerHit and AddPlayerMiss then change the counts.
 */
#include "modes/duel/TwoJondalPlayer.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/NumberText.h"
#include "match/GameController.h"
#include "progression/GameActivity.h"

namespace game {

namespace {

// The caller must rule out a whole of 0. The clamp is needed because wrong taps can take the hits
// below 0: -1 of 8 gives 0, and 6 of 8 gives 75.
float Share(int part, int whole) {
    return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) * 100.0f;
}

}  // namespace

TwoJondalPlayer::TwoJondalPlayer(std::string name, std::string tag, int totalNotes, int noteCount,
                                 std::shared_ptr<engine::Sprite> icon)
    : id_(GameActivity::NewGuid()),
      name_(std::move(name)),
      tag_(std::move(tag)),
      icon_(std::move(icon)),
      totalNotes_(totalNotes),
      noteCount_(noteCount) {
    const float pool = static_cast<float>(GameConfig::twoPlayerScorePool);
    noteScore_ = totalNotes > 0 ? pool / static_cast<float>(totalNotes) : 0.0f;
    // A perfect is weighed per note, not per unit: a quarter of the pool spread over the side's
    // notes.
    perfectWeight_ = noteCount > 0 ? pool / static_cast<float>(noteCount) * 0.25f : 0.0f;
}

// A BAD rating earns nothing here, and wrong taps take nothing off.
int TwoJondalPlayer::Score() const {
    return perfect_ * GameController::SCORE_TOUCHED_PERFECT + good_ * GameController::SCORE_TOUCHED_GOOD +
           cool_ * GameController::SCORE_TOUCHED_COOL;
}

float TwoJondalPlayer::Accuracy() const { return totalNotes_ == 0 ? 0.0f : Share(hits_, totalNotes_); }

// Counted against the notes, not the units: a long note has one rating however long it is.
float TwoJondalPlayer::PerfectPercent() const {
    return totalNotes_ == 0 || noteCount_ == 0 ? 0.0f : Share(perfect_, noteCount_);
}

// Units go to the hits but the rating counts once: a perfect long note of 3 units adds 3 hits and
// 1 perfect.
void TwoJondalPlayer::AddPlayerHit(int units, RatingKind rating) {
    hits_ += units;
    switch (rating) {
        case RatingKind::PERFECT: ++perfect_; break;
        case RatingKind::GOOD: ++good_; break;
        case RatingKind::COOL: ++cool_; break;
        case RatingKind::BAD: ++bad_; break;
    }
}

// A wrong tap also costs one unit of accuracy: 5 hits become 4.
void TwoJondalPlayer::AddPlayerMiss() {
    ++misses_;
    --hits_;
}

std::string TwoJondalPlayer::ToString() const {
    return "miss: " + std::to_string(misses_) + ", hit: " + std::to_string(hits_) +
           ", perfect: " + std::to_string(perfect_) + ", total notes: " + std::to_string(totalNotes_) +
           ", note score: " + NumberText::Float(noteScore_);
}

}  // namespace game
