/*
 * Tells whether a finished story song completes a week for an achievement, with progress kept in
 * the achievement store under the achievement's id and the week. Match narrows in steps: game mode
 * and trial flag, then weekFilter, then missFilter, and only a record that passes the first two
 * may touch the store. The miss result decides whether the song is taken out of the stored list or
 * put in.
 */
#include "progression/filters/StoryModeWeekFilter.h"

#include "core/LevelController.h"
#include "core/StoreProvider.h"
#include "engine/Json.h"
#include "progression/filters/FilterReader.h"

namespace game {

bool StoryModeWeekFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    if (!record) return false;
    if (record->GetGameMode() != GameMode::StoryMode || record->IsTryWeek) return false;
    if (!weekFilter->Match(condition)) return false;
    IAchievementStore& store = StoreProvider::instance.AchievementStore();
    // The week test must come before this one, since from here on the store is written: a song of
    // another week would otherwise change the list. A run over the limit removes the song even if
    // an earlier run had stored it.
    if (!missFilter->Match(condition)) {
        store.RemoveMissedStoryModeSong(achievementId, record->Week, record->SongId);
        return false;
    }
    // Saved before the IsClearWeek test, so songs finished earlier in the week count too. In a
    // week of three songs, the first two runs store theirs and return false; the clearing run
    // matches if the list then holds three.
    auto songs = store.SaveNoMissedStoryModeSong(achievementId, record->Week, record->SongId);
    if (!record->IsClearWeek) return false;
    LevelController* level = LevelController::ins.get();
    return level && songs.size() == level->GetWeekSong(record->Week).size();
}

std::string StoryModeWeekFilter::Description() {
    return weekFilter->Description() + " and unlock it in the Story Mode";
}

void StoryModeWeekFilter::Read(const engine::JsonNode& data, const FilterReader& reader) {
    // A null from the reader leaves the present filter in place, because Match uses both pointers
    // without a check.
    if (auto week = reader.ReadAs<game::WeekFilter>(data["weekFilter"])) weekFilter = week;
    if (auto miss = reader.ReadAs<MissFilter>(data["missFilter"])) missFilter = miss;
}

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::Create(std::shared_ptr<game::WeekFilter> week) {
    auto filter = std::make_shared<StoryModeWeekFilter>();
    filter->weekFilter = std::move(week);
    return filter;
}

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockTwoJondalFilter() {
    return Create(game::WeekFilter::TwoJondalWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockShottingModeFilter() {
    return Create(game::WeekFilter::ShootingWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockPebblonModeFilter() {
    return Create(game::WeekFilter::PebblonWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockChallengeModeFilter() {
    return Create(game::WeekFilter::ChallengeWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockNoteUpModeFilter() {
    return Create(game::WeekFilter::NoteUpWeekFilter());
}

}  // namespace game
