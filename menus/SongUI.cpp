/*
 * Fills a song row and carries a tap through to the loaded game scene. Play and viewAdsToUnlock
 * claim the scene controller, fetch the song's pack if needed, and go on to PlaySong, the latter
 * by way of a rewarded advert. From there the path is CheckNetworkThenStart, StartSelectedSong,
 * EnterGameCor, LoadGameScene. The claim, SceneController's isLoading, is shared by the whole
 * chain, so a branch that stops early has to call EndStartWithoutLoad or later taps are ignored.
 * Much of the chain runs in callbacks, which hold a Ref to the row and test it because the row may
 * be gone by then.
 */
#include "menus/SongUI.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "core/SongDiscAvatar.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "menus/CommonPopup.h"
#include "menus/ListSongController.h"
#include "menus/NetworkConnectionStatus.h"
#include "menus/RewardedUnlock.h"
#include "menus/SceneLoading.h"
#include "platform/Analytics.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/widgets/HighScore.h"
#include "services/AdsManager.h"
#include "services/AssetDeliveryDownload.h"

namespace game {

namespace {

constexpr const char* kConfirmSound = "confirmMenu";
constexpr const char* kHardWarningTitle = "Warning";
constexpr const char* kHardWarningText =
    "You are selecting the HARD mode but it is not unlocked, please unlock hard mode or play NORMAL mode";
constexpr const char* kHardOfferTitle = "HARD MODE";
constexpr const char* kHardOfferText = "Clear this song in NORMAL mode or watch an ads to unlock HARD mode";

SceneLoading* Overlay() { return SceneLoading::Instance(); }

void EndOverlay() {
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
}

CommonPopup* ScenePopup() { return CommonPopup::ins.get(); }

GameMode CurrentMode() {
    const LevelController* level = LevelController::ins.get();
    // Without a play state the HARD lookups fall back to the free play mode.
    return level ? level->gameMode : GameMode::FreePlay;
}

ListSongController* SceneSongList() {
    const GameStatic* statics = GameStatic::ins.get();
    return statics ? statics->listSongController.get() : nullptr;
}

// A rewarded advert; without an advert manager the answer is a failure, as with no fill.
void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail) {
    if (AdsManager* ads = AdsManager::ins.get()) {
        ads->ShowRewardedAd(std::move(onSuccess), std::move(onFail), nullptr, /*hideLoading=*/true);
        return;
    }
    // Here onFail runs before ShowRewarded returns, so a caller must have its own state in order
    // before it asks.
    onFail();
}

}  // namespace

const engine::OperationTable* SongUI::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("Play", &SongUI::Play), engine::Op("viewAdsToUnlock", &SongUI::viewAdsToUnlock),
         engine::Op("toggleLikeSong", &SongUI::toggleLikeSong), engine::Op("DownloadSong", &SongUI::DownloadSong),
         engine::Op("ShowLeaderBoard", &SongUI::ShowLeaderBoard)});
    return &table;
}

// ---- Filling the row -----------------------------------------------------------------------

void SongUI::FillTexts(const std::string& indexText, const std::string& songName, const std::string& singer) {
    if (indexTxt) indexTxt->text = indexText;
    if (songNameTxt) songNameTxt->text = songName;
    if (singerTxt) singerTxt->text = singer;
}

void SongUI::ShowStars(int stars) {
    // With 2 stars, entries 0 and 1 are on and the rest off; a count above the size of Stars turns
    // them all on.
    for (size_t k = 0; k < Stars.size(); ++k)
        if (engine::GameObject* star = Stars[k].get()) star->SetActive(static_cast<int>(k) < stars);
}

void SongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int adsRemaining,
                     bool isFavourite, bool isUnlocked, int adsToUnlock) {
    song = std::move(newSong);
    // Set before the high score and HARD status are refreshed below, since both are looked up by
    // songID. A null song blanks the texts and the id.
    songID = song ? song->id : "";
    FillTexts(indexText, song ? song->songName : "", song ? song->singer : "");
    ShowStars(stars);
    if (favoriteStar) favoriteStar->setActive(isFavourite);
    ShowLockState(isUnlocked, adsRemaining);
    totalNumAdsToUnlock = adsToUnlock;
    if (engine::Transform* line = transform()->Find(kHighScorePath))
        if (HighScore* best = line->gameObject()->GetComponent<HighScore>()) best->RefreshInfo(songID);
    if (swapCharacterSelect) swapCharacterSelect->Init(song);
    if (selectGameNoteDirection) selectGameNoteDirection->Init(song);
    UpdateSelectModeStatus();
}

