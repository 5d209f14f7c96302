#pragma once
// The story progress strip: a scrolling row of week badges (the week's opponent and name, a lock
// over weeks not unlocked yet, a clear mark over cleared weeks, the player's week a little larger)
// with a progress bar under them. It scrolls to the player's week, animates the unlocking of the
// next week once a week is cleared, and a tap on a badge shows that week on the week selector.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/WeekInfo.h"

namespace game {

class WeekProgressionItem : public engine::ComponentOf<WeekProgressionItem> {
public:
    engine::Ref<engine::Transform> container;  // scaled for the player's week
    engine::Ref<engine::Image> weekIcon;
    engine::Ref<engine::Text> weekName;
    engine::Ref<engine::Graphic> lockIcon;   // shown by its alpha
    engine::Ref<engine::Graphic> clearIcon;  // shown by its alpha
    int week = 0;

    void SetInfo(int weekNumber, const std::shared_ptr<engine::Sprite>& icon, const std::string& name, bool unlocked,
                 bool cleared);
    void SetScale(float scale);
};

class WeekProgressionUI : public engine::ComponentOf<WeekProgressionUI> {
public:
    ENGINE_OPERATIONS;
    static constexpr float kCurrentScale = 1.1f;
    static inline engine::Ref<WeekProgressionUI> ins;

    engine::Ref<WeekProgressionItem> weekItemTemplate;
    engine::Ref<engine::Transform> weekContainer;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::ScrollRect> scrollRect;
    bool loaded = false;
    std::vector<engine::Ref<WeekProgressionItem>> weekItems;  // in week order

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void LoadWeekProgression();
    static std::vector<WeekInfo> BuildWeekInfos();
    void AddWeekItem(const WeekInfo& info);
    void SelectWeekFromStrip(int week);
    void UpdateState();
    void ScrollToWeek(int week, float duration);
    void ScrollToCurrent(float duration);
    void PlayAnimClearWeek(int week);
    void PlayAnimUnlockNextWeek();

    // The share of the weeks up to `week`, kept within [0, 1]; full when there is only week 0.
    static float Progress(int week);

private:
    WeekProgressionItem* ItemOf(int week) const;
};

}  // namespace game
