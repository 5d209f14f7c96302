/*
 * Builds one badge per week a single time and then redraws the badges from the unlocked week that
 * LevelController reports. Start fills the strip; each later enable only refreshes it, guarded by
 * the loaded flag. The scroll position and the progress bar both take their value from Progress,
 * so UpdateState keeps them in step. The two animations tag their sequences with the strip's own
 * game object and begin with a Kill on it, so starting one replaces the other.
 */
#include "progression/WeekProgressionUI.h"

#include <algorithm>

#include "core/LevelController.h"
#include "engine/Operations.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "menus/WeekSelect.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

namespace {

// Changes the alpha alone, so the tint stays. Icons hidden this way keep their objects active,
// which lets the fades in PlayAnimUnlockNextWeek bring them in.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color c = graphic->color;
    c.a = alpha;
    graphic->color = c;
}

}  // namespace

void WeekProgressionItem::SetInfo(int weekNumber, const std::shared_ptr<engine::Sprite>& icon, const std::string& name,
                                  bool unlocked, bool cleared) {
    week = weekNumber;
    if (engine::Image* image = weekIcon.get()) {
        image->sprite = icon;
        // Fitted after the sprite is assigned, so the fit works on the new picture and not the
        // previous one.
        ImageFitHelpers::FitImageToSprite(image);
    }
    if (weekName) weekName->text = name;
    SetAlpha(lockIcon.get(), unlocked ? 0.0f : 1.0f);
    SetAlpha(clearIcon.get(), cleared ? 1.0f : 0.0f);
}

void WeekProgressionItem::SetScale(float scale) {
    if (container) container->SetLocalScale({scale, scale, scale});
}

const engine::OperationTable* WeekProgressionUI::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("SelectWeekFromStrip", &WeekProgressionUI::SelectWeekFromStrip),
                              engine::Op("PlayAnimClearWeek", &WeekProgressionUI::PlayAnimClearWeek),
                              engine::Op("PlayAnimUnlockNextWeek", &WeekProgressionUI::PlayAnimUnlockNextWeek)});
    return &table;
}

void WeekProgressionUI::Start() {
    ins = this;
    LoadWeekProgression();
}

void WeekProgressionUI::OnEnable() {
    // Before the badges exist there is nothing to refresh; afterwards this picks up a week
    // unlocked while the strip was hidden.
    if (loaded) UpdateState();
}

void WeekProgressionUI::OnDestroy() {
    // Another strip may have put itself in ins since, and clearing without the check would drop
    // that one.
    if (ins.get() == this) ins = nullptr;
}

float WeekProgressionUI::Progress(int week) {
    const LevelController* level = LevelController::ins.get();
    const int last = level ? level->GetMaxWeek() : 0;
    // With one week only the strip is full, never NaN.
    if (last <= 0) return 1.0f;
    // With a last week of 4, week 3 gives 0.75. The clamp matters for the unlock animation, which
    // asks for one week further: 5 / 4 becomes 1.
    return std::clamp(static_cast<float>(week) / static_cast<float>(last), 0.0f, 1.0f);
}

void WeekProgressionUI::LoadWeekProgression() {
    if (loaded) return;
    // Set before the badges are built, so a second call cannot add them twice.
    loaded = true;
    for (const WeekInfo& info : BuildWeekInfos()) AddWeekItem(info);
    UpdateState();
}

std::vector<WeekInfo> WeekProgressionUI::BuildWeekInfos() { return game::BuildWeekInfos(); }

void WeekProgressionUI::AddWeekItem(const WeekInfo& info) {
    if (!weekItemTemplate || !weekContainer) return;
    engine::GameObject* copy = engine::Instantiate(weekItemTemplate->gameObject(), weekContainer.get());
    copy->SetActive(true);
    auto* item = copy->GetComponent<WeekProgressionItem>();
    // Both flags are placeholders; the UpdateState at the end of LoadWeekProgression sets the real
    // ones.
    item->SetInfo(info.week, info.iconOP, info.weekName, false, false);
    // The listener keeps a Ref and tests it on each tap, so a tap after the strip is gone does
    // nothing. The week is copied because info belongs to the caller.
    if (auto* button = copy->GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<WeekProgressionUI>(this), week = info.week] {
            if (WeekProgressionUI* strip = self.get()) strip->SelectWeekFromStrip(week);
        });
    weekItems.emplace_back(item);
}

