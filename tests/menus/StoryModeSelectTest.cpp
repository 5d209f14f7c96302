// Mode select's story side: the week selector (which week it opens on, the arrows and their
// wrap-around, lock and start controls, track lines, the singer's beat, the HARD lock), the
// progress strip, and the controller's guarded entries, week start, HARD warning and try week.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "chart/BPMTick.h"
#include "chart/ITickable.h"
#include "content/prefabs/PopupPrefabs.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CommonPopup.h"
#include "menus/ModeSelectController.h"
#include "menus/SceneLoading.h"
#include "menus/Toast.h"
#include "menus/ToastHolder.h"
#include "menus/ToastManager.h"
#include "menus/WeekSelect.h"
#include "platform/Analytics.h"
#include "platform/ads/AdSimulation.h"
#include "progression/WeekProgressionUI.h"
#include "services/AdsManager.h"
#include "services/BannerAds.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuFixtures.h"
#include "tests/support/SongFixtures.h"

using namespace engine;
using namespace game;
using platform::AdFormat;
using platform::AdNetwork;
using platform::AdOutcome;
using platform::AdSimulation;

namespace {

// Three story weeks; week 1 has a template of its own, the others take the default.
constexpr const char* kCatalogue = R"({"listSong": [
    {"id": "a1", "songName": "Dawn", "singer": "Aria", "week": 0, "weekId": "w0"},
    {"id": "b1", "songName": "Bolt", "singer": "Bram", "week": 1, "weekId": "w1"},
    {"id": "b2", "songName": "Brass", "singer": "Bram", "week": 1, "weekId": "w1"},
    {"id": "c1", "songName": "Coda", "singer": "Cleo", "week": 2, "weekId": "w2"}]})";

// A singer that counts the beats it hears.
class Dancer : public ComponentOf<Dancer>, public ITickable {
public:
    // Public so a test can read the count before and after a beat and compare the two.
    int beats = 0;
    // The value passed is ignored: one call is one beat, so the count shows how many times this
    // singer is subscribed and not which tempo was sent.
    void Tick(int) override { ++beats; }
};

// Only the default path and "w1" are registered, so weeks 0 and 2 find no template under their own
// ids and fall back to the default. The sharing checked in the selector tests depends on this.
void RegisterWeekTemplates() {
    for (const char* path : {"weekselect/Default", "weekselect/w1"}) {
        Resources::RegisterPrefab(path, [](GameObject& root) {
            GameObject* go = &root;
            go->AddComponent<RectTransform>();
            auto* item = go->AddComponent<WeekSelectItem>();
            // Three texts are more than the songs of any catalogue week, which has two at most, so
            // some are left over in every week. Tracks() then shows whether the selector hid them.
            for (int i = 0; i < 3; ++i)
                item->listTrack.emplace_back(
                    GameObject::Create("Track" + std::to_string(i), go->transform())->AddComponent<Text>());
            // The singer carries the Dancer, an ITickable, which is what lets a test hear the
            // beats that reach the item's character.
            auto* singer = GameObject::Create("Singer", go->transform());
            singer->AddComponent<Dancer>();
            item->character = singer;
        });
    }
}

class StoryModeSelectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prepare();
    }
    // Repeats everything a started game needs on top of the bare engine, and so is kept apart from
    // SetUp. The templates and scenes are in place before the level controller is made and before
    // a test builds any screen.
    void Prepare() {
        RegisterWeekTemplates();
        gameLoads = 0;
        SceneManager::ReplaceScene("Game", [this] { ++gameLoads; });
        for (const char* name : {"LevelSelect2", "Home", "Challenge"})
            SceneManager::ReplaceScene(name, [this, name] { scenesLoaded += name; });
        level = testing_support::MakeLevelController(SongData::Parse(kCatalogue, "test"));
        // Passing through FreePlay makes the switch to StoryMode a real change of mode, whichever
        // mode the controller starts in.
        level->SetGameMode(GameMode::FreePlay);
        level->SetGameMode(GameMode::StoryMode);
    }
    void RestartMenu() {
        Restart();
        Prepare();
    }
    // Writes the highest unlocked week to the player's profile. Call it before the selector opens,
    // because the opening week is taken from it; without a call the tests start on week 0.
    static void Progress(int week) { StoreProvider::instance.PlayerProfileStore().SetCurrentWeekUnlock(week); }

    // The story panel of the scene, hidden as mode select keeps it until a sub-screen opens.
    WeekSelect* BuildWeekSelect(GameObject* parent = nullptr) {
        auto* go = GameObject::Create("WeekSelect", parent ? parent->transform() : nullptr);
        // Made inactive before the component is added, so the fields below are all wired by the
        // time the panel is first activated. A test that adds a field, such as the banner, does so
        // before activating it.
        go->SetActive(false);
        auto* w = go->AddComponent<WeekSelect>();
        w->currentWeek = GameObject::Create("Title", go->transform())->AddComponent<Text>();
        w->gLockWeek = GameObject::Create("Lock", go->transform());
        w->gStartGame = GameObject::Create("Start", go->transform());
        w->tWeekItemHolder = GameObject::Create("Items", go->transform())->transform();
        auto* beatGo = GameObject::Create("Beat", go->transform());
        w->bPMTick = beatGo->AddComponent<BPMTick>();
        w->bPMTick->bpm = 120;
        // The picker is a child of the panel, so it is hidden and shown along with it. BuildScreen
        // hands this same picker to the controller, and both sides then work on one difficulty.
        auto* pickerGo = GameObject::Create("SelectMode", go->transform());
        w->selectMode = pickerGo->AddComponent<SelectMode>();
        for (const char* d : {"E", "N", "H"})
            w->selectMode->listDifficultMode.emplace_back(GameObject::Create(d, pickerGo->transform()));
        w->selectMode->iconLock = GameObject::Create("HardLock", pickerGo->transform());
        return w;
    }
    // Use this for tests of the selector alone. Six frames cover the three weeks at one item a
    // frame, with a few to spare; reading weekItems sooner could find the list incomplete.
    WeekSelect* OpenWeekSelect() {
        WeekSelect* w = BuildWeekSelect();
        w->gameObject()->SetActive(true);
        Step(6);  // the items load, one a frame
        return w;
    }
    // Lists the visible track lines in order, passing over empty references and hidden texts. A
    // week with one song on an item of three texts gives a list of one, so a leftover line from
    // the week shown before would make the comparison fail.
    std::vector<std::string> Tracks(const WeekSelect* w) const {
        std::vector<std::string> out;
        for (const auto& t : w->listTracks)
            if (t && t->gameObject()->activeSelf()) out.push_back(t->text);
        return out;
    }

    // The whole screen: controller, picker, week panel, popup, toasts and adverts as scripted.
    ModeSelectController* BuildScreen(AdOutcome rewarded = AdOutcome::Completed) {
        // The advert outcome is scripted before the AdsManager exists, so no advert can be
        // requested under other settings.
        testing_support::UseQuickAdverts(rewarded);
        GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        // The popup and the week panel both go under this canvas, so it is made first.
        GameObject* canvasGo = testing_support::PlaceToastCanvas();
        Instantiate(Resources::LoadPrefab(content::PopupPrefabs::kCommonPopup), canvasGo->transform());
        auto* screenGo = GameObject::Create("ModeSelect");
        auto* screen = screenGo->AddComponent<ModeSelectController>();
        // A short loading delay, well inside the one or two seconds the tests wait for a scene.
        screen->delayLoadingTime = 0.1f;
        week = BuildWeekSelect(canvasGo);
        // The panel and picker are assigned before the first frame is stepped, so the controller
        // has both when it starts. The panel itself stays hidden until a test opens a sub-screen.
        screen->weekSelect = week;
        screen->selectMode = week->selectMode;
        StepSeconds(0.5);
        return screen;
    }
    static std::string LastToast() { return testing_support::LastToast(); }
    static int DesignEvents(const std::string& name) { return testing_support::DesignEvents(name); }

    // Made anew by Prepare; the tests change its week and mode directly to set up a situation.
    LevelController* level = nullptr;
    // Set by BuildScreen only. Tests that open the selector alone use the pointer returned to
    // them, and this one stays null there.
    WeekSelect* week = nullptr;
    // Loads of the game scene, kept apart from the other scenes so that a test can ask for exactly
    // one or none.
    int gameLoads = 0;
    // Names of the other loaded scenes, run together in the order they were loaded.
    std::string scenesLoaded;
};

}  // namespace

