#pragma once
// One player's record in a two-player match: the chart side's size, the hits, wrong taps and
// ratings of that player so far, and what they are worth towards the health share
// (TwoJondalGamePlay). The match makes one per player once the level has loaded.

#include <memory>
#include <string>

#include "match/RatingKind.h"

namespace engine {
class Sprite;
}

namespace game {

class ITwoJondalPlayer {
  public:
    virtual ~ITwoJondalPlayer() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::shared_ptr<engine::Sprite>& Icon() const = 0;
    virtual int& Misses() = 0;
    virtual int& Hits() = 0;
    virtual int& PerfectCount() = 0;
    virtual int& GoodCount() = 0;
    virtual int& CoolCount() = 0;
    virtual int& BadCount() = 0;
    virtual int TotalNotes() const = 0;
    virtual int NoteCount() const = 0;
    virtual int Score() const = 0;
    virtual float NoteScore() const = 0;
    virtual float PerfectWeight() const = 0;
    virtual float Accuracy() const = 0;
    virtual float PerfectPercent() const = 0;
    virtual const std::string& Tag() const = 0;
    virtual void AddPlayerHit(int units, RatingKind rating) = 0;
    virtual void AddPlayerMiss() = 0;
    // "miss: M, hit: H, perfect: P, total notes: T, note score: S", for the log.
    virtual std::string ToString() const = 0;
};

class TwoJondalPlayer final : public ITwoJondalPlayer {
  public:
    // `totalNotes` are the side's touch units (a long note counts each note length it spans),
    // `noteCount` its notes. A side without notes is worth nothing, not infinitely much.
    TwoJondalPlayer(std::string name, std::string tag, int totalNotes, int noteCount,
                    std::shared_ptr<engine::Sprite> icon);

    const std::string& Id() const override { return id_; }
    const std::string& Name() const override { return name_; }
    const std::shared_ptr<engine::Sprite>& Icon() const override { return icon_; }
    int& Misses() override { return misses_; }
    int& Hits() override { return hits_; }
    int& PerfectCount() override { return perfect_; }
    int& GoodCount() override { return good_; }
    int& CoolCount() override { return cool_; }
    int& BadCount() override { return bad_; }
    int TotalNotes() const override { return totalNotes_; }
    int NoteCount() const override { return noteCount_; }
    int Score() const override;
    float NoteScore() const override { return noteScore_; }
    float PerfectWeight() const override { return perfectWeight_; }
    float Accuracy() const override;
    float PerfectPercent() const override;
    const std::string& Tag() const override { return tag_; }
    void AddPlayerHit(int units, RatingKind rating) override;
    void AddPlayerMiss() override;
    std::string ToString() const override;

  private:
    std::string id_;
    std::string name_;
    std::string tag_;
    std::shared_ptr<engine::Sprite> icon_;
    int totalNotes_ = 0;
    int noteCount_ = 0;
    int misses_ = 0;
    int hits_ = 0;  // units hit less wrong taps; may go below 0
    int perfect_ = 0;
    int good_ = 0;
    int cool_ = 0;
    int bad_ = 0;
    float noteScore_ = 0.0f;
    float perfectWeight_ = 0.0f;
};

}  // namespace game