void WeekProgressionUI::SelectWeekFromStrip(int week) {
    if (WeekSelect* select = WeekSelect::ins.get()) select->SelectWeek(week);
}

void WeekProgressionUI::UpdateState() {
    const int unlocked = LevelController::GetCurrentWeekUnlock();
    for (auto& ref : weekItems) {
        WeekProgressionItem* item = ref.get();
        if (!item) continue;
        // SetInfo rewrites everything on the badge, so the icon and name are read back and passed
        // in unchanged.
        const std::shared_ptr<engine::Sprite> icon = item->weekIcon ? item->weekIcon->sprite : nullptr;
        const std::string name = item->weekName ? item->weekName->text : "";
        // With week 2 unlocked, week 1 is open and cleared, week 2 is open and enlarged, and week
        // 3 is locked.
        item->SetInfo(item->week, icon, name, unlocked >= item->week, item->week < unlocked);
        item->SetScale(item->week == unlocked ? kCurrentScale : 1.0f);
    }
    const float p = Progress(unlocked);
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(p);
    if (progressSlider) progressSlider->SetValue(p);
}

void WeekProgressionUI::ScrollToWeek(int week, float duration) {
    if (scrollRect) engine::tween::HorizontalNormalizedPos(scrollRect.get(), Progress(week), duration);
}

void WeekProgressionUI::ScrollToCurrent(float duration) { ScrollToWeek(LevelController::GetCurrentWeekUnlock(), duration); }

// Gives null for a week without a badge, such as the one after the last, so callers must check.
WeekProgressionItem* WeekProgressionUI::ItemOf(int week) const {
    for (const auto& ref : weekItems)
        if (ref && ref->week == week) return ref.get();
    return nullptr;
}

// Treats the current unlocked week as the one just cleared, so it has to run before that number
// moves on. At 2 it marks badge 2 cleared and opens badge 3; if the number were already 3, badge 3
// would get the clear mark.
void WeekProgressionUI::PlayAnimUnlockNextWeek() {
    engine::tween::Kill(gameObject());
    const int unlocked = LevelController::GetCurrentWeekUnlock();
    auto sequence = engine::tween::NewSequence();
    sequence.SetTarget(gameObject());
    engine::Ref<WeekProgressionItem> current = ItemOf(unlocked);
    engine::Ref<WeekProgressionItem> next = ItemOf(unlocked + 1);
    if (current) {
        if (current->lockIcon) sequence.Append(engine::tween::Fade(current->lockIcon.get(), 0.0f, 0.2f));
        if (current->clearIcon) sequence.Append(engine::tween::Fade(current->clearIcon.get(), 1.0f, 0.2f));
    }
    if (progressSlider) sequence.Append(engine::tween::Value(progressSlider.get(), Progress(unlocked + 1), 0.3f));
    if (next && next->lockIcon) sequence.Append(engine::tween::Fade(next->lockIcon.get(), 0.0f, 0.2f));
    // The badges change size only once the fades and the bar are done. They are captured as Refs
    // because either may be gone by then, and next is empty after the last week.
    sequence.OnComplete([current, next] {
        if (current) current->SetScale(1.0f);
        if (next) next->SetScale(kCurrentScale);
    });
}

void WeekProgressionUI::PlayAnimClearWeek(int week) {
    // Comes before the lookup, so a running strip animation stops even when the week has no badge.
    engine::tween::Kill(gameObject());
    WeekProgressionItem* item = ItemOf(week);
    if (!item || !item->container) return;
    auto sequence = engine::tween::NewSequence();
    sequence.SetTarget(gameObject());
    sequence.Append(engine::tween::Scale(item->container.get(), 1.5f, 0.2f));
    sequence.Append(engine::tween::Scale(item->container.get(), 1.0f, 0.2f));
}

}  // namespace game
