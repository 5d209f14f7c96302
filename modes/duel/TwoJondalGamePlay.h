#pragma once
// The two records of a two-player match and the one number made of them: the first player's
// health share (0.5 a tie, 1 the first player leads completely, 0 the second). The share moves
// the split health bar while the song plays and decides the winner at its end; the pair then
// travels to the result scene in DataTransaction.

#include <memory>

#include "modes/duel/TwoJondalPlayer.h"

namespace game {

class ITwoJondalGamePlay {
  public:
    virtual ~ITwoJondalGamePlay() = default;
    virtual ITwoJondalPlayer& FirstPlayer() const = 0;
    virtual ITwoJondalPlayer& SecondPlayer() const = 0;
    virtual float GetFirstPlayerHealth() const = 0;
    virtual int DecideWinner() = 0;
    virtual int Result() const = 0;
    virtual void AddFirstPlayerHit(int units, RatingKind rating) = 0;
    virtual void AddFirstPlayerMiss() = 0;
    virtual void AddSecondPlayerHit(int units, RatingKind rating) = 0;
    virtual void AddSecondPlayerMiss() = 0;
};

class TwoJondalGamePlay final : public ITwoJondalGamePlay {
  public:
    static constexpr int kDraw = 0;
    static constexpr int kFirstWins = 1;
    static constexpr int kSecondWins = 2;

    TwoJondalGamePlay(std::unique_ptr<ITwoJondalPlayer> first, std::unique_ptr<ITwoJondalPlayer> second);

    ITwoJondalPlayer& FirstPlayer() const override { return *first_; }
    ITwoJondalPlayer& SecondPlayer() const override { return *second_; }
    // Each side's hit units share a pool of health, a wrong tap costs one unit's worth, and the
    // ratings add a bonus; the share is clamped to [0, 1] and kept to two decimals, a half going
    // to the even digit. Exactly 0.5 while either side has no notes.
    float GetFirstPlayerHealth() const override;
    // Draw when the share is exactly 0.5, else the side it leans to; stored in Result().
    int DecideWinner() override;
    int Result() const override { return result_; }
    void AddFirstPlayerHit(int units, RatingKind rating) override { first_->AddPlayerHit(units, rating); }
    void AddFirstPlayerMiss() override { first_->AddPlayerMiss(); }
    void AddSecondPlayerHit(int units, RatingKind rating) override { second_->AddPlayerHit(units, rating); }
    void AddSecondPlayerMiss() override { second_->AddPlayerMiss(); }

    // A value kept to two decimals in double precision, a half going to the even digit (the
    // share and the health bar's texts).
    static double RoundToHundredths(double value);

  private:
    std::unique_ptr<ITwoJondalPlayer> first_;
    std::unique_ptr<ITwoJondalPlayer> second_;
    int result_ = kDraw;
};

}  // namespace game