// Fills the row from plain values and sets songID but not song. PlaySong needs song itself and
// reports an error when there is none.
void SongUI::SetInfo(const std::string& indexText, const std::string& songName, const std::string& singer, int stars,
                     const std::string& songId, int adsRemaining, bool isFavourite, bool isUnlocked, int adsToUnlock) {
    songID = songId;
    FillTexts(indexText, songName, singer);
    ShowStars(stars);
    if (favoriteStar) favoriteStar->setActive(isFavourite);
    ShowLockState(isUnlocked, adsRemaining);
    totalNumAdsToUnlock = adsToUnlock;
    UpdateSelectModeStatus();
}

// Changes the texts and the disc picture; the stars, lock state and number keep what the last
// SetInfo gave them.
void SongUI::updateInfo(std::shared_ptr<Song> newSong) {
    song = std::move(newSong);
    songID = song ? song->id : "";
    if (songNameTxt) songNameTxt->text = song ? song->songName : "";
    if (singerTxt) singerTxt->text = song ? song->singer : "";
    if (engine::Image* disc = avatar.get())
        if (SongDiscAvatar* discs = SongDiscAvatar::ins.get()) disc->sprite = discs->getAvatar(songID);
}

void SongUI::SetVoteNumber(int votes) {
    if (numVoteTxt) {
        numVoteTxt->gameObject()->SetActive(true);
        numVoteTxt->text = std::to_string(votes) + kVoteSuffix;
    }
    if (rankText) rankText->gameObject()->SetActive(false);
}

void SongUI::OnEnable() {
    // Reads the stars again each time the row is enabled, so a score made since the last fill
    // shows. A row not yet filled has an empty id and is skipped.
    if (!songID.empty()) ShowStars(GameStatic::getHighScoreStar(songID));
}

void SongUI::ShowLockState(bool isUnlocked, int adsRemaining) {
    // The counter is rewritten while the song is locked and never shows below "x0". For an
    // unlocked song adsRemaining has no effect.
    if (!isUnlocked && numAdsRemainText) numAdsRemainText->text = "x" + std::to_string(std::max(0, adsRemaining));
    if (unlockGroup) unlockGroup->SetActive(isUnlocked);
    if (unlockButton) unlockButton->SetActive(!isUnlocked);
    if (iconLock) iconLock->SetActive(!isUnlocked);
    if (favoriteStar) favoriteStar->gameObject()->SetActive(isUnlocked);
    const size_t look = isUnlocked ? 1 : 0;
    // A palette with too few colours leaves the background as it is.
    if (mainBackground && look < backgroundColor.size()) mainBackground->color = backgroundColor[look];
    if (tabHeader) tabHeader->gameObject()->SetActive(isUnlocked);
    if (guildText)
        if (engine::Text* caption = guildText->GetComponentInChildren<engine::Text>(true)) caption->text = kGuildCaption;
}

void SongUI::toggleLikeSong() {
    // The stored flag, not the star on screen, decides the new state; the star and the stored
    // value are both set to its opposite.
    const bool favourite = GameStatic::isFavoriteSong(songID);
    if (favoriteStar) favoriteStar->setActive(!favourite);
    GameStatic::setFavoriteSong(songID, favourite ? 0 : 1);
}

// ---- The start chain -------------------------------------------------------------------------

bool SongUI::BeginStart() {
    SceneController* scene = SceneController::ins.get();
    // Without a scene controller there is nothing to claim, so the start goes ahead.
    if (!scene) return true;
    if (scene->isLoading) return false;
    scene->isLoading = true;
    return true;
}

void SongUI::EndStartWithoutLoad() {
    if (SceneController* scene = SceneController::ins.get()) scene->isLoading = false;
}

