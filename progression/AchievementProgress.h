#pragma once
// How far an achievement or a filter has come: (current, total). Only counting filters report
// more than zero.

namespace game {

struct AchievementProgress {
    int current = 0;
    int total = 0;

    constexpr AchievementProgress() = default;
    constexpr AchievementProgress(int c, int t) : current(c), total(t) {}
    static constexpr AchievementProgress Zero() { return {}; }
    bool operator==(const AchievementProgress&) const = default;
};

}  // namespace game
