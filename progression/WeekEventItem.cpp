/*
 * Fills one item of the event list, either with a week's name, difficulty and songs or with a
 * week's rewards. Both SetData overloads drive the same three markers by comparing the item's week
 * with the weeks read from the level controller, but the markers follow different rules in each.
 */
#include "progression/WeekEventItem.h"

#include "core/LevelController.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/EventController.h"

namespace game {

namespace {

// Changes only the letters a to z; other bytes, such as those of accented UTF-8 letters, pass
// through unchanged.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

struct EventState {
    int currentWeek = 0;
    int lastWeek = 0;
    std::string eventId;
};

// Without a level controller both weeks stay 0, so a week with index 1 counts as neither current
// nor finished.
EventState State() {
    EventState state;
    if (LevelController* level = LevelController::ins.get()) {
        state.currentWeek = level->currentWeek;
        state.lastWeek = level->GetMaxWeekLocal();
        state.eventId = level->eventId;
    }
    return state;
}

}  // namespace

const char* WeekEventItem::DifficultyLabel(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy: return "EASY";
        case Difficulty::hard: return "HARD";
        // Leaves the switch for the shared return, which also covers a value outside the enum.
        case Difficulty::normal: break;
    }
    return "NORMAL";
}

void WeekEventItem::Mark(const engine::Ref<engine::GameObject>& marker, bool on) {
    if (engine::GameObject* m = marker.get()) m->SetActive(on);
}

void WeekEventItem::SetData(const EventWeekSetting& setting) {
    weekSetting = setting;
    const EventState state = State();
    if (engine::Text* name = txtName.get()) name->text = Upper(setting.weekName);
    if (engine::Text* hard = txtHardMode.get()) hard->text = DifficultyLabel(setting.hardMode);
    // With current week 3 and last week 6, index 2 is marked finished, 3 glows and 5 gets gNext;
    // an item of type 0 has gNext on whatever its index.
    Mark(gGlow, setting.index == state.currentWeek);
    Mark(gFinished, setting.index < state.currentWeek);
    Mark(gNext, type == 0 || setting.index == state.lastWeek - 1);
    LevelController::SongList songs;
    if (LevelController* level = LevelController::ins.get()) songs = level->GetWeekSong(setting.index);
    // The labels set the limit: with four labels and three songs the fourth is hidden, and songs
    // beyond the last label are not shown.
    for (size_t i = 0; i < listTxtTrackName.size(); ++i) {
        engine::Text* track = listTxtTrackName[i].get();
        if (!track) continue;
        const bool shown = i < songs.size();
        track->gameObject()->SetActive(shown);
        if (shown) track->text = songs[i]->songName;
    }
}

void WeekEventItem::SetData(const std::vector<EventReward>& list) {
    rewards = list;
    // An empty list is stored, but the markers and icons stay as they were.
    if (list.empty()) return;
    // The first reward stands for the whole list: its week and received state decide the markers
    // and the click.
    const EventReward& first = list.front();
    const EventState state = State();
    const bool received = first.IsReceived(state.eventId);
    // A reward waits once its week has passed: with current week 3, unreceived week 2 glows and
    // can be clicked, while week 3 cannot yet.
    const bool waiting = first.weekIndex < state.currentWeek && !received;
    Mark(gGlow, waiting);
    if (waiting) {
        auto* button = gameObject()->GetComponent<engine::Button>();
        if (!button) button = gameObject()->AddComponent<engine::Button>();
        const int week = first.weekIndex;
        // The list and week are captured by copy because the click comes after this call, when the
        // referenced list may be gone. The event controller is looked up at click time.
        button->onClick.AddListener([list, week] {
            if (EventController* events = EventController::current.get()) events->ReceiveReward(list, week);
        });
    }
    Mark(gFinished, received);
    Mark(gNext, type == 0 || first.weekIndex != state.lastWeek);
    engine::Transform* holder = tRewardHolder.get();
    const engine::GameObject* icon = gRewardItemTemplate.get();
    // Stops just the icons; the markers and the click are already set.
    if (!holder || !icon) return;
    for (const EventReward& reward : list) {
        engine::GameObject* made = engine::Instantiate(icon, holder);
        made->SetActive(true);
        if (auto* image = made->GetComponent<engine::Image>()) image->sprite = reward.rewardIcon;
        if (auto* label = made->GetComponentInChildren<engine::Text>()) label->text = reward.KindLabel();
    }
}

}  // namespace game