void SongUI::Play() {
    if (!BeginStart()) return;
    // The claim is already held here and passes to the continuation, which must end in a scene
    // load or give it back.
    StartCoroutine(EnsureSongAssets([self = engine::Ref<SongUI>(this)] {
        if (SongUI* row = self.get()) row->PlaySong();
    }));
}

void SongUI::viewAdsToUnlock() {
    if (!BeginStart()) return;
    StartCoroutine(EnsureSongAssets([self = engine::Ref<SongUI>(this)] {
        if (SongUI* row = self.get()) row->_viewAdsToUnlock();
    }));
}

engine::Routine SongUI::EnsureSongAssets(std::function<void()> continuation) {
    // A built-in song continues at once with no overlay. A row without a song passes too, so that
    // PlaySong can log the error and release the claim.
    if (!song || song->isIncludeInBuild) {
        continuation();
        co_return;
    }
    engine::Debug::Log("This song is load from server");
    if (SceneLoading* loading = Overlay()) loading->StartLoading();
    AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    if (!packs) {
        ShowUnlockToast(kPackFailedToast);
        EndOverlay();
        EndStartWithoutLoad();
        co_return;
    }
    // No callbacks are given here; the loop below polls isDone instead, which lets it show the
    // status text as the pack arrives.
    packs->LoadPack(song);
    engine::Ref<AssetDeliveryDownload> downloader(packs);
    // The downloader is held by Ref and tested again after each wait, as it can be destroyed in
    // between. That ends the loop and is treated as a failed pack.
    while (downloader && !downloader->isDone) {
        co_await engine::FixedStep();
        if (downloader)
            if (SceneLoading* loading = SceneLoading::instance.get()) loading->ShowCustomLoadingText(downloader->statusText);
    }
    // Being done does not mean success; the loaded map decides.
    if (downloader && downloader->HasLoadedMap()) {
        continuation();
        // Asked after the continuation has run. The base row answers false, so its overlay stays
        // up for the rest of the start.
        if (HideLoadingAfterPackLoad()) EndOverlay();
        co_return;
    }
    ShowUnlockToast(kPackFailedToast);
    EndOverlay();
    EndStartWithoutLoad();
}

void SongUI::PlaySong() {
    if (!song) {
        engine::Debug::LogError("Song :: " + songID + " undefined!!!");
        EndStartWithoutLoad();
        return;
    }
    // HARD that is still locked stops here if a popup can ask the player. Without a popup the
    // choice drops to NORMAL and the start goes on.
    if (selectMode && selectMode->currentDifficultMode == Difficulty::hard && !IsHardModeUnlocked()) {
        if (ScenePopup()) {
            // A pack load may have left the overlay up, and it would stay over the question.
            EndOverlay();
            ShowHardModeWarning();
            EndStartWithoutLoad();  // the popup asks first; its buttons start again
            return;
        }
        selectMode->currentDifficultMode = Difficulty::normal;
    }
    CheckNetworkThenStart();
}

// Needs a scene popup, which PlaySong has checked before calling. The claim is given back while
// the question is open, so each button has to take it again through BeginStart.
void SongUI::ShowHardModeWarning() {
    engine::Ref<SongUI> self(this);
    auto unlockByAds = [self] {
        ShowRewarded(
            [self] {
                SongUI* row = self.get();
                if (!row) return;
                // Saved before the restart, which goes straight to the network check with HARD
                // still selected and does not pass the gate in PlaySong again.
                LevelController::SetSongUnlockHardMode(CurrentMode(), row->songID);
                if (CommonPopup* popup = ScenePopup()) popup->Hide();
                // The start itself raises the overlay, so a failed network check leaves none up.
                if (row->BeginStart()) row->CheckNetworkThenStart();
            },
            [] { ShowUnlockToast(kNoAdsToast); });
    };
    auto playNormal = [self] {
        SongUI* row = self.get();
        if (!row) return;
        // The mode is changed before the restart, because StartSelectedSong copies it into the
        // play state.
        if (row->selectMode) row->selectMode->currentDifficultMode = Difficulty::normal;
        if (row->BeginStart()) row->CheckNetworkThenStart();
        if (CommonPopup* popup = ScenePopup()) popup->Hide();
    };
    ScenePopup()->Show(kHardWarningTitle, kHardWarningText, "Unlock By Ads", unlockByAds, "Play", playNormal, true);
}