// Walks from week 1 through the whole cycle of three: 1 to 2, on to 0, back to 2, then straight to
// 1. The title is the singer's name in capitals, so "Bram" is shown as "BRAM".
TEST_F(StoryModeSelectTest, TheSelectorOpensOnTheHighestUnlockedWeekAndFillsItsItem) {
    Progress(1);
    WeekSelect* w = OpenWeekSelect();
    EXPECT_EQ(level->currentWeek, 1);
    EXPECT_EQ(w->currentWeek->text, "BRAM");
    EXPECT_EQ(Tracks(w), (std::vector<std::string>{"Bolt", "Brass"}));
    EXPECT_TRUE(w->gStartGame->activeSelf());
    EXPECT_FALSE(w->gLockWeek->activeSelf());
    // The list has one entry for each week, yet two entries can point at the same item. The size
    // is asserted first because the next lines index into it.
    ASSERT_EQ(w->weekItems.size(), 3u);
    EXPECT_NE(w->weekItems[1].get(), w->weekItems[0].get()) << "week 1 has a template of its own";
    EXPECT_EQ(w->weekItems[2].get(), w->weekItems[0].get()) << "week 2 shares the first item";

    w->NextWeek();
    EXPECT_EQ(level->currentWeek, 2);
    EXPECT_EQ(w->currentWeek->text, "CLEO");
    EXPECT_EQ(Tracks(w), (std::vector<std::string>{"Coda"})) << "the shared item refilled";
    EXPECT_TRUE(w->gLockWeek->activeSelf()) << "week 2 is beyond the progress";
    EXPECT_FALSE(w->gStartGame->activeSelf());
    w->NextWeek();
    EXPECT_EQ(level->currentWeek, 0) << "wraps to the first week";
    w->PrevWeek();
    EXPECT_EQ(level->currentWeek, 2) << "and back to the last";
    w->SelectWeek(1);
    EXPECT_EQ(level->currentWeek, 1);
}

TEST_F(StoryModeSelectTest, WeeksPastTheLastLocalOneShowTheirCrossPromotionBanners) {
    game::BannerAds::listWeekBanner = {game::BannerData{"Android", "w", "https://example.com/a", "", "", "Try Aster", "Aster"},
                                       game::BannerData{"Android", "w", "https://example.com/b", "", "", "Try Birch", "Birch"}};
    // Opening on the last local week puts the first banner one step away, so the table below can
    // begin with it.
    Progress(2);
    WeekSelect* w = BuildWeekSelect();
    auto* bannerGo = GameObject::Create("WeekBanner", w->gameObject()->transform());
    auto* banner = bannerGo->AddComponent<game::BannerAds>();
    // Keeps the banner list set above as the source, with no server load in between.
    banner->isLoadFromServer = false;
    banner->text = GameObject::Create("Text", bannerGo->transform())->AddComponent<Text>();
    // Starts hidden, so a visible banner can only come from the selector having turned it on.
    bannerGo->SetActive(false);
    w->bannerAds = banner;
    w->gameObject()->SetActive(true);
    Step(6);
    ASSERT_EQ(level->GetMaxWeekLocal(), 2);
    // Two banners follow local weeks 0 to 2 and take numbers 3 and 4, which makes 4 the highest
    // week.
    ASSERT_EQ(level->GetMaxWeek(), 4);
    struct Row {
        const char* title;
        int week;
        bool banner;
        const char* url;
    };
    const Row rows[] = {{"ASTER", 3, true, "https://example.com/a"}, {"BIRCH", 4, true, "https://example.com/b"},
                          {"ARIA", 0, false, ""}};
    // The rows form one continuous walk: each NextWeek starts from the week the row before
    // reached, so their order matters. From 2 it goes to 3, to 4, then wraps to 0, where the
    // banner is hidden again.
    for (const Row& s : rows) {
        SCOPED_TRACE(s.title);
        w->NextWeek();
        EXPECT_EQ(level->currentWeek, s.week);
        EXPECT_EQ(w->currentWeek->text, s.title);
        EXPECT_EQ(bannerGo->activeSelf(), s.banner);
        // Week 0 has no banner, so its empty address is only a filler and is not compared.
        if (s.banner) {
            EXPECT_EQ(banner->url, s.url);
        }
    }
    w->PrevWeek();
    EXPECT_EQ(level->currentWeek, 4) << "back to the last banner week";
}

