/*
 * Tests the mode or the difficulty in a song's record against a configured enum value, and fails
 * for conditions without a record. The game mode test can be turned round by playedInMode, and its
 * coloured mode text serves both the description and the keyword.
 */
#include "progression/filters/ModeFilters.h"

#include "core/ChallengeColorTags.h"
#include "engine/Json.h"
#include "progression/CommonUtils.h"

namespace game {

bool GameModeFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    // Needed before the comparison: with playedInMode false, a missing record would otherwise have
    // to count as some other mode.
    if (!record) return false;
    // Matches when the two answers agree. With playedInMode false, a record in gameMode gives true
    // == false and fails, while one in another mode gives false == false and passes.
    return (record->GetGameMode() == gameMode) == playedInMode;
}

std::string GameModeFilter::ModeText() const {
    return std::string("<color=") + ChallengeColorTags::passedColor + ">" + CommonUtils::GetEnumDescription(gameMode) +
           "</color>";
}

std::string GameModeFilter::ReplaceKeywords(std::string text) { return ReplaceAll(std::move(text), "~mode~", ModeText()); }

std::string GameModeFilter::Description() { return "Finish song in " + ModeText() + " mode"; }

void GameModeFilter::Read(const engine::JsonNode& data, const FilterReader&) {
    // Data holds the enum's number, so reordering GameMode would change what existing data means.
    gameMode = static_cast<GameMode>(data["gameMode"].AsInt());
    if (data.HasKey("playedInMode")) playedInMode = data["playedInMode"].AsBool();
}

bool DifficultyModeFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    return record && record->DifficultMode == difficultMode;
}

std::string DifficultyModeFilter::Description() { return std::string("Play in ") + ToString(difficultMode) + " mode"; }

void DifficultyModeFilter::Read(const engine::JsonNode& data, const FilterReader&) {
    difficultMode = static_cast<Difficulty>(data["difficultMode"].AsInt());
}

namespace {
std::shared_ptr<DifficultyModeFilter> Of(Difficulty difficulty) {
    auto filter = std::make_shared<DifficultyModeFilter>();
    filter->difficultMode = difficulty;
    return filter;
}
}  // namespace

std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Easy() { return Of(Difficulty::easy); }
std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Normal() { return Of(Difficulty::normal); }
std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Hard() { return Of(Difficulty::hard); }

}  // namespace game
