#pragma once
// The achievement kinds: general (won songs and stage action events), hidden (won songs; listed
// only once collected) and lost-game (songs that were not won).

#include <memory>

#include "progression/achievements/BaseAchievement.h"

namespace game {

class GeneralAchievement final : public BaseAchievement {
public:
    bool show = true;

    bool Show() const override { return show; }
    // A won song other than the tutorial, or a stage action event.
    bool Match(const IGameActivity* activity) override;
    std::string KindName() const override { return "GeneralAchievement"; }
    void Read(const engine::JsonNode& data) override;

    // Collected when the story week that opens a mode is cleared; never listed.
    static std::shared_ptr<GeneralAchievement> TwoJondalModeAchievement();
    static std::shared_ptr<GeneralAchievement> ShottingModeAchievement();
    static std::shared_ptr<GeneralAchievement> PebblonModeAchievement();
    static std::shared_ptr<GeneralAchievement> ChallengeAchievement();
    static std::shared_ptr<GeneralAchievement> NodeUpModeAchievement();
    static constexpr const char* kUnlockModeIcon = "achievements/unlock_mode_icon";
};

class HiddenAchievement final : public BaseAchievement {
public:
    bool Show() const override { return Collected(); }
    bool Match(const IGameActivity* activity) override;
    std::string KindName() const override { return "HiddenAchievement"; }
};

class LostGameAchievement final : public BaseAchievement {
public:
    bool show = true;

    bool Show() const override { return show; }
    bool Match(const IGameActivity* activity) override;
    std::string KindName() const override { return "LostGameAchievement"; }
    void Read(const engine::JsonNode& data) override;
};

}  // namespace game