TEST_F(StoryModeSelectTest, TheSingerDancesToOneBeatHoweverOftenItsWeekIsShown) {
    WeekSelect* w = OpenWeekSelect();
    // Each pass leaves week 0 and shows it again. If every showing added another subscription, the
    // singer would hear one beat several times.
    for (int i = 0; i < 3; ++i) {
        w->NextWeek();
        w->PrevWeek();
    }
    // Selecting the week already on show is a separate way to subscribe twice.
    w->SelectWeek(0);
    auto* dancer = w->weekItems[0]->character->GetComponent<Dancer>();
    // Compared as a difference, since the tick may already have sent beats while frames were
    // stepped.
    const int before = dancer->beats;
    // The beat is raised by hand, so exactly one goes out; a singer subscribed four times would
    // count four.
    w->bPMTick->onTick.Invoke(120);
    EXPECT_EQ(dancer->beats - before, 1);
}

TEST_F(StoryModeSelectTest, HardStaysLockedPerWeekUntilAnAdvertOrAClearUnlocksIt) {
    WeekSelect* w = OpenWeekSelect();
    EXPECT_FALSE(w->selectMode->hardModeUnlocked);
    EXPECT_TRUE(static_cast<bool>(w->selectMode->onClickCurrentMode)) << "a tap on HARD offers the advert";
    // Stored for one mode and one week. The picker takes it up when UpdateWeek runs, hence the
    // call that follows.
    LevelController::SetWeekUnlockHardMode(GameMode::StoryMode, 0);
    w->UpdateWeek();
    EXPECT_TRUE(w->selectMode->hardModeUnlocked);
    EXPECT_FALSE(static_cast<bool>(w->selectMode->onClickCurrentMode)) << "an unlocked HARD cycles instead";
    // Only the mode changes here: the unlock just stored belongs to StoryMode and must not open
    // HARD in the other story.
    level->SetGameMode(GameMode::StoryModeNoteUp);
    w->UpdateWeek();
    EXPECT_FALSE(w->selectMode->hardModeUnlocked) << "the note-up story keeps its own unlocks";
}

TEST_F(StoryModeSelectTest, TheStripShowsProgressWithoutDividingByZero) {
    struct Case {
        int maxWeekSongs;  // weeks in the catalogue
        int progress;
        float expected;
    };
    // The catalogue's last week index is 2, so week 1 gives 1 / 2 = 0.5. Week 7 would give 3.5 and
    // week -1 would give -0.5; both are held to the range 0 to 1.
    EXPECT_FLOAT_EQ(WeekProgressionUI::Progress(1), 0.5f);
    EXPECT_FLOAT_EQ(WeekProgressionUI::Progress(7), 1.0f) << "past the last week it stays full";
    EXPECT_FLOAT_EQ(WeekProgressionUI::Progress(-1), 0.0f);
    // With a single week the last index is 0, and a plain division would be 0 / 0, which is NaN in
    // floating point.
    level->songData = SongData::Parse(R"({"listSong": [{"id": "x", "week": 0}]})", "one week");
    // The new catalogue replaces the one the controller was made with, so its song lists are
    // prepared again before progress is asked for.
    level->PrepareListSong();
    level->UpdateListSong();
    const float p = WeekProgressionUI::Progress(0);
    EXPECT_FALSE(std::isnan(p));
    EXPECT_FLOAT_EQ(p, 1.0f) << "one week only: full";

    // No WeekSelect exists in this test, so the strip has nothing to pass the choice to; the test
    // passes if the call returns.
    auto* strip = GameObject::Create("Strip")->AddComponent<WeekProgressionUI>();
    Step();
    strip->SelectWeekFromStrip(0);  // no week selector: nothing happens
}

