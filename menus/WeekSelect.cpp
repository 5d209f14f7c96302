/*
 * Shows the story week held in the LevelController's currentWeek and moves that number on request.
 * The arrows and SelectWeek change the number first, then call UpdateWeek, which redraws from it
 * and tells the arrows whether the week can be shown. Week items are created over several frames
 * by a routine begun in Start, so an earlier UpdateWeek finds no item and the routine calls it
 * once more at its end. HARD mode is offered through a popup and a rewarded advert.
 */
#include "menus/WeekSelect.h"

#include <algorithm>
#include <cctype>

#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "menus/CommonPopup.h"
#include "menus/RewardedUnlock.h"
#include "menus/SceneLoading.h"
#include "presentation/audio/AudioManager2.h"
#include "progression/WeekProgressionUI.h"

namespace game {

namespace {

constexpr const char* kNoAdsToast = "No ads! Please try again later!";

LevelController* Level() { return LevelController::ins.get(); }

std::string Upper(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
    // outside ASCII can be when char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

const engine::OperationTable* WeekSelect::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("NextWeek", &WeekSelect::NextWeek), engine::Op("PrevWeek", &WeekSelect::PrevWeek),
                              engine::Op("SelectWeek", &WeekSelect::SelectWeek)});
    return &table;
}

void WeekSelect::Awake() {
    ins = this;
    LevelController* level = Level();
    // Week 0 is treated as no choice yet, and the panel then opens on the newest unlocked week,
    // capped at the last one: unlocked 9 with a maximum of 7 gives 7.
    if (!level || level->currentWeek > 0) return;
    level->currentWeek = std::min(LevelController::GetCurrentWeekUnlock(), level->GetMaxWeek());
    UpdateWeek();
}

void WeekSelect::Start() {
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    StartCoroutine(LoadWeekSelect());
}

void WeekSelect::OnEnable() { UpdateWeek(); }

void WeekSelect::OnDisable() {
    if (AudioManager2* audio = AudioManager2::instance.get()) audio->StopBGM();
}

void WeekSelect::OnDestroy() {
    // Another selector may have taken over `ins` in its Awake, and that reference must survive
    // this object's end.
    if (ins.get() == this) ins = nullptr;
}

engine::Routine WeekSelect::LoadWeekSelect() {
    LevelController* level = Level();
    if (!tWeekItemHolder || !level) co_return;
    // Only the local weeks have songs, and so a week id to find a template by.
    const int last = level->GetMaxWeekLocal();
    for (int week = 0; week <= last; ++week) {
        const auto songs = level->GetWeekSong(week);
        if (songs.empty()) continue;
        engine::GameObject* prefab = engine::Resources::LoadPrefab(kTemplateFolder + songs.front()->weekId);
        // The default template is only needed while there is no first item to share.
        if (!prefab && !firstWeekItem) prefab = engine::Resources::LoadPrefab(kDefaultTemplate);
        // Without a prefab the week reuses the first item, so several slots of weekItems can refer
        // to one object.
        engine::GameObject* item = prefab ? engine::Instantiate(prefab, tWeekItemHolder.get()) : firstWeekItem.get();
        co_await engine::NextFrame();
        if (!item) continue;
        item->transform()->SetLocalPosition({0, 0, 0});
        if (!firstWeekItem) firstWeekItem = item;
        // Slots are indexed by week number, not by load order. If week 3 follows week 0, the list
        // grows to 4 and slots 1 and 2 stay empty, which readers have to test for.
        if (weekItems.size() <= static_cast<size_t>(week)) weekItems.resize(static_cast<size_t>(week) + 1);
        weekItems[static_cast<size_t>(week)] = item->GetComponent<WeekSelectItem>();
        // currentWeek is read after the wait, as the player may have moved on during that frame.
        item->SetActive(week == level->currentWeek);
    }
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    // Earlier calls ran without the items, so the track list and singer are filled in here.
    UpdateWeek();
}

bool WeekSelect::CanStartWeek() const {
    const LevelController* level = Level();
    return level && !level->GetWeekSong(level->currentWeek).empty();
}

bool WeekSelect::UpdateWeek() {
    LevelController* level = Level();
    if (!level) return false;
    const int week = level->currentWeek;
    const int unlocked = LevelController::GetCurrentWeekUnlock();
    const auto songs = level->GetWeekSong(week);
    // A week without songs has nothing to start: a local one is skipped, one past the last local
    // week shows its cross-promotion banner.
    if (songs.empty()) {
        if (gStartGame) gStartGame->SetActive(false);
        return ShowWeekBanner(week);
    }
    if (bannerAds) bannerAds->gameObject()->SetActive(false);
    // All items are hidden before UpdateInfo shows the current one. With a shared item the reverse
    // order would hide the week just shown.
    for (auto& item : weekItems)
        if (item) item->gameObject()->SetActive(false);
    UpdateInfo();
    if (highScore) highScore->RefreshInfo(level->eventId + "week-" + std::to_string(week));
    if (currentWeek) currentWeek->text = Upper(songs.front()->singer);
    // Lock and start controls are opposites: with week 3 unlocked, week 3 can be started and week
    // 4 shows the lock.
    if (gLockWeek) gLockWeek->SetActive(unlocked < week);
    if (gStartGame) gStartGame->SetActive(unlocked >= week);
    const bool hard = LevelController::IsWeekUnlockHardMode(level->gameMode, week);
    if (selectMode) {
        selectMode->SetStatus(hard);
        // An open HARD mode needs no offer, so a handler left from a locked week is removed.
        if (hard) selectMode->onClickCurrentMode = nullptr;
        else
            selectMode->onClickCurrentMode = [self = engine::Ref<WeekSelect>(this)] {
                if (WeekSelect* w = self.get()) w->OfferHardUnlock();
            };
    }
    if (WeekProgressionUI* strip = WeekProgressionUI::ins.get()) strip->ScrollToWeek(week, 0.5f);
    return true;
}

