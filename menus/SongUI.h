#pragma once
// One row of a song list, and the song start that begins there. The row shows a song (number,
// name, singer, stars, favourite star, lock with the adverts still needed) and runs the chain a
// tap on Play starts: the song's asset pack when it is not built in, the HARD gate, the network
// gate, the play state, an interstitial once the player has launched the game often enough, and
// the background load of the mode's game scene. The loading overlay the chain raises stays up
// across the scene change; the game scene takes it down.
//
// The extra modes' rows derive from this one and replace only the virtual operations.
//
// Every per-song fact lives in the preferences, so a row the list view reuses for another song
// is simply filled again. One start runs at a time per menu scene: the first tap claims the scene
// controller, and a chain that ends without loading a scene (pack missing, no network, a popup
// asking first, no advert) gives the claim back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/Song.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListViewCell.h"
#include "engine/ui/Text.h"
#include "menus/SelectGameNoteDirection.h"
#include "menus/SelectMode.h"
#include "menus/SwapCharacterSelect.h"
#include "menus/TabHeader.h"

namespace game {

class SongUI : public engine::ComponentOf<SongUI, engine::ListViewCell> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kHighScorePath = "UnlockGroup/Highscore";
    static constexpr const char* kGuildCaption = "Difficult";
    static constexpr const char* kVoteSuffix = " Yêu cầu";
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kNoNetworkToast = "Network is not available, please try again later!";
    static constexpr const char* kPackFailedToast = "Load asset fail, please try again!";
    static constexpr const char* kUnlockedToast = "Unlock song success!";
    static constexpr const char* kPlayEvent = "FreePlay:PlaySong:";
    static constexpr const char* kWatchAdsEvent = "FreePlay:WatchAds:";

    engine::Ref<engine::Text> indexTxt;
    engine::Ref<engine::Text> songNameTxt;
    engine::Ref<engine::Text> singerTxt;  // optional in the vote form
    engine::Ref<engine::Text> numVoteTxt;
    engine::Ref<engine::Text> rankText;
    std::vector<engine::Ref<engine::GameObject>> Stars;  // star k shown when k < the song's stars
    engine::Ref<TabHeader> favoriteStar;                  // on: a favourite
    engine::Ref<engine::GameObject> guildText;            // carries the caption text
    engine::Ref<engine::GameObject> unlockGroup;          // shown while unlocked; holds the high score
    engine::Ref<engine::GameObject> unlockButton;         // the watch-advert button while locked
    engine::Ref<engine::GameObject> iconLock;
    engine::Ref<engine::Text> numAdsRemainText;  // "x3": adverts still needed
    engine::Ref<engine::Image> mainBackground;
    engine::Ref<engine::Image> tabHeader;         // optional strip shown only while unlocked
    std::vector<engine::Color> backgroundColor;   // [0] locked, [1] unlocked
    std::string songID;
    int totalNumAdsToUnlock = 0;  // the song's price in adverts
    std::shared_ptr<Song> song;   // none until filled
    engine::Ref<engine::Image> avatar;  // optional disc picture
    engine::Ref<SelectMode> selectMode;
    engine::Ref<SwapCharacterSelect> swapCharacterSelect;
    engine::Ref<SelectGameNoteDirection> selectGameNoteDirection;

    // The operations the extra modes' rows replace.
    virtual bool HideLoadingAfterPackLoad() { return false; }
    virtual void UpdateSelectModeStatus();
    virtual void toggleLikeSong();
    virtual void SetInfo(const std::string& indexText, std::shared_ptr<Song> newSong, int stars, int adsRemaining,
                         bool isFavourite, bool isUnlocked, int adsToUnlock);
    virtual void LoadGameScene();
    virtual void StartSelectedSong();
    virtual void _viewAdsToUnlock();
    // What a mode's row changes of the start and unlock chain: the key its unlock flag and advert
    // count are stored under, the game mode it starts, and its analytics event names.
    virtual std::string UnlockKey() const { return songID; }
    virtual GameMode StartMode(bool rising) const { return rising ? GameMode::FreePlayNoteUp : GameMode::FreePlay; }
    virtual std::string PlayEvent() const { return kPlayEvent; }
    virtual std::string WatchAdsEvent() const { return kWatchAdsEvent; }

    void OnEnable() override;

    void Play();
    void viewAdsToUnlock();
    void PlaySong();
    engine::Routine EnsureSongAssets(std::function<void()> continuation);
    void CheckNetworkThenStart();
    engine::Routine EnterGameCor();
    engine::Routine LoadSceneAsyncCor(std::string sceneName);
    void ShowLockState(bool isUnlocked, int adsRemaining);
    void OnUnlockAdWatched();
    bool IsHardModeUnlocked() const;
    void ShowHardModeLockedPopup();
    void UnlockHardModeFromAd();
    void updateInfo(std::shared_ptr<Song> newSong);
    void SetInfo(const std::string& indexText, const std::string& songName, const std::string& singer, int stars,
                 const std::string& songId, int adsRemaining, bool isFavourite, bool isUnlocked, int adsToUnlock);
    void SetVoteNumber(int votes);
    void DownloadSong() {}
    void ShowLeaderBoard() {}

protected:
    // Claims the scene for a start; false while another one runs.
    bool BeginStart();
    // A chain that ends here loads nothing: the next tap may start again.
    void EndStartWithoutLoad();

private:
    void FillTexts(const std::string& indexText, const std::string& songName, const std::string& singer);
    void ShowStars(int stars);
    void ShowHardModeWarning();
    void FinishUnlock(int remaining);
};

}  // namespace game