void SongUI::CheckNetworkThenStart() {
    // Values other than 1 skip the network check entirely.
    if (GameConfig::requireNetworkToPlay != 1) {
        StartSelectedSong();
        return;
    }
    NetworkConnectionStatus* network = NetworkConnectionStatus::ins.get();
    if (!network) {
        ShowUnlockToast(kNoNetworkToast);
        EndStartWithoutLoad();
        return;
    }
    // The claim stays held until the answer comes, so further taps are refused meanwhile. An
    // unreachable network gives it back.
    network->checkNetwork([self = engine::Ref<SongUI>(this)](bool reachable) {
        SongUI* row = self.get();
        if (!row) return;
        if (reachable) {
            row->StartSelectedSong();
            return;
        }
        ShowUnlockToast(kNoNetworkToast);
        row->EndStartWithoutLoad();
    });
}

void SongUI::StartSelectedSong() {
    LevelController* level = LevelController::ins.get();
    if (!level) {
        engine::Debug::LogError("SongUI: no play state to start " + songID + " with");
        EndStartWithoutLoad();
        return;
    }
    // The difficulty and the character swap are written before StartGame is called. A row without
    // a mode selector leaves the difficulty as it was.
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    // A row without a direction selector counts as not rising, which makes the base row start
    // FreePlay rather than FreePlayNoteUp.
    const bool rising =
        selectGameNoteDirection && selectGameNoteDirection->noteDirection != NoteDirection::UP_TO_DOWN;
    level->StartGame(StartMode(rising), songID, false);
    if (AudioManager2* audio = AudioManager2::Instance()) {
        audio->StopBGM();
        audio->PlaySFX(kConfirmSound, "", -1.0f);
    }
    // Raised before the coroutine starts, so it covers the one-second wait and the advert as well
    // as the scene load.
    if (SceneLoading* loading = Overlay()) loading->StartLoading();
    StartCoroutine(EnterGameCor());
    platform::Analytics::NewDesignEvent(PlayEvent() + songID);
}

engine::Routine SongUI::EnterGameCor() {
    co_await engine::Wait(1.0f);
    AdsManager* ads = AdsManager::ins.get();
    // Too few sessions or no advert manager goes straight to the game. With a minimum of 3, a
    // player with 2 sessions sees no interstitial and one with 3 may.
    if (PlayerStatsStore::GetSessionCount() < GameConfig::minSessionsForInterstitial || !ads) {
        LoadGameScene();
        co_return;
    }
    engine::Ref<SongUI> self(this);
    // The first callback loads the scene when told that nothing was shown, and does nothing after
    // a shown advert; the second loads it unconditionally.
    ads->ShowAdsAndLoading(
        false,
        [self](bool shown) {
            if (SongUI* row = self.get(); row && !shown) row->LoadGameScene();
        },
        [self] {
            if (SongUI* row = self.get()) row->LoadGameScene();
        });
}

// Derived rows can replace this step, and EnterGameCor calls it on each of its paths.
void SongUI::LoadGameScene() { StartCoroutine(LoadSceneAsyncCor(LevelController::GetSceneGameName())); }

engine::Routine SongUI::LoadSceneAsyncCor(std::string sceneName) {
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!op) {
        // An unknown scene: say so and give the list back rather than cover it for ever.
        EndOverlay();
        EndStartWithoutLoad();
        co_return;
    }
    while (!op->isDone()) {
        if (SceneLoading* loading = SceneLoading::instance.get())
            loading->ShowCustomLoadingText(std::to_string(engine::Mathf::TruncToInt(op->progress * 100.0f)) + "%");
        co_await engine::NextFrame();
    }
}

// ---- Unlocks by advert ----------------------------------------------------------------------

