// The song start from a row: the play state it writes, the interstitial gate, unlocks one advert
// at a time, the HARD gate and its popups, the network gate, the favourite star, and one start at
// a time per menu scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "content/prefabs/PopupPrefabs.h"
#include "menus/CommonPopup.h"
#include "menus/NetworkConnectionStatus.h"
#include "menus/SongUI.h"
#include "menus/Toast.h"
#include "menus/ToastHolder.h"
#include "menus/ToastManager.h"
#include "platform/Analytics.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MenuFixtures.h"
#include "tests/support/SongFixtures.h"

using namespace engine;
using namespace game;
using platform::AdFormat;
using platform::AdNetwork;
using platform::AdOutcome;
using platform::AdSimulation;

namespace {

// One song the catalogue gives away and one that must be unlocked with adverts, so a test picks
// its gate by the id it passes to BuildRow.
constexpr const char* kCatalogue = R"({"listSong": [
    {"id": "open", "songName": "Open", "singer": "A", "week": 1, "unlock": true},
    {"id": "locked", "songName": "Locked", "singer": "B", "week": 1}]})";

class SongStartTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::adsToUnlockSong = 3;
        GameConfig::minSessionsForInterstitial = 2;
        StandInGameScenes();
    }
    // The game scenes are stand-ins that count their loads.
    void StandInGameScenes() {
        // The counter starts again with the scenes. Both scene names feed it, so a test need not
        // know which of the two a mode loads.
        gameLoads = 0;
        for (const char* name : {"Game", "GameDownToUp"})
            SceneManager::ReplaceScene(name, [this] {
                ++gameLoads;
                GameObject::Create("GameStandIn");
            });
    }
    void RestartMenu() {
        Restart();
        StandInGameScenes();
    }

    // The menu scene's objects, kept across the stand-in game scene's load: the play state, a scene controller, a popup and toasts, adverts
    // that end as scripted, and one row (a picker of each kind) showing `id`.
    SongUI* BuildRow(const std::string& id, AdOutcome outcome = AdOutcome::Completed, bool popup = true) {
        // The scripted outcome is set before the AdsManager exists, so the first adverts it loads
        // already follow the script.
        testing_support::UseQuickAdverts(outcome);
        level = testing_support::MakeLevelController(SongData::Parse(kCatalogue, "test"));
        // Passing through another mode makes sure the free-play list is rebuilt from this
        // catalogue.
        level->SetGameMode(GameMode::StoryMode);
        level->SetGameMode(GameMode::FreePlay);
        ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        scene = GameObject::Create("Scene")->AddComponent<SceneController>();
        GameObject* canvasGo = testing_support::PlaceToastCanvas();
        // Left out on request, to test a start in a scene where no popup can be asked.
        if (popup) Instantiate(Resources::LoadPrefab(content::PopupPrefabs::kCommonPopup), canvasGo->transform());

        auto* go = GameObject::Create("Row", canvasGo->transform());
        go->AddComponent<RectTransform>();
        row = go->AddComponent<SongUI>();
        testing_support::AddSongRowParts(*row, go);
        auto* direction = GameObject::Create("Direction", go->transform());
        row->selectGameNoteDirection = direction->AddComponent<SelectGameNoteDirection>();
        row->selectGameNoteDirection->tabNoteDown = GameObject::Create("Down", direction->transform())->AddComponent<TabHeader>();
        row->selectGameNoteDirection->tabNoteUp = GameObject::Create("Up", direction->transform())->AddComponent<TabHeader>();
        // The stand-in game scene replaces the menu scene; the row lives on so tests can look at it.
        DontDestroyOnLoad(canvasGo);
        // Tests read isLoading after the game scene has replaced the menu, so the scene controller
        // has to survive the load too.
        DontDestroyOnLoad(scene->gameObject());
        // The row is filled and handed out only after this wait, so a test can tap at once and
        // find an advert ready.
        StepSeconds(0.5);  // adverts load
        Fill(id);
        return row;
    }
    // Fills the row from the stored state the way the list would. The id must be in the catalogue,
    // since the song is used without a check.
    void Fill(const std::string& id) {
        auto song = level->GetSong(id);
        // Either source opens the song: the catalogue's own flag or an unlock stored earlier.
        const bool unlocked = song->unlock() || GameStatic::isSongUnlock(id);
        // The adverts left are the price minus those watched, so with a price of 3 and none
        // watched the row shows x3.
        row->SetInfo("1", song, 0, GameConfig::adsToUnlockSong - GameStatic::getNumberAdsOfSong(id),
                     GameStatic::isFavoriteSong(id), unlocked, GameConfig::adsToUnlockSong);
    }
    // Lets the chain run: the second's wait, an advert shown and closed, the scene load.
    void RunChain() {
        // Runs for at most 240 frames and ends early at the first game load. Set gameLoads to zero
        // before calling this again, or the loop stops after one frame. If nothing loads it simply
        // runs out, so the caller has to check the counter.
        for (int i = 0; i < 240; ++i) {
            // An advert can be closed only once it allows it, so this is tried on every frame
            // until the screen is gone.
            if (platform::AdScreen* screen = AdSimulation::CurrentScreen(); screen && screen->canClose()) screen->Close();
            Step();
            if (gameLoads > 0) break;
        }
        // A few more frames after the load, so that a second load following closely would be
        // counted as well.
        Step(3);
    }
    static std::string LastToast() { return testing_support::LastToast(); }
    static bool HasDesignEvent(const std::string& name) { return testing_support::DesignEvents(name) > 0; }

    int gameLoads = 0;
    LevelController* level = nullptr;
    AdsManager* ads = nullptr;
    SceneController* scene = nullptr;
    SongUI* row = nullptr;
};

}  // namespace