bool WeekSelect::ShowWeekBanner(int week) {
    const LevelController* level = Level();
    BannerAds* banner = bannerAds.get();
    if (!banner || !level || week <= level->GetMaxWeekLocal()) return false;
    // Banners are numbered from the first week after the local ones: with 7 as the last local
    // week, week 8 takes index 0. The test above keeps the difference from going negative before
    // the cast.
    const size_t index = static_cast<size_t>(week - level->GetMaxWeekLocal() - 1);
    if (index >= BannerAds::listWeekBanner.size()) return false;
    const BannerData data = BannerAds::listWeekBanner[index];
    engine::Debug::Log("Show banner " + data.ToJson());
    banner->SetData(data);
    banner->gameObject()->SetActive(true);
    if (currentWeek) currentWeek->text = Upper(data.week);
    return true;
}

void WeekSelect::UpdateInfo() {
    LevelController* level = Level();
    if (!level) return;
    const int week = level->currentWeek;
    // The slot can be absent or empty when the items are still loading or the week got none.
    if (week < 0 || static_cast<size_t>(week) >= weekItems.size() || !weekItems[static_cast<size_t>(week)]) return;
    WeekSelectItem* item = weekItems[static_cast<size_t>(week)].get();
    listTracks = item->listTrack;
    // The same singer dances to one beat, however often its week is shown.
    if (engine::GameObject* singer = item->character.get(); singer && bPMTick && dancing_.insert(singer->GetInstanceID()).second)
        bPMTick->Add(singer);
    const auto songs = level->GetWeekSong(week);
    for (size_t i = 0; i < listTracks.size(); ++i) {
        engine::Text* line = listTracks[i].get();
        if (!line) continue;
        const bool shown = i < songs.size();
        // Set both ways, because a shared item may have hidden this line for a shorter week. Four
        // lines and three songs leave the fourth hidden.
        line->gameObject()->SetActive(shown);
        if (shown) line->text = songs[i]->songName;
    }
    item->gameObject()->SetActive(true);
}

void WeekSelect::NextWeek() {
    LevelController* level = Level();
    if (!level) return;
    do {
        // Wrapping to week 0 ends the search whatever UpdateWeek returns, so the loop cannot run
        // forever. If week 4 is to be skipped, a step from 3 shows 5.
        if (level->currentWeek >= level->GetMaxWeek()) {
            level->currentWeek = 0;
            UpdateWeek();
            return;
        }
        ++level->currentWeek;
    } while (!UpdateWeek());
}

void WeekSelect::PrevWeek() {
    LevelController* level = Level();
    if (!level) return;
    // Steps down past weeks that cannot be shown; when none is left below, or the start was week
    // 0, it wraps to the last week.
    while (level->currentWeek > 0) {
        --level->currentWeek;
        if (UpdateWeek()) return;
    }
    level->currentWeek = level->GetMaxWeek();
    UpdateWeek();
}

void WeekSelect::SelectWeek(int week) {
    LevelController* level = Level();
    if (!level || level->currentWeek == week) return;
    level->currentWeek = week;
    UpdateWeek();
}

void WeekSelect::UnlockHard() {
    if (LevelController* level = Level()) LevelController::SetWeekUnlockHardMode(level->gameMode, level->currentWeek);
    if (selectMode) selectMode->SetStatus(true);
}

void WeekSelect::OfferHardUnlock() {
    engine::Ref<WeekSelect> self(this);
    // Shared by both ways into the advert; hidePopup tells whether there is a popup to close after
    // the reward.
    auto watch = [self](bool hidePopup) {
        AdsManager* ads = AdsManager::ins.get();
        if (!ads) {
            ShowUnlockToast(kNoAdsToast);
            return;
        }
        ads->ShowRewardedAd(
            [self, hidePopup] {
                // The advert may outlast this panel, so the panel is looked up again through the
                // weak reference.
                if (WeekSelect* w = self.get()) w->UnlockHard();
                if (CommonPopup* popup = CommonPopup::ins.get(); popup && hidePopup) popup->Hide();
            },
            [] { ShowUnlockToast(kNoAdsToast); }, nullptr, /*hideLoading=*/true);
    };
    CommonPopup* popup = CommonPopup::ins.get();
    if (!popup) {
        // With no popup in the scene the advert starts straight away.
        watch(false);
        return;
    }
    popup->Show(
        kHardOfferTitle, kHardOfferText, "Watch Ads", [watch] { watch(true); }, "Hide",
        [] {
            if (CommonPopup* p = CommonPopup::ins.get()) p->Hide();
        },
        true);
}

}  // namespace game
