/*
 * Runs an event screen on top of the state LevelController holds: the catalogue, the current week
 * and the highest week. Start checks that data, enters event mode, builds the rows and wires the
 * two buttons. PlayEventWeek then either pays out the previous week through ReceiveReward or
 * starts a song. A payout ends in a reload of the scene, so the player presses Next again to go
 * on, this time with the received key set.
 */
#include "progression/EventController.h"

#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/SceneLoading.h"
#include "platform/Analytics.h"
#include "presentation/audio/AudioManager2.h"
#include "progression/WeekEventItem.h"

namespace game {

namespace {

// Changes ASCII letters only; other bytes, such as those of multi-byte UTF-8 characters, pass
// through untouched.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

LevelController* Level() { return LevelController::ins.get(); }

}  // namespace

const engine::OperationTable* EventController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("PlayEventWeek", &EventController::PlayEventWeek),
                                               engine::Op("QuitEvent", &EventController::QuitEvent)});
    return &table;
}

// Points into the level's catalogue and owns nothing, so it must not be kept beyond the
// catalogue's life. Null when there is no level or no catalogue.
const EventData* EventController::Data() const {
    LevelController* level = Level();
    return level && level->eventSongData ? &level->eventSongData->eventData : nullptr;
}

// Week 2 with last week 4 gives 0.5. The early return avoids dividing by zero, and the result is
// not clamped: a current week past the last gives more than 1.
float EventController::ScrollTarget(int currentWeek, int lastWeek) {
    if (lastWeek <= 0) return 0.0f;
    return static_cast<float>(currentWeek) / static_cast<float>(lastWeek);
}

void EventController::Start() {
    Super::Start();
    current = this;
    LevelController* level = Level();
    // Leaves before event mode is entered and before any button is wired, so a scene without data
    // only logs and moves on.
    if (!level || !level->eventSongData) {
        engine::Debug::LogError(kMissingDataError);
        LoadScene(kWeekSelectScene);
        return;
    }
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    level->EnterEventMode();
    if (engine::Text* title = txtName.get()) title->text = Upper(level->eventSongData->eventData.eventName);
    BuildEventWeekList();
    engine::Ref<EventController> self(this);
    if (engine::Button* next = btnNext.get())
        next->onClick.AddListener([self] {
            if (self) self->PlayEventWeek();
        });
    if (engine::Button* quit = btnQuit.get())
        quit->onClick.AddListener([self] {
            if (self) self->QuitEvent();
        });
}

void EventController::BuildEventWeekList() {
    LevelController* level = Level();
    const EventData* data = Data();
    if (!data) {
        engine::Debug::LogError(kMissingDataError);
        LoadScene(kWeekSelectScene);
        return;
    }
    // The highest week index, not a count: 3 means the four weeks 0 to 3, hence the inclusive
    // loop.
    const int last = level->GetMaxWeekLocal();
    engine::Transform* holder = tListHolder.get();
    for (int week = 0; week <= last; ++week) {
        const EventWeekSetting* setting = data->GetWeekSetting(week);
        if (!setting) {
            engine::Debug::LogWarning("Event " + data->eventId + " has no setting for week " + std::to_string(week) +
                                      "; the week is left out of the list and plays at normal");
        } else if (WeekEventItem* row = gWeekItem.get()) {
            engine::GameObject* made = engine::Instantiate(row->gameObject(), holder);
            // Activated explicitly so that a template kept inactive in the scene still yields a
            // visible row.
            made->SetActive(true);
            made->GetComponent<WeekEventItem>()->SetData(*setting);
        }
        const std::vector<EventReward> rewards = data->GetWeekReward(week);
        // All rewards of a week share one row. This runs even when the week has no setting, so
        // such a week can still show its rewards.
        if (!rewards.empty())
            if (WeekEventItem* row = gRewardItem.get()) {
                engine::GameObject* made = engine::Instantiate(row->gameObject(), holder);
                made->SetActive(true);
                made->GetComponent<WeekEventItem>()->SetData(rewards);
            }
    }
    if (engine::ScrollRect* scroll = scrollbar.get())
        engine::tween::VerticalNormalizedPos(scroll, ScrollTarget(level->currentWeek, last), kScrollSeconds);
}

bool EventController::RewardPanelShown() const {
    WeekEventItem* panel = gRewardReceive.get();
    return panel && panel->gameObject()->activeInHierarchy();
}

void EventController::PlayEventWeek() {
    LevelController* level = Level();
    const EventData* data = Data();
    if (!level || !data || RewardPanelShown()) return;
    int week = level->currentWeek;
    // currentWeek is the week about to be played, so the one just finished is one lower: at 3 the
    // rewards of week 2 are checked. At 0 this asks for week -1, which matches nothing unless a
    // reward is authored with that index.
    const std::vector<EventReward> before = data->GetWeekReward(week - 1);
    // The first reward can speak for the whole week because the received key is built from the
    // event id and week alone.
    if (!before.empty() && !before.front().IsReceived(data->eventId)) {
        ReceiveReward(before, week - 1);
        return;
    }
    // Wraps to the start when the current week is past the last: with last week 3, week 4 becomes
    // 0. The reward check has to come first, or the final week's rewards would be skipped by the
    // reset.
    if (level->GetMaxWeekLocal() < week) {
        level->currentWeek = 0;
        LevelController::SetCurrentWeekUnlock(0);
        week = 0;
    }
    const EventWeekSetting* setting = data->GetWeekSetting(week);
    // Stored on the level before the song starts, because the same value is passed to EnterGameCor
    // below.
    level->gameDifficultMode = setting ? setting->hardMode : Difficulty::normal;
    const LevelController::SongList songs = level->GetWeekSong(level->currentWeek);
    if (songs.empty()) {
        engine::Debug::LogWarning("Event " + data->eventId + " has no song in week " + std::to_string(week));
        return;
    }
    StartCoroutine(EnterGameCor(songs.front(), GameMode::EventMode, level->gameDifficultMode, false, true));
    platform::Analytics::NewDesignEvent("Event:" + data->eventId + ":play_week_" + std::to_string(week));
}

// Sound and panel are optional; the rewards are granted and the reload is scheduled without them.
void EventController::ReceiveReward(const std::vector<EventReward>& rewards, int week) {
    const EventData* data = Data();
    if (!data) return;
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kConfirmSound, "", -1.0f);
    if (WeekEventItem* panel = gRewardReceive.get()) {
        panel->SetData(rewards);
        // The panel's own next object is hidden before the panel appears, since the panel closes
        // by timer.
        if (engine::GameObject* next = panel->gNext.get()) next->SetActive(false);
        panel->gameObject()->SetActive(true);
    }
    // Granted before the wait, so the reloaded scene finds the received key and Next goes on to
    // the song instead of paying out twice.
    data->GrantWeekRewards(week);
    StartCoroutine(ReloadAfterRewards());
    platform::Analytics::NewDesignEvent("Event:" + data->eventId + ":receive_reward_week_" + std::to_string(week));
}

engine::Routine EventController::ReloadAfterRewards() {
    co_await engine::Wait(kRewardPanelSeconds);
    // Panel and level are looked up again after the wait, as either may have gone in the meantime.
    if (WeekEventItem* panel = gRewardReceive.get()) panel->gameObject()->SetActive(false);
    if (LevelController* level = Level()) LoadScene(level->eventId);
}

void EventController::QuitEvent() {
    // Event mode is left before the next scene is requested, and the scene change happens even
    // without a level.
    if (LevelController* level = Level()) level->QuitEventMode();
    LoadScene(kModeSelectScene);
}

}  // namespace game
