/*
 * Holds the rules by which result panels open songs, post story scores and prepare the next round.
 * It keeps no state of its own: advert counts and song status live in GameStatic, while mode,
 * difficulty and current score come from LevelController. Unlocking runs from SongKey and AdsCost
 * through the stored advert count to a stored status, which IsSongOpen later reads. SettleNextSong
 * writes its decisions straight into the controller it is given.
 */
#include "presentation/ResultPanelRules.h"

#include <string>
#include <vector>

#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/Song.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "menus/ToastManager.h"
#include "platform/Analytics.h"
#include "progression/LeaderboardService.h"

namespace game {

namespace {

// Without a toast manager the message is dropped, and the caller's other work goes on.
void Toast(const std::string& text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text, 0, nullptr);
}

}  // namespace

bool ResultPanelRules::IsFreePlayMode(GameMode mode) {
    return mode == GameMode::FreePlay || mode == GameMode::PebblonFreePlay || mode == GameMode::FreePlayShottingGame ||
           mode == GameMode::FreePlayNoteUp;
}

// Advert counts and unlock status are read and written under this key, so both sides must build it
// here. Without a level controller the plain id stands in.
std::string ResultPanelRules::SongKey(const Song& song) {
    const LevelController* level = LevelController::ins.get();
    return level ? level->GetSongIdKey(song.id) : song.id;
}

int ResultPanelRules::AdsCost(const Song& song) {
    return song.IsOnline() ? song.costAds() : GameConfig::adsToUnlockSong;
}

// A price of 3 with 1 advert watched leaves 2. The player's own unlock status is not consulted
// here; IsSongOpen does that.
int ResultPanelRules::AdsStillNeeded(const Song& song) {
    if (song.unlock()) return 0;
    return AdsCost(song) - GameStatic::getNumberAdsOfSong(SongKey(song));
}

bool ResultPanelRules::IsSongOpen(const Song& song) {
    // A song the catalogue gives away needs no advert, so it never shows an unlock button.
    return song.unlock() || GameStatic::isSongUnlock(SongKey(song));
}

void ResultPanelRules::RecordWatchedAdvert(const Song& song) {
    const std::string key = SongKey(song);
    // Read before the new count is stored, so the test below subtracts one more for this advert.
    // At a price of 3, the second advert gives 3 - 1 - 1 = 1 and the third 3 - 2 - 1 = 0, which
    // unlocks.
    const int watched = GameStatic::getNumberAdsOfSong(key);
    GameStatic::setNumberAdsOfSong(key, watched + 1);
    if (AdsCost(song) - watched - 1 <= 0) {
        GameStatic::setSongStatus(key, 1);
        // Takes the plain song id, unlike the status above, which is stored under the mode's key.
        GameStatic::setLastSongsUnlock(song.id);
        GameStatic::countTotalNumberSongUnlock();
        Toast(kUnlockedToast);
    }
    platform::Analytics::NewDesignEvent(kWatchAdsEvent + song.id);
}

void ResultPanelRules::ReportNoAdvert() {
    engine::Debug::Log(kNoAdsLog);
    Toast(kNoAdsToast);
}

void ResultPanelRules::PostStoryScoreWhenDue() {
    const LevelController* level = LevelController::ins.get();
    if (!level || level->gameMode != GameMode::StoryMode) return;
    const auto song = level->GetCurrentSong();
    if (!song || song->week < 1) return;
    const DataTransaction* handover = DataTransaction::instance.get();
    // A missing handover reads as 0, which passes the percent test below.
    const int topPercent = handover ? handover->topPercent : 0;
    auto board = LeaderboardService::Instance().GetGameModeLeaderboard(GameMode::StoryMode);
    // Both conditions must hold to skip the post: 6 with an empty board returns, while 5 with an
    // empty board, or 40 with players on it, posts.
    if (topPercent > kLeaderboardTopPercent && board->Players().empty()) return;
    board->PostScore(level->GetHighScore(level->currentScore, song->id), nullptr, nullptr);
}

void ResultPanelRules::SettleNextSong(LevelController& level, const Song& next) {
    // The mode has to settle first, because the hard-mode checks below ask about the mode the song
    // will really be played in.
    if (level.gameMode == GameMode::FreePlayNoteUp && !next.IsNoteUpUnlocked()) level.gameMode = GameMode::FreePlay;
    if (level.gameDifficultMode == Difficulty::hard) {
        // Story mode opens hard per week, the other modes per song.
        const bool hardOpen = level.IsStoryMode() ? LevelController::IsWeekUnlockHardMode(level.gameMode, next.week)
                                                  : LevelController::IsSongUnlockHardMode(level.gameMode, next.id);
        if (!hardOpen) level.gameDifficultMode = Difficulty::normal;
    }
    if (level.CanUnlockSong()) GameStatic::setSongStatus(next.id, 1);
}

std::optional<BoostType> ResultPanelRules::PickFreeReplayBoost() {
    const LevelController* level = LevelController::ins.get();
    std::vector<BoostType> free;
    if (!GameModifiers::healthBoost) free.push_back(BoostType::Health);
    if (level && level->HasGhostTappingItem() && !GameModifiers::ghostTap) free.push_back(BoostType::GhostTap);
    if (level && level->HasLuckyStarBoostItem() && !GameModifiers::luckyStar) free.push_back(BoostType::LuckyStar);
    // Leaving here when nothing is on offer guarantees the draw below at least one entry.
    if (free.empty()) return std::nullopt;
    return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

}  // namespace game
