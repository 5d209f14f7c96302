// Scene switching: the background load held under the loading screen, the interstitial gate before
// activation, sub-screen memory, one load at a time, and entering the game scene for a song with
// its asset pack.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "chart/MapData.h"
#include "core/GameConfig.h"
#include "core/GameVersionInfo.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "core/Song.h"
#include "core/TestMap.h"
#include "engine/audio/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/SceneLoading.h"
#include "menus/Toast.h"
#include "menus/ToastHolder.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdSimulation.h"
#include "platform/packs/AssetPackDelivery.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

using game::GameMode;
using game::SceneController;
using platform::AdSimulation;

namespace {

// A screen with a controller and a toast holder, as every menu has.
void BuildScreen() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* holder = engine::GameObject::Create("Toasts", canvas->transform());
    holder->AddComponent<engine::RectTransform>()->Stretch();
    holder->AddComponent<game::ToastHolder>();
    auto* controller = engine::GameObject::Create("SceneController")->AddComponent<SceneController>();
    // Kept short so that a switch is over within the fractions of a second the tests step through.
    controller->delayLoadingTime = 0.2f;
}

// Fixture in which four scene names share one builder, so a test tells scenes apart by the active
// name and not by their content. Each of these scenes makes its own SceneController, while the
// loading screen is reached through its own instance.
class SceneControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prepare();
    }
    // Separate from SetUp because a test that calls Restart has to register the scenes and advert
    // settings again.
    void Prepare() {
        for (const char* name : {"From", "To", "Other", "GameDownToUp"}) engine::SceneManager::RegisterScene(name, BuildScreen);
        platform::AdSettings s;
        s.primary = {true, 0.05, 0.1, 1.0};
        s.fallback = {true, 0.05, 0.1, 1.0};
        s.interstitialSeconds = 0.3;
        AdSimulation::UseSettings(s);
    }
    // The scene, built and started.
    void Open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Step(2);
    }
    // An advert manager whose interstitial gate is open and whose adverts are loaded.
    game::AdsManager* StartAdverts() {
        auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();
        // Gives the simulated adverts time to load before the gate is opened below.
        StepSeconds(0.5);
        game::GameConfig::menuInterstitialInterval = 0;
        // Puts the last rewarded advert well before the start of the clock, so that it counts as
        // long past.
        ads->lastTimeShowAdsReward = -100.0f;
        return ads;
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name; }
    // Fetched anew on each call because a scene change destroys the old controller; a raw pointer
    // kept across the change would dangle.
    SceneController* Controller() { return SceneController::ins.get(); }
    // Frames until the scene is `name` (or the limit).
    int StepUntilScene(const std::string& name, int limit = 600) {
        // Returns 0 if the scene is already active and `limit` if it never came, so callers check
        // for a result below the limit to detect a timeout.
        int frames = 0;
        while (Active() != name && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    static void Launches(int n) { engine::PlayerPrefs::SetInt("number_time_play_game", n); }
};

TEST_F(SceneControllerTest, BelowTheLaunchThresholdASwitchAsksForNoAdvert) {
    for (int launches : {0, 1, 2}) {
        SCOPED_TRACE(launches);
        // Each pass needs a restarted engine, since the scene, the advert count and the launch
        // count of the pass before would otherwise carry into this one.
        Restart();
        Prepare();
        Launches(launches);
        StartAdverts();
        Open("From");
        Controller()->LoadScene("To");
        Step();
        EXPECT_TRUE(game::SceneLoading::instance && game::SceneLoading::instance->IsShown());
        // Long enough for the 0.2 s loading delay and the background load. Below the threshold
        // nothing else holds the scene, so it must be active by now; from the threshold on, the
        // advert screen must be open instead.
        StepSeconds(0.4);
        if (launches < game::GameConfig::minSessionsForInterstitial) {
            EXPECT_EQ(Active(), "To");
            EXPECT_EQ(AdSimulation::ScreensOpened(), 0);
            continue;
        }
        ASSERT_NE(AdSimulation::CurrentScreen(), nullptr) << "from the second launch on an advert is asked";
        // Far longer than the 0.3 set as interstitialSeconds, which shows that time alone does not
        // release the scene; it takes the closing of the advert screen.
        StepSeconds(1);
        EXPECT_EQ(Active(), "From") << "the scene waits for the advert to close";
        AdSimulation::CurrentScreen()->Close();
        // Activation may take a few frames after the close, but a result of 10 would mean that the
        // scene never came.
        EXPECT_LT(StepUntilScene("To", 10), 10);
    }
}

TEST_F(SceneControllerTest, AnAdvertThatCannotBeShownActivatesTheHeldSceneAtOnce) {
    Launches(5);
    // Made without StartAdverts, which would open the gate. Five launches are enough for an advert
    // to be asked for, so this covers the refusal by the manager and not the launch threshold.
    engine::GameObject::Create("AdsManager")->AddComponent<game::AdsManager>();  // its gate is shut at start-up
    Open("From");
    Controller()->delayLoadingTime = 0.0f;
    Controller()->LoadScene("To");
    // With the delay at zero only the frames of the background load remain, plus two for the
    // switch itself. Any further waiting for an advert that never opens would break this bound.
    EXPECT_LE(StepUntilScene("To", 20), engine::SceneManager::backgroundLoadFrames + 2);
    EXPECT_EQ(AdSimulation::ScreensOpened(), 0);
}

TEST_F(SceneControllerTest, ASceneReopensTheSubScreenLastOpenUntilItIsClosed) {
    Open("From");
    EXPECT_EQ(Controller()->currentSubScreen, "");
    Controller()->OpenSubScreen("shop");
    // The key is the scene name followed by "subScene", so "From" gives "FromsubScene" and scenes
    // do not share an entry.
    EXPECT_EQ(engine::PlayerPrefs::GetString("FromsubScene"), "shop");
    Open("To");
    EXPECT_EQ(Controller()->currentSubScreen, "") << "each scene remembers its own";
    Open("From");
    // This is a new controller, so the name can only have come from the preferences.
    EXPECT_EQ(Controller()->currentSubScreen, "shop");
    // Closing clears the remembered name too; otherwise the next visit would open the shop again.
    Controller()->OnCloseSubScreen();
    Open("From");
    EXPECT_EQ(Controller()->currentSubScreen, "");
}

TEST_F(SceneControllerTest, ASecondLoadWhileOneIsUnderWayIsIgnored) {
    Open("From");
    SceneController* controller = Controller();
    controller->LoadScene("To");
    // Asked in the same frame, before the first load has advanced at all. The guard must therefore
    // be set by the call itself and not by a later frame.
    controller->LoadScene("Other");
    Step();
    controller->LoadScene("Other");
    auto song = std::make_shared<game::Song>();
    song->id = "x";
    // The game entry is a second way into a load and has to respect the same guard.
    controller->StartCoroutine(controller->EnterGameCor(song, GameMode::FreePlay, game::Difficulty::normal, false, true));
    StepSeconds(1);
    // The refused requests are dropped, not queued: a queued one would have replaced "To" with
    // "Other" by now.
    EXPECT_EQ(Active(), "To");
}

TEST_F(SceneControllerTest, AnUnknownSceneLeavesNavigationFree) {
    Open("From");
    Controller()->LoadScene("Nowhere");
    // If the failed load left this flag set, each later request would be ignored as in the test
    // above, and the player could not leave the screen.
    EXPECT_FALSE(Controller()->isLoading);
    EXPECT_TRUE(logs->Contains("Scene 'Nowhere' couldn't be loaded"));
    Controller()->LoadScene("To");
    StepSeconds(0.5);
    EXPECT_EQ(Active(), "To");

    // The game scene of the mode in force is missing too (no scene is registered any more): the
    // entry gives up the same way.
    engine::SceneManager::ClearRegistry();
    testing_support::MakeLevelController(testing_support::MakeCatalogue({{"a", 1}}));
    Step();
    // The entry picks its scene by the level controller's mode, so the mode is set here as well as
    // passed to the call below.
    game::LevelController::ins->gameMode = GameMode::PebblonFreePlay;
    auto song = game::LevelController::ins->listSong.front();
    Controller()->StartCoroutine(
        Controller()->EnterGameCor(song, GameMode::PebblonFreePlay, game::Difficulty::normal, false, true));
    StepSeconds(1.5);
    EXPECT_EQ(Active(), "To");
    // Both must be undone after the failure: the flag so that navigation works again, and the
    // loading screen because it would go on covering the menu.
    EXPECT_FALSE(Controller()->isLoading);
    EXPECT_FALSE(game::SceneLoading::instance->IsShown());
}

// Adds a level controller with two songs, one in the build and one whose files come from the asset
// pack "week-2", and opens "From" as the menu from which the game is entered.
class GameEntryTest : public SceneControllerTest {
protected:
    void SetUp() override {
        SceneControllerTest::SetUp();
        level = testing_support::MakeLevelController(
            testing_support::MakeCatalogue({{"built-in", 1}, {"from-pack", 2, "week-2"}}));
        Step();
        // This flag sends the entry through the pack delivery; "built-in" keeps the default and
        // skips it.
        level->GetSong("from-pack")->isIncludeInBuild = false;
        platform::AssetPackDelivery::SetSimulation({6, false, false});
        Open("From");
    }
    // Puts the pack where the delivery looks for it: a folder under packs named after the song's
    // week id. The folders come first because an output file stream does not create them, and the
    // temporary stream closes the file at the end of its statement.
    void MakePack() {
        std::filesystem::create_directories(dataDir / "packs" / "week-2");
        std::ofstream(dataDir / "packs" / "week-2" / "stage-2.json") << "{}";
    }
    // Outlives scene changes: the tests still read it after the game scene or a reloaded menu is
    // active.
    game::LevelController* level = nullptr;
};

TEST_F(GameEntryTest, TheGameSceneIsTheOneOfTheModeInForceBeforeTheSongStarts) {
    // The mode in force and the requested mode differ on purpose. FreePlayNoteUp leads to
    // "GameDownToUp", so arriving there shows that the scene was chosen before StartGame switched
    // the mode to FreePlay.
    level->SetGameMode(GameMode::FreePlayNoteUp);
    int loaded = 0;
    Controller()->StartCoroutine(Controller()->EnterGameCor(level->GetSong("built-in"), GameMode::FreePlay,
                                                            game::Difficulty::hard, false, true, [&] { ++loaded; }));
    StepUntilScene("GameDownToUp");
    EXPECT_EQ(Active(), "GameDownToUp");
    // The callback runs once for the whole entry, not once per frame of waiting.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(level->gameMode, GameMode::FreePlay) << "StartGame ran after the scene was chosen";
    EXPECT_EQ(level->gameDifficultMode, game::Difficulty::hard);
    EXPECT_EQ(level->GetCurrentSong()->id, "built-in");
}

TEST_F(GameEntryTest, WithoutChangingSceneTheCallerActivatesLater) {
    level->SetGameMode(GameMode::FreePlayNoteUp);
    SceneController* controller = Controller();
    controller->StartCoroutine(
        controller->EnterGameCor(level->GetSong("built-in"), GameMode::FreePlayNoteUp, game::Difficulty::normal, false, false));
    // Ample time for the load to finish, so if the scene is still "From" it is being held and not
    // merely slow. The last argument, false, asks for that hold.
    StepSeconds(2);
    EXPECT_EQ(Active(), "From");
    ASSERT_TRUE(controller->pendingLoad);
    // Releases the load kept in pendingLoad; from here only a few frames are needed.
    controller->AllowActiveScene();
    EXPECT_LT(StepUntilScene("GameDownToUp", 10), 10);
}

TEST_F(GameEntryTest, ASongFromAPackWaitsForItWithTheDownloadStatusOnTheLoadingScreen) {
    MakePack();
    level->SetGameMode(GameMode::FreePlayNoteUp);
    Controller()->StartCoroutine(
        Controller()->EnterGameCor(level->GetSong("from-pack"), GameMode::FreePlayNoteUp, game::Difficulty::normal, false, true));
    bool statusShown = false;
    // Watches frame by frame because the status is gone once the scene changes. The limit of 300
    // keeps a stuck download from hanging the test.
    for (int i = 0; i < 300 && Active() == "From"; ++i) {
        Step();
        // The loading screen may not exist in the first frames. Only the start of the text is
        // compared, so whatever follows it may vary, and the flag stays set once the text has been
        // seen.
        if (auto* loading = game::SceneLoading::instance.get())
            statusShown |= loading->loadingText->text.rfind("Downloading data...", 0) == 0;
    }
    EXPECT_TRUE(statusShown);
    EXPECT_EQ(Active(), "GameDownToUp");
    EXPECT_TRUE(logs->Contains("This song is load from server from-pack"));
}

TEST_F(GameEntryTest, AFailedPackShowsTheToastInTheReloadedSceneAndAllowsAnotherTry) {
    // The last flag makes the delivery fail; the other values are those of the fixture.
    platform::AssetPackDelivery::SetSimulation({6, false, true});
    // The reloaded scene has the same name, so the name cannot show the reload. This reference
    // turns empty when the old controller is destroyed, which does.
    engine::Ref<SceneController> before(Controller());
    Controller()->StartCoroutine(Controller()->EnterGameCor(level->GetSong("from-pack"), GameMode::StoryMode,
                                                            game::Difficulty::normal, false, true));
    for (int i = 0; i < 300 && before; ++i) Step();
    ASSERT_FALSE(before) << "the scene was reloaded";
    // Gives the new scene's objects time to start before the toast is looked for.
    Step(2);
    EXPECT_EQ(Active(), "From");
    // StoryMode was requested, so finding FreePlay means that StartGame was never reached.
    EXPECT_EQ(level->gameMode, GameMode::FreePlay) << "the song was not started";
    auto toasts = engine::FindObjectsOfType<game::Toast>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->text->text, "Load asset fail, please try again!");
    EXPECT_EQ(toasts[0]->transform()->parent()->gameObject(), game::ToastHolder::Instance->gameObject())
        << "shown in the reloaded scene";
    // The loading screen does not vanish in the frame of the reload, so it gets a moment before
    // the check.
    StepSeconds(0.3);
    EXPECT_FALSE(game::SceneLoading::instance->IsShown());

    MakePack();
    platform::AssetPackDelivery::SetSimulation({6, false, false});
    // The second try uses a note-up mode because its scene, "GameDownToUp", is among those
    // registered by Prepare.
    level->SetGameMode(GameMode::StoryModeNoteUp);
    Controller()->StartCoroutine(Controller()->EnterGameCor(level->GetSong("from-pack"), GameMode::StoryModeNoteUp,
                                                            game::Difficulty::normal, false, true));
    StepUntilScene("GameDownToUp");
    EXPECT_EQ(Active(), "GameDownToUp");
}

