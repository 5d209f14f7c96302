#pragma once
// The data of a week event, carried by the event's song catalogue.

#include <memory>
#include <string>
#include <vector>

#include "core/GameMode.h"

namespace engine {
class Sprite;
}

namespace game {

enum class EventRewardType { MyCharacter = 0, GirlFriend = 1, OpponentCharacter = 2, ArrowTheme = 3 };

struct EventWeekSetting {
    int index = 0;
    std::string weekName;
    Difficulty hardMode = Difficulty::easy;
};

struct EventReward {
    int weekIndex = 0;
    EventRewardType rewardType = EventRewardType::MyCharacter;
    std::string rewardId;
    std::string rewardName;
    std::shared_ptr<engine::Sprite> rewardIcon;
    int number = 1;
};

struct EventData {
    // The event's scene name and the prefix of its score, week and reward keys.
    std::string eventId;
    std::string eventName;
    std::vector<EventReward> listEventReward;
    std::vector<EventWeekSetting> listWeekSetting;
};

}  // namespace game