TEST_F(SongStartTest, PlayWritesThePlayStateAndLoadsTheGameSceneOnce) {
    struct Case {
        Difficulty difficulty;
        bool swap;
        bool rising;
        GameMode mode;
    };
    // Covers a plain start, a swapped character and rising notes. Only the note direction changes
    // the mode, to FreePlayNoteUp; difficulty and swap are stored beside it.
    const Case cases[] = {{Difficulty::easy, false, false, GameMode::FreePlay},
                          {Difficulty::normal, true, false, GameMode::FreePlay},
                          {Difficulty::normal, false, true, GameMode::FreePlayNoteUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A fresh menu for each case, because the start before it has marked the scene controller
        // as loading.
        RestartMenu();
        BuildRow("open");
        // The pickers are set directly, without taps. Play reads them at the moment it is called.
        row->selectMode->currentDifficultMode = c.difficulty;
        row->swapCharacterSelect->isSwapCharacter = c.swap;
        if (c.rising) row->selectGameNoteDirection->noteDirection = NoteDirection::DOWN_TO_UP;
        row->Play();
        row->Play();  // a second tap while the first start runs
        // Checked before a frame has run: the play state is written inside Play itself, not at the
        // end of the chain.
        EXPECT_EQ(level->gameDifficultMode, c.difficulty);
        EXPECT_EQ(level->isSwapCharacter, c.swap);
        EXPECT_EQ(level->gameMode, c.mode);
        EXPECT_EQ(level->GetCurrentSong()->id, "open");
        EXPECT_TRUE(HasDesignEvent("FreePlay:PlaySong:open"));
        RunChain();
        // Two taps, one load: the second was turned away while the first start was under way.
        EXPECT_EQ(gameLoads, 1);
    }
}

TEST_F(SongStartTest, TheInterstitialComesOnlyOnceThePlayerHasLaunchedEnoughTimes) {
    for (int sessions : {1, 2}) {
        SCOPED_TRACE(sessions);
        RestartMenu();
        PlayerPrefs::SetInt("number_time_play_game", sessions);
        // Both intervals are zero and the last reward advert is put far in the past, so the number
        // of sessions is the only thing left that can hold the interstitial back.
        GameConfig::interstitialInterval = 0;
        GameConfig::menuInterstitialInterval = 0;
        BuildRow("open");
        ads->lastTimeShowAdsReward = -100.0f;
        // The count of opened screens is compared with this starting value, since the first pass
        // may have left it above zero.
        const int screens = AdSimulation::ScreensOpened();
        row->Play();
        // Long enough for the one-second wait at the head of the chain, so the advert is up but
        // has not been closed yet.
        StepSeconds(1.2);
        if (sessions >= GameConfig::minSessionsForInterstitial) {
            ASSERT_NE(AdSimulation::CurrentScreen(), nullptr) << "the interstitial is up";
            EXPECT_EQ(gameLoads, 0) << "the scene waits for the advert to close";
        }
        RunChain();
        EXPECT_EQ(gameLoads, 1);
        // With a minimum of 2, the first session opens no screen and the second opens exactly one.
        // The song starts either way.
        EXPECT_EQ(AdSimulation::ScreensOpened() - screens, sessions >= 2 ? 1 : 0);
    }
}

TEST_F(SongStartTest, EachUnlockAdvertPlaysTheSongAndTheLastOneUnlocksIt) {
    BuildRow("locked");
    EXPECT_EQ(row->numAdsRemainText->text, "x3");
    EXPECT_TRUE(row->iconLock->activeSelf());
    // The price is 3, so the first two adverts leave 2 and 1 and the song stays locked. The third,
    // after the loop, brings the unlock.
    const char* expected[] = {"x2", "x1"};
    for (const char* left : expected) {
        SCOPED_TRACE(left);
        // RunChain stops as soon as the counter is above zero, so a value left from the round
        // before would end it before the advert was over.
        gameLoads = 0;
        scene->isLoading = false;  // the stand-in game scene replaced nothing of this one
        row->viewAdsToUnlock();
        RunChain();
        EXPECT_EQ(row->numAdsRemainText->text, left);
        EXPECT_TRUE(row->iconLock->activeSelf());
        EXPECT_FALSE(GameStatic::isSongUnlock("locked"));
        EXPECT_EQ(gameLoads, 1) << "every watched advert plays the song once";
    }
    gameLoads = 0;
    scene->isLoading = false;
    // The third advert meets the price. It still plays the song once, like the others, but also
    // stores the unlock, hides the lock and shows the toast.
    row->viewAdsToUnlock();
    RunChain();
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(LastToast(), SongUI::kUnlockedToast);
    EXPECT_TRUE(GameStatic::isSongUnlock("locked"));
    EXPECT_FALSE(row->iconLock->activeSelf());
    EXPECT_TRUE(HasDesignEvent("FreePlay:WatchAds:locked"));
    // The unlock is recorded once, in the total and in the list of the last unlocked songs,
    // although three adverts led to it.
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 1);
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), std::vector<std::string>{"locked"});
}