TEST_F(GameEntryTest, TheNextSongOfARunKeepsTheRunScore) {
    level->SetGameMode(GameMode::StoryModeNoteUp);
    level->StartGame(GameMode::StoryModeNoteUp, "built-in", false);
    // Set after StartGame, so that the 500 stands for points earned during a run already under
    // way. Entering the next song must change the difficulty but leave these points alone.
    level->currentScore = 500;
    Controller()->StartCoroutine(Controller()->EnterNextLevelCor(level->GetSong("built-in"), GameMode::StoryModeNoteUp,
                                                                 game::Difficulty::easy, false));
    StepUntilScene("GameDownToUp");
    EXPECT_EQ(Active(), "GameDownToUp");
    EXPECT_EQ(level->currentScore, 500);
    EXPECT_EQ(level->gameDifficultMode, game::Difficulty::easy);
}

TEST_F(GameEntryTest, AStageSceneStartsItsStageAsAFreePlaySong) {
    engine::SceneManager::ReplaceScene("Game", BuildScreen);
    // StoryMode leads to the scene "Game", replaced above by the plain test screen. It also
    // differs from FreePlay, so the mode check below can only pass if the stage set it.
    level->SetGameMode(GameMode::StoryMode);
    auto clip = engine::AudioClip::Create("test-inst", {});
    engine::SceneManager::RegisterScene("TryStage", [clip] {
        // The name of the stage object is taken as the song id, which is why the current song
        // below is "from-pack".
        auto* stage = engine::GameObject::Create("from-pack")->AddComponent<game::MapData>();
        auto* test = engine::GameObject::Create("TestMap")->AddComponent<game::TestMap>();
        test->mapData = stage;
        test->testMapInst = clip;
    });
    Open("TryStage");
    StepUntilScene("Game", 5);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(level->gameMode, GameMode::FreePlay);
    EXPECT_EQ(level->GetCurrentSong()->id, "from-pack");
    EXPECT_EQ(level->customAudioClip, clip) << "the stage has no instrumental of its own";
}

TEST_F(SceneControllerTest, TheVersionLabelShowsTheGameVersion) {
    engine::SceneManager::RegisterScene("Version", [] {
        auto* go = engine::GameObject::Create("Version");
        go->AddComponent<engine::RectTransform>();
        auto* label = go->AddComponent<engine::Text>();
        // The label is assigned only after AddComponent has returned, so the component has to
        // write its text in a later step, for which Open leaves two frames.
        go->AddComponent<game::GameVersionInfo>()->gameVersionText = label;
    });
    Open("Version");
    EXPECT_EQ(engine::GameObject::Find("Version")->GetComponent<engine::Text>()->text,
              "version " + game::GameConfig::versionName);
}

}  // namespace
