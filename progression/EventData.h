#pragma once
// The data of a week event, carried by the event's song catalogue: its weeks (name and the
// difficulty every song of the week is played at) and the rewards handed out after a week. A
// reward unlocks a character, companion, opponent or note skin under the key the shop reads.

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

    // The week's rewards have been handed out (eventId + "_reward_" + weekIndex above 0).
    bool IsReceived(const std::string& eventId) const;
    // The shop's unlock key of the reward: "GF-", "OP-" or "NOTE-" by kind (none for the player's
    // own character) + "UnlockCharacter" + rewardId.
    std::string UnlockKey() const;
    // The label of its kind: "BOYFRIEND", "GIRLFRIEND", "OPPONENT" or "ARROW".
    const char* KindLabel() const;
};

struct EventData {
    // The event's scene name and the prefix of its score, week and reward keys.
    std::string eventId;
    std::string eventName;
    std::vector<EventReward> listEventReward;
    std::vector<EventWeekSetting> listWeekSetting;

    // The first setting of that week, or none.
    const EventWeekSetting* GetWeekSetting(int week) const;
    // Every reward of that week, in list order.
    std::vector<EventReward> GetWeekReward(int week) const;
    static std::string RewardKey(const std::string& eventId, int week);
    // Writes the week's received key and the reward's unlock key (not saved by itself).
    void GrantReward(const EventReward& reward) const;
    void GrantWeekRewards(int week) const;
};

}  // namespace game