TEST_F(SongStartTest, NoAdvertLeavesTheCountsAndLetsTheNextTapStart) {
    // The script answers that there is no advert to show. Nothing was watched, so nothing may be
    // counted or played.
    BuildRow("locked", AdOutcome::NoFill);
    row->viewAdsToUnlock();
    StepSeconds(1.0);
    EXPECT_EQ(LastToast(), SongUI::kNoAdsToast);
    EXPECT_EQ(GameStatic::getNumberAdsOfSong("locked"), 0);
    EXPECT_EQ(row->numAdsRemainText->text, "x3");
    // A flag left set would make the row refuse the next tap, and the song could not be started
    // until the scene was built anew.
    EXPECT_FALSE(scene->isLoading) << "the chain ended without a load";
    EXPECT_EQ(gameLoads, 0);
}

TEST_F(SongStartTest, HardWithoutItsUnlockAsksFirstAndEitherButtonStarts) {
    // No popup in the scene: the song starts on normal. (First: the unlock below is stored for good.)
    BuildRow("open", AdOutcome::Completed, /*popup=*/false);
    row->selectMode->currentDifficultMode = Difficulty::hard;
    row->Play();
    RunChain();
    EXPECT_EQ(gameLoads, 1);
    // Without a popup there is no way to ask, so the start goes on with normal instead of hard and
    // does not stop.
    EXPECT_EQ(level->gameDifficultMode, Difficulty::normal);

    struct Case {
        int button;  // 1: Unlock By Ads, 2: Play
        Difficulty played;
        bool hardUnlocked;
    };
    // Play comes before the unlock on purpose. The unlock is stored and survives the restart, so
    // in the other order the second case would find hard already open and no popup would appear.
    for (const Case& c : {Case{2, Difficulty::normal, false}, Case{1, Difficulty::hard, true}}) {
        SCOPED_TRACE(c.button);
        RestartMenu();
        BuildRow("open");
        row->selectMode->currentDifficultMode = Difficulty::hard;
        row->Play();
        // Looked up again in each case, since the restart replaces the popup along with the rest
        // of the menu.
        CommonPopup* popup = CommonPopup::ins.get();
        ASSERT_TRUE(popup && popup->IsShown());
        EXPECT_EQ(popup->titleText->text, "Warning");
        EXPECT_FALSE(scene->isLoading) << "the popup asks first; its buttons start again";
        // The first button leads through an advert to the unlock and then plays on hard. The
        // second plays at once on normal and leaves hard locked.
        if (c.button == 1) popup->OnClickButton1();
        else popup->OnClickButton2();
        RunChain();
        EXPECT_EQ(gameLoads, 1);
        EXPECT_EQ(level->gameDifficultMode, c.played);
        EXPECT_EQ(LevelController::IsSongUnlockHardMode(GameMode::FreePlay, "open"), c.hardUnlocked);
    }
}

