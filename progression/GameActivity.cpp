/*
 * Gives each activity its identity and wraps its payload in the condition object that listeners
 * examine. The payload is held by shared pointer, so every condition made from one activity refers
 * to the same record, challenge or action.
 */
#include "progression/GameActivity.h"

#include <random>

#include "engine/Component.h"

namespace game {

// typeid on the dereferenced object yields the most derived type, but only once construction is
// complete; within a base constructor it would name the base.
std::string GameActivity::TypeName() const { return engine::DemangledTypeName(typeid(*this)); }

// Version 4 GUIDs from the system's entropy, apart from the game's seeded random numbers so a
// seeded run repeats whatever activities it makes.
std::string GameActivity::NewGuid() {
    // Seeded once, on the first call, and then advanced by every later GUID.
    static std::mt19937_64 generator{std::random_device{}()};
    uint64_t high = generator(), low = generator();
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    // Forces the top two bits to 10, so the 17th hexadecimal digit is 8, 9, a or b.
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // RFC 4122 variant
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out.push_back('-');
        uint64_t word = i < 16 ? high : low;
        // Digits are taken from the top down: i = 0 shifts by 60, i = 15 by 0, and i = 16 starts
        // again at 60 in the low word.
        int shift = 60 - 4 * (i % 16);
        out.push_back(digits[(word >> shift) & 0xF]);
    }
    return out;
}

std::shared_ptr<IAchievementCondition> FinishedSongActivity::GetCondition() const {
    return std::make_shared<MatchCondition>(matchRecorder);
}

std::shared_ptr<IAchievementCondition> MatchResultActivity::GetCondition() const {
    // The same condition type as for a won song, so the outcome has to be read from the activity
    // or its record.
    return std::make_shared<MatchCondition>(matchRecorder);
}

std::shared_ptr<IAchievementCondition> PlayingSongActivity::GetCondition() const {
    return std::make_shared<PlayingSongCondition>(matchRecorder);
}

std::shared_ptr<IAchievementCondition> BrokeChallengeActivity::GetCondition() const {
    return std::make_shared<BrokeChallengeContext>(matchRecorder, challenge);
}

std::shared_ptr<IAchievementCondition> AnimationActionEvent::GetCondition() const {
    return std::make_shared<ActionEventCondition>(actionEvent);
}

}  // namespace game
