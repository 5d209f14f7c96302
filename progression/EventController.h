#pragma once
// The scene controller of a week event's scene (named by the event's id). The scene carries the
// event's catalogue; the screen lists the event's weeks with their songs and difficulty, and after
// a week the row of its rewards. Next first hands out the rewards of the week just finished (a
// panel shows them for 3 s, then the scene loads again), otherwise plays the current week's first
// song in event mode at the week's difficulty; past the last week the event starts again at week
// 0. Quit leaves event mode for mode select.
//
// A week the event gives no setting for is left out of the list (one warning) and plays at normal.
// Next does nothing while the reward panel shows.

#include <memory>
#include <string>
#include <vector>

#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "progression/EventData.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class WeekEventItem;

class EventController : public engine::ComponentOf<EventController, SceneController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kMissingDataError = "Event data null error";
    // Where a scene without event data sends the player, and where Quit goes.
    static constexpr const char* kWeekSelectScene = SCENE_MODE_SELECT;
    static constexpr const char* kModeSelectScene = SCENE_MODE_SELECT;
    static constexpr float kRewardPanelSeconds = 3.0f;
    static constexpr float kScrollSeconds = 2.0f;

    // The event scene's controller while one is open.
    static inline engine::Ref<EventController> current;

    engine::Ref<engine::Transform> tListHolder;
    engine::Ref<WeekEventItem> gWeekItem;    // week row template
    engine::Ref<WeekEventItem> gRewardItem;  // reward row template
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<WeekEventItem> gRewardReceive;  // the panel of rewards just handed out
    engine::Ref<engine::ScrollRect> scrollbar;

    void Start() override;

    void BuildEventWeekList();
    void PlayEventWeek();
    void ReceiveReward(const std::vector<EventReward>& rewards, int week);
    void QuitEvent();

    // The list's scroll target for the current week: 0 with a single week.
    static float ScrollTarget(int currentWeek, int lastWeek);

private:
    const EventData* Data() const;
    bool RewardPanelShown() const;
    engine::Routine ReloadAfterRewards();
};

}  // namespace game