TEST_F(SongStartTest, TappingTheLockedHardEntryOffersAnAdvertThatOnlyUnlocks) {
    BuildRow("open");
    row->selectMode->currentDifficultMode = Difficulty::hard;
    // Redraws the picker as locked while hard is the chosen entry, which puts its lock icon up.
    // The tap below needs that state to bring up the offer.
    row->selectMode->SetStatus(false);
    ASSERT_TRUE(row->selectMode->iconLock->activeSelf());
    row->selectMode->OnClickCurrentMode();
    CommonPopup* popup = CommonPopup::ins.get();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_EQ(popup->titleText->text, "HARD MODE");
    popup->OnClickButton1();
    // A plain wait in place of RunChain, whose loop looks for a game load that must not come here.
    StepSeconds(1.0);
    EXPECT_TRUE(LevelController::IsSongUnlockHardMode(GameMode::FreePlay, "open"));
    EXPECT_FALSE(row->selectMode->iconLock->activeSelf());
    EXPECT_FALSE(popup->IsShown());
    // This is the difference from the popup that Play opens: there the unlock goes on into the
    // song, here it ends with the picker unlocked and the popup closed.
    EXPECT_EQ(gameLoads, 0) << "the song does not start";
}

TEST_F(SongStartTest, TheNetworkGateStartsOnlyWhenTheCheckAnswers) {
    testing_support::LoopbackServer server;
    server.server().set_keep_alive_max_count(1);  // no connection left open for the server's stop to wait on
    server.server().Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    // A port that refuses connections, so the failing check needs no outside network.
    testing_support::RefusingPort refused;
    // Switches the gate on; each tap then has to wait for an answer before the chain goes on.
    GameConfig::requireNetworkToPlay = 1;
    BuildRow("open");
    auto* network = GameObject::Create("Network")->AddComponent<NetworkConnectionStatus>();
    Step();

    network->checkNetworkURL = refused.Url("/ping");
    row->Play();
    // The answer arrives from a real connection, at a frame that cannot be foretold, so the loop
    // waits for the toast and gives up after 300 frames.
    for (int i = 0; i < 300 && LastToast().empty(); ++i) Step();
    EXPECT_EQ(LastToast(), SongUI::kNoNetworkToast);
    EXPECT_FALSE(scene->isLoading);

    // The same row and component get an address that answers. The second tap works only because
    // the failed check gave the start free again.
    network->checkNetworkURL = server.Url("/ping");
    row->Play();
    for (int i = 0; i < 300 && gameLoads == 0; ++i) Step();
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(SongStartTest, FavouriteStarFlipsTheStoredFlag) {
    BuildRow("open");
    EXPECT_FALSE(row->favoriteStar->active);
    // The tap changes the stored flag and the star on the row together, so the row is right
    // without being filled again.
    row->toggleLikeSong();
    EXPECT_TRUE(GameStatic::isFavoriteSong("open"));
    EXPECT_TRUE(row->favoriteStar->active);
    row->toggleLikeSong();
    EXPECT_FALSE(GameStatic::isFavoriteSong("open"));
    EXPECT_FALSE(row->favoriteStar->active);
}

TEST_F(SongStartTest, AMissingSongRecordOnlyLogs) {
    BuildRow("open");
    // This form of SetInfo takes loose values and no song record, and "ghost" is not in the
    // catalogue. The record left by BuildRow is cleared after it, so Play has neither a record nor
    // an id it can look up.
    row->SetInfo("1", "Ghost", "Nobody", 0, "ghost", 0, false, true, 3);
    row->song = nullptr;
    row->Play();
    // With nothing to load this runs its full 240 frames, so a start that came late would be
    // noticed too.
    RunChain();
    EXPECT_TRUE(logs->Contains("Song :: ghost undefined!!!"));
    EXPECT_EQ(gameLoads, 0);
    // The failed start must not keep the scene marked as loading, or taps on other songs would be
    // refused.
    EXPECT_FALSE(scene->isLoading);
}
