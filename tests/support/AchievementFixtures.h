#pragma once
// Records, conditions and a small catalogue for tests of achievements, filters and challenges.

#include <memory>
#include <string>

#include "core/LevelController.h"
#include "core/MatchRecorder.h"
#include "platform/Analytics.h"
#include "progression/AchievementCondition.h"
#include "progression/GameActivity.h"
#include "tests/support/SongFixtures.h"

namespace testing_support {

// Weeks 0 (a, b, c) and 1 (d), plus the tutorial.
inline game::LevelController* MakeAchievementCatalogue() {
    auto* level = MakeLevelController(MakeCatalogue({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 1}}));
    level->listSong = level->songData->listSong;
    return level;
}

inline std::shared_ptr<game::MatchRecorder> Record(const std::string& songId = "a", int week = 0) {
    auto record = std::make_shared<game::MatchRecorder>();
    record->SongId = songId;
    record->Week = week;
    record->WeekId = "w" + std::to_string(week);
    return record;
}

inline std::shared_ptr<game::FinishedSongActivity> Won(std::shared_ptr<game::MatchRecorder> record) {
    return std::make_shared<game::FinishedSongActivity>(std::move(record));
}

inline std::shared_ptr<game::MatchResultActivity> Lost(std::shared_ptr<game::MatchRecorder> record) {
    record->IsWin = false;
    return std::make_shared<game::MatchResultActivity>(std::move(record));
}

// Design events of that name recorded by the analytics stand-in.
inline int DesignEventCount(const std::string& name) {
    int count = 0;
    for (const auto& event : platform::Analytics::RecordedEvents())
        if (event.kind == platform::AnalyticsEvent::Kind::Design && event.name == name) ++count;
    return count;
}

}  // namespace testing_support
