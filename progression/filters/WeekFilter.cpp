/*
 * Matches a record against one week and supplies icon, keywords and text for it, with useWeekId
 * choosing between weekId and the number. The level controller supplies both the songs and the
 * upper limits for week numbers. FirstSong does the lookup for Icon and GetWeekSong, and the
 * latter adds the failure report.
 */
#include "progression/filters/WeekFilter.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/Json.h"
#include "progression/CommonUtils.h"
#include "progression/filters/FilterFailure.h"

namespace game {
namespace {
// Caps the week once, when the filter is made, against GetMaxWeek. An unlock week of 7 with a last
// week of 5 gives a filter for week 5; without a level controller it stays 7.
std::shared_ptr<WeekFilter> UnlockWeekFilter(int unlockWeek) {
    LevelController* level = LevelController::ins.get();
    return WeekFilter::CreateFilter(level ? std::min(unlockWeek, level->GetMaxWeek()) : unlockWeek);
}
}  // namespace

// Worked out on each call, so the field keeps its configured number and a changed limit takes
// effect at once. With a week of 9 and a last local week of 6, this gives 6.
int WeekFilter::Week() const {
    LevelController* level = LevelController::ins.get();
    return level ? std::min(level->GetMaxWeekLocal(), week) : week;
}

std::shared_ptr<Song> WeekFilter::FirstSong() const {
    LevelController* level = LevelController::ins.get();
    if (!level) return nullptr;
    // Only the number goes through the cap in Week(); an id is looked up as it stands.
    auto songs = useWeekId ? level->GetWeekSong(weekId) : level->GetWeekSong(Week());
    return songs.empty() ? nullptr : songs.front();
}

std::shared_ptr<Song> WeekFilter::GetWeekSong() const {
    auto song = FirstSong();
    if (!song)
        FilterFailure::Report("Week filter " + name + " has no song in week " +
                              (useWeekId ? weekId : std::to_string(Week())));
    return song;
}

bool WeekFilter::Match(const IAchievementCondition* condition) {
    const MatchRecorder* record = RecordOf(condition);
    if (!record) return false;
    // Compares the same id or capped number that FirstSong looks up, so the match and the icon
    // refer to the same week.
    return useWeekId ? record->WeekId == weekId : record->Week == Week();
}

std::shared_ptr<engine::Sprite> WeekFilter::Icon() {
    // Uses FirstSong rather than GetWeekSong, so a week without songs gives no icon and no failure
    // report.
    auto song = FirstSong();
    return song ? song->opCharacterIcon : nullptr;
}

std::string WeekFilter::ReplaceKeywords(std::string text) {
    auto song = GetWeekSong();
    if (!song) return text;
    text = ReplaceAll(std::move(text), "~singer~", song->singer);
    // The number comes from the song, not from the filter's field, so the keyword also works when
    // the week was chosen by id.
    return ReplaceAll(std::move(text), "~week~", std::to_string(song->week));
}

std::string WeekFilter::Description() {
    if (useWeekId) return "Play at " + weekId + " week";
    std::string ordinal = CommonUtils::ToOrdinal(week);  // logs the error itself below 1
    return ordinal.empty() ? std::string() : "Play at " + ordinal + " week";
}

void WeekFilter::Read(const engine::JsonNode& data, const FilterReader&) {
    week = data["week"].AsInt();
    weekId = data["weekId"].AsString();
    useWeekId = data["useWeekId"].AsBool();
}

std::shared_ptr<WeekFilter> WeekFilter::CreateFilter(int week) {
    auto filter = std::make_shared<WeekFilter>();
    filter->week = week;
    return filter;
}

std::shared_ptr<WeekFilter> WeekFilter::TwoJondalWeekFilter() { return UnlockWeekFilter(GameConfig::twoPlayerUnlockWeek); }
std::shared_ptr<WeekFilter> WeekFilter::ShootingWeekFilter() { return UnlockWeekFilter(GameConfig::shootingUnlockWeek); }
std::shared_ptr<WeekFilter> WeekFilter::PebblonWeekFilter() { return UnlockWeekFilter(GameConfig::ballHopUnlockWeek); }
std::shared_ptr<WeekFilter> WeekFilter::ChallengeWeekFilter() { return UnlockWeekFilter(GameConfig::challengeUnlockWeek); }
std::shared_ptr<WeekFilter> WeekFilter::NoteUpWeekFilter() { return UnlockWeekFilter(GameConfig::noteUpUnlockWeek); }

}  // namespace game
