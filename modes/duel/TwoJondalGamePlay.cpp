/*
 * Turns the counters of the two records into the first player's share of the health, and that
 * share into a verdict. The share is worked out afresh on each call; only the verdict is stored,
 * so Result() reads as a draw until DecideWinner() has run.
 */
#include "modes/duel/TwoJondalGamePlay.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"

namespace game {

TwoJondalGamePlay::TwoJondalGamePlay(std::unique_ptr<ITwoJondalPlayer> first, std::unique_ptr<ITwoJondalPlayer> second)
    : first_(std::move(first)), second_(std::move(second)) {}

double TwoJondalGamePlay::RoundToHundredths(double value) {
    // nearbyint rounds in the current mode, which the game never leaves: to nearest, ties to even.
    return std::nearbyint(value * 100.0) / 100.0;
}

float TwoJondalGamePlay::GetFirstPlayerHealth() const {
    // The records' counters are read through their read/write access.
    ITwoJondalPlayer& a = *first_;
    ITwoJondalPlayer& b = *second_;
    if (a.TotalNotes() == 0 || b.TotalNotes() == 0) return 0.5f;
    const float k = static_cast<float>(GameConfig::twoPlayerBaseHealth);
    const float earnedA = a.NoteScore() * static_cast<float>(a.Hits());
    const float earnedB = b.NoteScore() * static_cast<float>(b.Hits());
    // What one side earns the other loses, so the two healths add up to 2k. With k at 100 and 30
    // earned against 10, they are 120 and 80: a share of 0.6 before bonuses.
    const float healthA = k + earnedA - earnedB;
    const float healthB = k + earnedB - earnedA;
    const float bonusA = a.PerfectWeight() * static_cast<float>(a.Score());
    const float bonusB = b.PerfectWeight() * static_cast<float>(b.Score());
    const float denominator = healthA + healthB + bonusA + bonusB;
    float share = denominator != 0.0f ? (healthA + bonusA) / denominator : 0.5f;
    if (!std::isfinite(share)) share = 0.5f;
    share = std::clamp(share, 0.0f, 1.0f);
    return static_cast<float>(RoundToHundredths(share));
}

int TwoJondalGamePlay::DecideWinner() {
    const float share = GetFirstPlayerHealth();
    // The exact comparison works on the rounded share: 0.504 has already become 0.5, a draw.
    result_ = share == 0.5f ? kDraw : share > 0.5f ? kFirstWins : kSecondWins;
    return result_;
}

}  // namespace game