TEST_F(StoryModeSelectTest, GuardedEntriesLoadOnceAndUnguardedOnesAlways) {
    ModeSelectController* screen = BuildScreen();
    screen->selectMode->currentDifficultMode = Difficulty::easy;
    // The first tap sets isStarting, and the second entry is refused because of it before it logs
    // anything, which is why the TwoJondal event stays at 0.
    screen->OnClickFreePlay();
    screen->OnClickFreePlayTwoJondal();  // a second fast tap
    EXPECT_TRUE(screen->isStarting);
    // Entering a mode copies the picker's difficulty to the level controller, where the next scene
    // finds it.
    EXPECT_EQ(level->gameDifficultMode, Difficulty::easy);
    EXPECT_EQ(DesignEvents("INavigationMenu:click:FreePlay"), 1);
    EXPECT_EQ(DesignEvents("INavigationMenu:click:TwoJondal"), 0);
    screen->OnClickStoryMode();
    EXPECT_EQ(DesignEvents("INavigationMenu:click:StoryMode"), 1) << "unguarded entries still react";
    StepSeconds(2.0);
    // An exact match: a second load, or a load of Home or Challenge, would make the string longer.
    EXPECT_EQ(scenesLoaded, "LevelSelect2");
}

TEST_F(StoryModeSelectTest, TheChallengeEntryOpensTheRoadMap) {
    ModeSelectController* screen = BuildScreen();
    screen->OnChallengeMenuClicked();
    StepSeconds(2.0);
    EXPECT_EQ(scenesLoaded, "Challenge");
}

TEST_F(StoryModeSelectTest, StorySubScreensSetTheModeAndAreReopenedOnReturn) {
    ModeSelectController* screen = BuildScreen();
    EXPECT_FALSE(week->gameObject()->activeSelf());
    // One click does four things: it sets the mode, sets the event id, shows the week panel and
    // saves the sub-screen's name for the next visit.
    screen->OnClickStoryModeNoteUp();
    EXPECT_EQ(level->gameMode, GameMode::StoryModeNoteUp);
    EXPECT_EQ(level->eventId, "note-up");
    EXPECT_TRUE(week->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetString(SceneController::SubScreenKey()), "StoryModeNoteUp");

    // Coming back to the scene opens the saved sub-screen with its mode.
    auto* again = GameObject::Create("Again")->AddComponent<ModeSelectController>();
    // Set after the second controller is created but before its first frame, so the note-up mode
    // found below can only come from the reopened sub-screen.
    level->SetGameMode(GameMode::FreePlay);
    Step();
    EXPECT_EQ(again->currentSubScreen, "StoryModeNoteUp");
    EXPECT_EQ(level->gameMode, GameMode::StoryModeNoteUp);
}