void SongUI::_viewAdsToUnlock() {
    // Test mode counts a watch without showing an advert. At a price of 3 with none watched, 3 - 0
    // - 1 = 2 remain, and the song plays while still locked. The watch that brings the rest to 0
    // unlocks the song, gives the claim back and reloads the list instead of playing.
    if (GameConfig::isTestMode) {
        const int watched = GameStatic::getNumberAdsOfSong(UnlockKey());
        GameStatic::setNumberAdsOfSong(UnlockKey(), watched + 1);
        const int remaining = totalNumAdsToUnlock - watched - 1;
        if (remaining > 0) {
            ShowLockState(false, remaining);
            PlaySong();
            return;
        }
        FinishUnlock(remaining);
        EndStartWithoutLoad();
        if (ListSongController* list = SceneSongList()) list->loadListSong(list->currentTab, true);
        return;
    }
    engine::Ref<SongUI> self(this);
    // Success keeps the claim, because OnUnlockAdWatched goes on to PlaySong; failure has to give
    // it back.
    ShowRewarded(
        [self] {
            if (SongUI* row = self.get()) row->OnUnlockAdWatched();
        },
        [self] {
            engine::Debug::Log("No ads avaiable now");
            ShowUnlockToast(kNoAdsToast);
            if (SongUI* row = self.get()) row->EndStartWithoutLoad();
        });
}

// The unlock flag is stored under UnlockKey, which a mode's row may change, while the last
// unlocked song is recorded by its plain songID. remaining can be zero or negative here, and the
// unlocked look ignores it.
void SongUI::FinishUnlock(int remaining) {
    GameStatic::setSongStatus(UnlockKey(), 1);
    GameStatic::setLastSongsUnlock(songID);
    GameStatic::countTotalNumberSongUnlock();
    ShowLockState(true, remaining);
}

void SongUI::OnUnlockAdWatched() {
    const int watched = GameStatic::getNumberAdsOfSong(UnlockKey());
    // The count is stored before the row changes, so adverts already watched still count when the
    // row is filled again.
    GameStatic::setNumberAdsOfSong(UnlockKey(), watched + 1);
    const int remaining = totalNumAdsToUnlock - watched - 1;
    if (remaining > 0) {
        ShowLockState(false, remaining);
    } else {
        FinishUnlock(remaining);
        ShowUnlockToast(kUnlockedToast);
    }
    // One advert buys one play even when more are needed: at a price of 3, the first leaves "x2"
    // on the row and still starts the song.
    PlaySong();
    platform::Analytics::NewDesignEvent(WatchAdsEvent() + songID);
}

// ---- HARD ----------------------------------------------------------------------------------

bool SongUI::IsHardModeUnlocked() const {
    return LevelController::IsSongUnlockHardMode(CurrentMode(), songID);
}

void SongUI::UpdateSelectModeStatus() {
    if (!selectMode) return;
    const bool unlocked = IsHardModeUnlocked();
    // The selector gets the stored state for this song and mode. While HARD is locked, its click
    // handler opens the unlock offer.
    selectMode->SetStatus(unlocked);
    if (!unlocked)
        selectMode->onClickCurrentMode = [self = engine::Ref<SongUI>(this)] {
            if (SongUI* row = self.get()) row->ShowHardModeLockedPopup();
        };
}

void SongUI::UnlockHardModeFromAd() {
    // Stored first, because UpdateSelectModeStatus reads the flag back to set the selector.
    LevelController::SetSongUnlockHardMode(CurrentMode(), songID);
    UpdateSelectModeStatus();
}

// Offers the unlock from the mode selector. It starts no song, so it neither takes nor releases
// the claim.
void SongUI::ShowHardModeLockedPopup() {
    engine::Ref<SongUI> self(this);
    auto unlock = [self](bool hidePopup) {
        ShowRewarded(
            [self, hidePopup] {
                if (SongUI* row = self.get()) row->UnlockHardModeFromAd();
                // The popup is closed even if the row has gone while the advert ran.
                if (CommonPopup* popup = ScenePopup(); popup && hidePopup) popup->Hide();
            },
            [] { ShowUnlockToast(kNoAdsToast); });
    };
    CommonPopup* popup = ScenePopup();
    if (!popup) {
        // With no popup to ask through, the advert is requested at once and there is nothing to
        // hide afterwards.
        unlock(false);
        return;
    }
    popup->Show(
        kHardOfferTitle, kHardOfferText, "Watch Ads", [unlock] { unlock(true); }, "Hide",
        [] {
            if (CommonPopup* p = ScenePopup()) p->Hide();
        },
        true);
}

}  // namespace game
