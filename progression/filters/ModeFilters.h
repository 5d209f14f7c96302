#pragma once
// The game mode and the difficulty a song was played in.

#include <memory>

#include "core/GameMode.h"
#include "progression/filters/AchievementFilter.h"

namespace game {

class GameModeFilter final : public BaseAchievementFilter, public IKeywordFilter {
public:
    GameMode gameMode = GameMode::FreePlay;
    // False: any mode but gameMode.
    bool playedInMode = true;

    GameMode GetGameMode() const { return gameMode; }
    bool PlayedInMode() const { return playedInMode; }

    bool Match(const IAchievementCondition* condition) override;
    // "~mode~" by the green mode text; the game modes carry no description text, so it is empty.
    std::string ReplaceKeywords(std::string text) override;
    std::string Description() override;
    std::string KindName() const override { return "GameModeFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;

private:
    std::string ModeText() const;
};

class DifficultyModeFilter final : public BaseAchievementFilter {
public:
    Difficulty difficultMode = Difficulty::easy;

    bool Match(const IAchievementCondition* condition) override;
    std::string Description() override;
    std::string KindName() const override { return "DifficultyModeFilter"; }
    void Read(const engine::JsonNode& data, const FilterReader& reader) override;

    static std::shared_ptr<DifficultyModeFilter> Easy();
    static std::shared_ptr<DifficultyModeFilter> Normal();
    static std::shared_ptr<DifficultyModeFilter> Hard();
};

}  // namespace game
