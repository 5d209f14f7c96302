/*
 * Builds the week records by walking the local week numbers from 0 to the last one inclusive;
 * without a LevelController the list is empty.
 */
#include "menus/WeekInfo.h"

#include "core/LevelController.h"

namespace game {

std::vector<WeekInfo> BuildWeekInfos() {
    std::vector<WeekInfo> weeks;
    const LevelController* level = LevelController::ins.get();
    if (!level) return weeks;
    const int last = level->GetMaxWeekLocal();
    for (int w = 0; w <= last; ++w) {
        const auto songs = level->GetWeekSong(w);
        // Skipped weeks leave no gap: if week 1 is empty, week 2 lands at index 1.
        if (songs.empty()) continue;
        const Song& first = *songs.front();
        weeks.push_back({first.week, first.weekId, first.singer, nullptr, first.opCharacterIcon});
    }
    return weeks;
}

}  // namespace game
