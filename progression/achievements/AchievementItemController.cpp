/*
 * Fills a row from an achievement and, on a tap, works out from its filters where the player
 * should go. Show sets the texts and icons, then chooses between the locked look with progress and
 * the collected look. OnClick gathers the filters, derives a song, a week and a mode from them,
 * and opens free play or story mode accordingly. The row keeps the achievement from the last Show,
 * which is what OnClick acts on.
 */
#include "progression/achievements/AchievementItemController.h"

#include <algorithm>

#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/PlayerPrefs.h"
#include "menus/ModeSelectController.h"
#include "progression/achievements/BaseAchievement.h"
#include "progression/filters/CountableFilters.h"
#include "progression/filters/ModeFilters.h"
#include "progression/filters/SongFilter.h"
#include "progression/filters/StoryModeWeekFilter.h"
#include "progression/filters/WeekFilter.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

// Takes the first match in list order, derived types included. The pointer belongs to the list and
// is valid only while a list holds the filter.
template <class T>
T* First(const FilterList& filters) {
    for (const auto& filter : filters)
        if (auto* found = dynamic_cast<T*>(filter.get())) return found;
    return nullptr;
}

// The filters, then the targets of each counting filter among them.
FilterList GatherFilters(const BaseAchievement& achievement) {
    // Works on a copy, so the achievement's own list does not grow and the loop below is not
    // disturbed by the inserts. Only one level is opened: a counting filter among the targets
    // keeps its own targets to itself.
    FilterList gathered = achievement.filters;
    for (const auto& filter : achievement.filters)
        if (auto* counting = dynamic_cast<BaseCountableFilter*>(filter.get()))
            gathered.insert(gathered.end(), counting->targets.begin(), counting->targets.end());
    return gathered;
}

}  // namespace

const engine::OperationTable* AchievementItemController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnClick", &AchievementItemController::OnClick)});
    return &table;
}

void ShowAchievementTexts(IAchievement& achievement, engine::Text* title, engine::Text* content, engine::Image* icon,
                          engine::Image* secondaryIcon) {
    if (title) title->text = achievement.Title();
    if (content) content->text = achievement.Content();
    if (icon) icon->sprite = achievement.Icon();
    if (secondaryIcon) {
        bool avatar = achievement.UseAvatarAchievementFilter();
        secondaryIcon->gameObject()->SetActive(avatar);
        if (avatar) secondaryIcon->sprite = achievement.SecondaryIcon();
    }
}

// A null achievement is stored but leaves the row looking as it was; OnClick then ignores taps.
void AchievementItemController::Show(std::shared_ptr<IAchievement> shown) {
    achievement = std::move(shown);
    if (!achievement) return;
    const bool collected = achievement->Collected();
    ShowAchievementTexts(*achievement, txtTitle.get(), txtContent.get(), icon.get(), secondaryIcon.get());
    SetActive(locked, !collected);
    SetActive(blur, !collected);
    const AchievementProgress progressNow = achievement->Progress();
    // A total below 1 means there is no progress to show, and the test also keeps the division
    // below away from zero. At 3 of 10 the bar fills to 0.3; at 12 of 10 it stops at 1 while the
    // text reads "12 / 10".
    const bool showProgress = !collected && progressNow.total >= 1;
    SetActive(progressContainer, showProgress);
    if (showProgress) {
        if (engine::Image* bar = progress.get())
            bar->fillAmount =
                std::clamp(static_cast<float>(progressNow.current) / static_cast<float>(progressNow.total), 0.0f, 1.0f);
        if (engine::Text* detail = txtProgressDetail.get())
            detail->text = std::to_string(progressNow.current) + " / " + std::to_string(progressNow.total);
    }
    // Done last, so the row appears already filled in.
    gameObject()->SetActive(true);
}

void AchievementItemController::OnClick() {
    auto* base = dynamic_cast<BaseAchievement*>(achievement.get());
    if (!base || base->Collected()) return;
    LevelController* level = LevelController::ins.get();
    if (!level) return;
    const FilterList filters = GatherFilters(*base);

    // Without a song filter: the second song of the list, the first when there is only one.
    std::string songId;
    if (!level->listSong.empty()) songId = level->listSong[level->listSong.size() > 1 ? 1 : 0]->id;
    // A song filter that yields no target leaves the default song in place.
    if (auto* song = First<SongFilter>(filters))
        if (auto target = song->GetTargetSong()) songId = target->id;
    int week = 0;
    // This alone does not change the mode: the week is used only if a filter below selects story
    // mode.
    if (auto* weekFilter = First<WeekFilter>(filters)) week = weekFilter->Week();
    GameMode mode = GameMode::FreePlay;
    if (auto* story = First<StoryModeWeekFilter>(filters)) {
        week = story->WeekFilter()->Week();
        mode = GameMode::StoryMode;
    }
    // Has the last word: a story week filter together with a mode filter for free play ends in
    // free play. Modes other than free play and story mode lead nowhere below.
    if (auto* modeFilter = First<GameModeFilter>(filters))
        mode = modeFilter->PlayedInMode() ? modeFilter->GetGameMode() : GameMode::FreePlay;

    if (mode == GameMode::FreePlay) {
        auto song = songId.empty() ? nullptr : level->GetSong(songId);
        if (!song) return;  // no song to search for
        // Stored before the screen changes, so the search is already in place when free play
        // opens. If the current scene is not the mode selection, only this value is written.
        engine::PlayerPrefs::SetString(std::string(SceneController::SCENE_LEVEL_SELECT) + "subScene",
                                       "search_" + song->songName);
        if (auto* modeSelect = dynamic_cast<ModeSelectController*>(SceneController::ins.get()))
            modeSelect->OnClickFreePlay();
    } else if (mode == GameMode::StoryMode) {
        // Set before the sub screen opens, so that the screen can start on this week.
        level->currentWeek = week;
        if (SceneController* scene = SceneController::ins.get())
            scene->OpenSubScreen(ModeSelectController::SUBSCENE_STORY_MODE);
    }
}

}  // namespace game
