/*
 * Builds the tabs by copying templates under the strip and gives each copy that has a button a
 * listener that loads its list. LoadListTabHeader adds ALL, the optional NEW and Favorite, then
 * the weeks, and the order of these calls is the order in tabs. The list controller is looked up
 * at click time, not while building.
 */
#include "menus/FreePlayTabHeader.h"

#include "core/LevelController.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "menus/ListSongController.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

void FreePlayTabHeader::SetIcon(const std::shared_ptr<engine::Sprite>& picture) {
    if (!icon) return;
    if (picture) icon->sprite = picture;
    // Runs without a new picture too, fitting the icon to the sprite it already has.
    ImageFitHelpers::FitImageToSprite(icon.get());
}

void FreePlayTabHeaderController::Start() { LoadListTabHeader(); }

std::vector<WeekInfo> FreePlayTabHeaderController::GetWeekInfos() { return BuildWeekInfos(); }

FreePlayTabHeader* FreePlayTabHeaderController::AddTab(const FreePlayTabHeader* tabTemplate, const std::string& caption,
                                                       const std::shared_ptr<engine::Sprite>& picture) {
    if (!tabTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(tabTemplate->gameObject(), transform());
    // The copy is switched on and its scale reset, whatever state the template is in.
    copy->SetActive(true);
    copy->transform()->SetLocalScale({1, 1, 1});
    auto* tab = copy->GetComponent<FreePlayTabHeader>();
    if (tab->text) tab->text->text = caption;
    tab->SetIcon(picture);
    tabs.emplace_back(tab);
    return tab;
}

void FreePlayTabHeaderController::OnClick(FreePlayTabHeader* tab, std::function<void(ListSongController&)> load) {
    auto* button = tab->GetComponent<engine::Button>();
    if (!button) return;
    // The listener outlives this call, so it holds Refs and does nothing unless both the tab and
    // the strip are still there.
    engine::Ref<FreePlayTabHeader> self(tab);
    engine::Ref<FreePlayTabHeaderController> strip(this);
    button->onClick.AddListener([self, strip, load = std::move(load)] {
        FreePlayTabHeader* t = self.get();
        FreePlayTabHeaderController* s = strip.get();
        if (!t || !s) return;
        t->setActive(true);
        if (ListSongController* list = s->listSongController.get()) load(*list);
    });
}

void FreePlayTabHeaderController::LoadListTabHeader() {
    tabs.clear();
    collected_ = true;
    const LevelController* level = LevelController::ins.get();
    // Without a level controller there is no catalogue, so NEW and Favorite are left out, while
    // ALL and the weeks are still tried.
    const auto catalogue = level ? level->songData : nullptr;
    FreePlayTabHeader* all = AddTab(tabAllTemplate.get(), kAllCaption, nullptr);
    if (all) OnClick(all, [](ListSongController& l) { l.loadListSong(ListSongController::ALL_SONGS, true); });
    if (catalogue && !catalogue->listNewSongsID.empty())
        if (FreePlayTabHeader* fresh = AddTab(tabNewTemplate.get(), kNewCaption, nullptr))
            OnClick(fresh, [](ListSongController& l) { l.loadListSong(ListSongController::NEWS_SONGS, true); });
    if (catalogue && !catalogue->GetFavoriteSongs().empty())
        if (FreePlayTabHeader* favourites = AddTab(tabFavoriteTemplate.get(), kFavoriteCaption, nullptr))
            OnClick(favourites,
                    [](ListSongController& l) { l.loadListSong(ListSongController::FAVOURITE_SONGS, true); });
    for (const WeekInfo& info : GetWeekInfos()) {
        FreePlayTabHeader* tab = AddTab(tabHeaderTemplate.get(), info.weekName, info.iconOP);
        if (!tab) continue;
        tab->week = info.week;
        // A plain copy for the listener, since info refers to an element of a temporary list that
        // is gone by the time of a click.
        const int week = info.week;
        OnClick(tab, [week](ListSongController& l) { l.LoadListSongWeek(week); });
    }
    // Done after the tabs are added, since each new child would otherwise end up behind the search
    // box.
    if (gSearchBox) {
        gSearchBox->transform()->SetParent(transform(), false);
        gSearchBox->transform()->SetAsLastSibling();
        gSearchBox->transform()->SetLocalScale({1, 1, 1});
    }
    // All go off first, then ALL goes on; in the other order it would be switched off as well.
    DisableAllTab();
    if (all) all->setActive(true);
}

}  // namespace game
