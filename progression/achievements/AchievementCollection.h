#pragma once
// The achievements of the game: the five built-in mode unlocks first, then the authored ones.
//
// Authored achievements are read from a data file of this form:
//   {"achievements": [
//     {"kind": "GeneralAchievement", "id": "first_song", "title": "...", "content": "...",
//      "icon": "achievements/icons/first_song", "usedSongOrWeekSprite": true, "show": true,
//      "filters": [{"kind": "SongFilter", ...}]}]}
// An entry of unknown kind or without an id is logged and left out; a broken file gives an empty
// collection.

#include <memory>
#include <string>
#include <vector>

#include "progression/achievements/BaseAchievement.h"

namespace game {

class AchievementCollection {
public:
    using List = std::vector<std::shared_ptr<BaseAchievement>>;

    static constexpr const char* kResourcePath = "Achievements/AchievementCollection";

    List allAchievements;

    // The built-ins (new objects on every read: two-player, shooting, ball-hop, challenge,
    // note-up), then allAchievements.
    List AllAchievements() const;
    List UncollectedAchievements() const;
    // The uncollected achievements that the activity collects, in order.
    List Match(const IGameActivity* activity) const;

    static List BuiltInAchievements();
    // From a data text; `source` names it in log lines.
    static std::shared_ptr<AchievementCollection> Parse(std::string_view text, const std::string& source);
    // From the resources; empty when the file is missing or broken.
    static std::shared_ptr<AchievementCollection> LoadDefault();
};

}  // namespace game
