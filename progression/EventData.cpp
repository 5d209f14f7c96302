/*
 * Answers lookups on an event's authored weeks and rewards, and records payouts in PlayerPrefs.
 * Received state is one key per event and week, while each reward has its own unlock key.
 * GrantReward writes both, and IsReceived reads the first back through the same RewardKey
 * function, so the two cannot drift apart.
 */
#include "progression/EventData.h"

#include "engine/PlayerPrefs.h"

namespace game {

bool EventReward::IsReceived(const std::string& eventId) const {
    return engine::PlayerPrefs::GetInt(EventData::RewardKey(eventId, weekIndex), 0) > 0;
}

// A GirlFriend reward with id "7" gives "GF-UnlockCharacter7"; the same id as MyCharacter gives
// "UnlockCharacter7".
std::string EventReward::UnlockKey() const {
    const char* prefix = "";
    switch (rewardType) {
        case EventRewardType::GirlFriend: prefix = "GF-"; break;
        case EventRewardType::OpponentCharacter: prefix = "OP-"; break;
        case EventRewardType::ArrowTheme: prefix = "NOTE-"; break;
        case EventRewardType::MyCharacter: break;
    }
    return std::string(prefix) + "UnlockCharacter" + rewardId;
}

const char* EventReward::KindLabel() const {
    switch (rewardType) {
        case EventRewardType::GirlFriend: return "GIRLFRIEND";
        case EventRewardType::OpponentCharacter: return "OPPONENT";
        case EventRewardType::ArrowTheme: return "ARROW";
        case EventRewardType::MyCharacter: break;
    }
    return "BOYFRIEND";
}

// The pointer refers to an element of listWeekSetting, so changing that list can invalidate it.
const EventWeekSetting* EventData::GetWeekSetting(int week) const {
    for (const EventWeekSetting& setting : listWeekSetting)
        if (setting.index == week) return &setting;
    return nullptr;
}

std::vector<EventReward> EventData::GetWeekReward(int week) const {
    std::vector<EventReward> rewards;
    for (const EventReward& reward : listEventReward)
        if (reward.weekIndex == week) rewards.push_back(reward);
    return rewards;
}

std::string EventData::RewardKey(const std::string& eventId, int week) {
    return eventId + "_reward_" + std::to_string(week);
}

// Repeating a grant writes the same two values again and changes nothing further.
void EventData::GrantReward(const EventReward& reward) const {
    engine::PlayerPrefs::SetInt(RewardKey(eventId, reward.weekIndex), 1);
    engine::PlayerPrefs::SetInt(reward.UnlockKey(), 1);
}

// A week without rewards writes nothing, so it is never marked as received.
void EventData::GrantWeekRewards(int week) const {
    for (const EventReward& reward : GetWeekReward(week)) GrantReward(reward);
}

}  // namespace game
