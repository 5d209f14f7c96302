#pragma once
// One story week as the week tabs and the story progress strip show it: built from the week's
// first song (its singer names the week, its opponent's portrait is the icon).

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

struct WeekInfo {
    int week = 0;
    std::string weekId;
    std::string weekName;
    std::shared_ptr<engine::Sprite> iconMyPlayer;
    std::shared_ptr<engine::Sprite> iconOP;
};

// One record per local story week that has songs, in week order, from the play state's list.
std::vector<WeekInfo> BuildWeekInfos();

}  // namespace game
