#pragma once
// One row of the week event's list: a week (its name, difficulty and song names, marked glowing
// for the current week and finished for the weeks before it) or the row of rewards after a week
// (glowing and tappable while they wait to be taken, finished once taken). The reward panel that
// shows what was just handed out is a reward row too.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "progression/EventData.h"

namespace engine {
class Text;
}

namespace game {

class WeekEventItem : public engine::ComponentOf<WeekEventItem> {
public:
    int type = 0;  // 0 keeps the gNext marker on whatever the week
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtHardMode;
    engine::Ref<engine::GameObject> gGlow;
    engine::Ref<engine::GameObject> gFinished;
    engine::Ref<engine::GameObject> gNext;
    std::vector<engine::Ref<engine::Text>> listTxtTrackName;  // one per song shown
    engine::Ref<engine::Transform> tRewardHolder;
    engine::Ref<engine::GameObject> gRewardItemTemplate;  // an image with a text child
    EventWeekSetting weekSetting;
    std::vector<EventReward> rewards;

    void SetData(const EventWeekSetting& setting);
    void SetData(const std::vector<EventReward>& list);

    // "EASY", "NORMAL" or "HARD".
    static const char* DifficultyLabel(Difficulty difficulty);

private:
    static void Mark(const engine::Ref<engine::GameObject>& marker, bool on);
};

}  // namespace game