TEST_F(StoryModeSelectTest, StartingAWeekPlaysItsFirstSongAndALockedWeekDoesNothing) {
    Progress(1);
    ModeSelectController* screen = BuildScreen();
    screen->OnClickStoryMode();
    Step(6);
    // Written past the selector, so it is the start entry's own lock check that is tested and not
    // a hidden button. With progress 1, weeks 0 and 1 are open and 2 is not.
    level->currentWeek = 2;  // locked
    screen->OnClickStartStoryMode();
    // The refusal must leave the guard free, or the valid start that follows would be ignored.
    EXPECT_FALSE(screen->isStarting);
    level->currentWeek = 1;
    screen->OnClickStartStoryMode();
    EXPECT_TRUE(screen->isStarting);
    StepSeconds(1.0);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(level->gameMode, GameMode::StoryMode);
    // Week 1 holds b1 and b2 in catalogue order; the story begins with b1.
    EXPECT_EQ(level->GetCurrentSong()->id, "b1");
}

TEST_F(StoryModeSelectTest, TheWarningsPlayButtonPlaysNormalFromThePickerItself) {
    ModeSelectController* screen = BuildScreen();
    screen->OnClickStoryMode();
    Step(6);
    // Week 0 has no HARD unlock stored, so starting it on HARD brings up the warning in place of
    // the song.
    screen->selectMode->currentDifficultMode = Difficulty::hard;
    screen->OnClickStartStoryMode();
    CommonPopup* popup = CommonPopup::ins.get();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_EQ(popup->titleText->text, "Warning");
    // While the warning is open nothing is starting; a guard already taken would block the popup's
    // own play button.
    EXPECT_FALSE(screen->isStarting);
    popup->OnClickButton2();
    // The button moves the picker to NORMAL and then starts from it, so the picker and the level
    // controller agree. Changing only the controller would leave HARD on the screen.
    EXPECT_EQ(screen->selectMode->currentDifficultMode, Difficulty::normal);
    StepSeconds(1.0);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(level->gameDifficultMode, Difficulty::normal);
}

TEST_F(StoryModeSelectTest, ASkippedTryWeekAdvertGivesTheScreenBack) {
    ModeSelectController* screen = BuildScreen(AdOutcome::Skipped);
    screen->OnClickStoryMode();
    Step(6);
    level->currentWeek = 2;  // a locked week, tried
    screen->OnClickTryWeekWithAds();
    StepSeconds(2.0);
    // The skip is told to the player, and what the attempt had begun is undone: the checks below
    // cover the scene, the guard and the overlay.
    EXPECT_EQ(LastToast(), ModeSelectController::kSkipToast);
    EXPECT_EQ(gameLoads, 0) << "the held game scene was dropped";
    EXPECT_FALSE(screen->isStarting);
    EXPECT_FALSE(SceneLoading::instance && SceneLoading::instance->IsShown()) << "the overlay ended";

    // Another try, this time watched to the end.
    AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, AdOutcome::Completed);
    // This second try is accepted only because the skipped one released the guard.
    screen->OnClickTryWeekWithAds();
    StepSeconds(2.0);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_TRUE(level->isTryWeek);
    // One event after two tries: the skipped advert logs none. The name ends in the number of the
    // week tried.
    EXPECT_EQ(DesignEvents("WeekSelect:TryWeek:2"), 1);
}

TEST_F(StoryModeSelectTest, AModeThisBuildDoesNotHaveShowsAToastAndKeepsTheScreen) {
    ModeSelectController* screen = BuildScreen();
    // A build without the ball-hop list: of the scenes only the free-play list's stand-in is left.
    SceneManager::ClearRegistry();
    SceneManager::ReplaceScene("LevelSelect2", [this] { scenesLoaded += "LevelSelect2"; });
    // Makes sure the mode's scene is really absent; otherwise the toast would prove nothing.
    ASSERT_FALSE(SceneManager::HasScene(SceneController::SCENE_LEVEL_SELECT_PEBBLON));
    screen->OnClickFreePlayPebblon();
    Step();
    EXPECT_EQ(LastToast(), ModeSelectController::kComingSoonToast);
    EXPECT_FALSE(screen->isStarting) << "the other entries still work";
    // Free play still loads its list, which shows that the refused entry did not leave the screen
    // locked.
    screen->OnClickFreePlay();
    StepSeconds(2.0);
    EXPECT_EQ(scenesLoaded, "LevelSelect2");
}
