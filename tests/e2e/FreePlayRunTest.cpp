// The free-play list as a player uses it, headless: a tap on a row's Play starts the song, which
// the perfect player wins; the pause panel's home comes back to the list; adverts unlock a locked
// song one at a time; HARD asks first. Taps are aimed at the buttons the scene built, at the
// positions a person would touch.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <iterator>
#include <memory>
#include <string>

#include "content/prefabs/HudPrefabs.h"
#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "match/GameController.h"
#include "menus/CommonPopup.h"
#include "menus/ListSongController.h"
#include "menus/SceneLoading.h"
#include "menus/SongUI.h"
#include "menus/Toast.h"
#include "menus/ToastManager.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::GameState;
using game::SceneController;

using testing_support::kQuickAdverts;

// Works on the rows as objects of the scene: a row is found by its song's id, its parts by their
// path below it. A row out of view may have no object at all, which is why RowOf and
// FirstLockedRow scroll the list before they look. Every row pointer belongs to the list that was
// open when it was found, and is not to be used after the next OpenList.
class FreePlayRunTest : public testing_support::MenuRunTest {
protected:
    // Opens the free-play list with adverts that close by themselves.
    void OpenList(const std::string& ads = R"({"autoClose": true, "interstitialSeconds": 1, "rewardedSeconds": 1})") {
        OpenScene(SceneController::SCENE_LEVEL_SELECT, ads);
        // The rows appear some frames after the scene opens. This song's row stands for all of
        // them, so it has to be in view without scrolling; the 30 further frames let the list
        // settle before a tap.
        ASSERT_TRUE(StepUntil([] { return Row("demo-sunrise") != nullptr; }, 120)) << "the list shows its rows";
        Step(30);
    }
    // The row of the list that shows the song, none when it is not in view.
    static game::SongUI* Row(const std::string& songId) {
        // A row object that carries the id but is inactive is passed over, as a tap could not
        // reach it.
        for (game::SongUI* row : engine::FindObjectsOfType<game::SongUI>())
            if (row->songID == songId && row->gameObject()->activeInHierarchy()) return row;
        return nullptr;
    }
    static engine::GameObject* Part(game::SongUI* row, const char* path) {
        // A missing row or an unknown path both give null, so a lookup can be chained onto Row
        // without a check between.
        engine::Transform* t = row ? row->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // The row of the song, scrolled into view.
    game::SongUI* RowOf(const std::string& id) {
        auto* list = engine::FindObjectOfType<game::ListSongController>();
        if (!list) return nullptr;
        // The position in listSongs is also the scroller's data index. After the jump two frames
        // are stepped, so that the row's object is there when Row searches for it; an id that is
        // not listed gives null.
        for (size_t i = 0; i < list->listSongs.size(); ++i)
            if (list->listSongs[i]->id == id) {
                list->scroller->JumpToDataIndex(static_cast<int>(i));
                Step(2);
                return Row(id);
            }
        return nullptr;
    }
    // The row of the first song the list shows locked, scrolled into view.
    game::SongUI* FirstLockedRow() {
        auto* list = engine::FindObjectOfType<game::ListSongController>();
        if (!list) return nullptr;
        for (size_t i = 0; i < list->listSongs.size(); ++i) {
            const auto& song = list->listSongs[i];
            // Three kinds of song are passed over: those whose own data says unlocked, online
            // ones, and those the player's saved state has unlocked. What is left offers the
            // adverts.
            if (song->unlock() || song->IsOnline() || game::GameStatic::isSongUnlock(song->id)) continue;
            list->scroller->JumpToDataIndex(static_cast<int>(i));
            Step(2);
            return Row(song->id);
        }
        return nullptr;
    }
    bool AnalyticsHas(const std::string& text) const {
        // The file is read anew on each call, so events written since the last call are seen. A
        // file that does not exist reads as empty text and gives false.
        std::ifstream in(dataDir / "analytics.jsonl");
        // The extra parentheses round the first argument keep this line from being parsed as the
        // declaration of a function.
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.find(text) != std::string::npos;
    }
};

TEST_F(FreePlayRunTest, APlayTapStartsTheSongThePerfectPlayerWinsIt) {
    OpenList();
    Tap(Part(Row("demo-sunrise"), "UnlockGroup/Play"));
    ASSERT_TRUE(StepUntilPlaying());
    engine::Ref<game::GameController> match = Match();
    EXPECT_EQ(match->songID, "demo-sunrise");
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::FreePlay);
    EXPECT_TRUE(AnalyticsHas("FreePlay:PlaySong:demo-sunrise"));

    // The touches are worked out from the running match, so this comes after the wait for play,
    // and the feed is given the same match to follow.
    const auto script = testing_support::PerfectScript::FromMatch(*match);
    engine::Input::AddSource(script.Feed(match));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == SceneController::SCENE_GAME_RESULT; }, 60 * 120));
    Step(2);
    EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::WIN);
    // A win alone could also be had with weaker ratings; the count has to equal the number of
    // notes in the script, so each of them was rated perfect.
    EXPECT_EQ(game::DataTransaction::Instance()->matchRecorder->PerfectCount, static_cast<int>(script.notes().size()));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(FreePlayRunTest, ThePausePanelsHomeComesBackToTheList) {
    OpenList();
    Tap(Part(Row("demo-nightdrive"), "UnlockGroup/Play"));
    ASSERT_TRUE(StepUntilPlaying());
    // Lets the song run for a while, so that the pause comes in the middle of play and not on its
    // first frame.
    Step(60);
    Tap(engine::GameObject::Find("Pause"));
    ASSERT_EQ(Match()->gameState, GameState::PAUSE);
    engine::GameObject* panel = engine::GameObject::Find("PausePanel");
    ASSERT_NE(panel, nullptr);
    Tap(panel->transform()->Find("Card/" + std::string(content::HudPrefabs::kHomeButton))->gameObject());
    // The scene's name changes before its rows are built, so the wait asks for a row as well; only
    // then is the list usable again.
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == SceneController::SCENE_LEVEL_SELECT && Row("demo-sunrise"); },
                          60 * 20));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(FreePlayRunTest, ThreeAdvertsUnlockALockedSongPlayingItOnceEach) {
    std::string id;
    // Each round opens the list again, because the advert also starts the song and so leaves the
    // list. The first round picks the song and the later ones return to it by id, so all three
    // adverts count for the same song.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        OpenList(kQuickAdverts);
        game::SongUI* row = id.empty() ? FirstLockedRow() : RowOf(id);
        ASSERT_NE(row, nullptr) << "the catalogue has songs locked behind adverts";
        id = row->songID;
        // The label shows the adverts still to watch: x3 in round 1, x2 in round 2, x1 in round 3.
        EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(4 - round));
        Tap(Part(row, "WatchAds"));
        // The advert plays and closes by itself; each one also plays the song once.
        ASSERT_TRUE(StepUntilWall([&] { return game::GameStatic::getNumberAdsOfSong(id) == round; }, 10.0));
        if (round == 3) {
            EXPECT_TRUE(game::GameStatic::isSongUnlock(id));
            EXPECT_EQ(LastToast(), "Unlock song success!");
        } else {
            EXPECT_FALSE(game::GameStatic::isSongUnlock(id));
            // One fewer than at the start of the round: round 1 went in with x3 and has to show x2
            // now.
            EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(3 - round));
        }
        ASSERT_TRUE(StepUntilPlaying());
        EXPECT_EQ(Match()->songID, id);
    }
}

TEST_F(FreePlayRunTest, NoAdvertLeavesTheRowAsItWas) {
    OpenList(R"({"enabled": false})");
    game::SongUI* row = FirstLockedRow();
    ASSERT_NE(row, nullptr) << "the catalogue has songs locked behind adverts";
    const std::string id = row->songID;
    Tap(Part(row, "WatchAds"));
    // Gives a wrongly started advert or song time to show itself before the checks that nothing
    // changed.
    Step(60);
    EXPECT_EQ(game::GameStatic::getNumberAdsOfSong(id), 0);
    // The full number of adverts is still asked for, the same label a song shows before its first
    // one.
    EXPECT_EQ(row->numAdsRemainText->text, "x3");
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_LEVEL_SELECT);
    EXPECT_TRUE(logs->Contains("No ads avaiable now"));
    EXPECT_EQ(LastToast(), "No ads! Please try again later!");
}

TEST_F(FreePlayRunTest, HardWithoutItsUnlockAsksAndPlayPlaysNormal) {
    OpenList();
    game::SongUI* row = Row("demo-sunrise");
    // The choice goes round in a circle: from normal, the first Next gives hard and the second
    // easy, and Previous then steps back to hard. Both directions are tried on the way to the
    // locked mode.
    Tap(Part(row, "UnlockGroup/SelectMode/Next"));
    Tap(Part(row, "UnlockGroup/SelectMode/Next"));
    ASSERT_EQ(row->selectMode->currentDifficultMode, game::Difficulty::easy) << "normal, hard, easy";
    Tap(Part(row, "UnlockGroup/SelectMode/Previous"));
    ASSERT_EQ(row->selectMode->currentDifficultMode, game::Difficulty::hard);
    EXPECT_TRUE(row->selectMode->iconLock->activeSelf());
    // With a locked mode chosen, Play brings up the question and does not start the song.
    Tap(Part(row, "UnlockGroup/Play"));
    game::CommonPopup* popup = game::CommonPopup::ins.get();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_EQ(popup->titleText->text, "Warning");
    // The popup exposes the label of its second button; the button that takes the tap is the
    // label's parent.
    Tap(popup->button2Text->transform()->parent()->gameObject());  // "Play"
    ASSERT_TRUE(StepUntilPlaying());
    // The row was left on hard, so normal here comes from the popup's answer.
    EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::Difficulty::normal);
}

}  // namespace

namespace {

// Adds typing into the search box, a view of the songs the list holds, and a temporary folder for
// a run on altered content.
class FreePlaySearchAndPackTest : public FreePlayRunTest {
protected:
    // Focuses the search box with a tap and types the text, as a keyboard would.
    void Type(const std::string& text) {
        auto* list = engine::FindObjectOfType<game::ListSongController>();
        ASSERT_TRUE(list && list->searchInputField);
        // The box comes after the tabs, past the right edge of the strip: scroll the strip there.
        auto* strip = list->searchInputField->GetComponentInParent<engine::ScrollRect>();
        ASSERT_NE(strip, nullptr);
        strip->SetHorizontalNormalizedPosition(1.0f);
        Step(2);
        Tap(list->searchInputField->gameObject());
        ASSERT_TRUE(list->searchInputField->isFocused()) << "the tap focuses the search box";
        engine::TouchScript::Event e;
        // The text is an event of the same script that carries the taps, stamped for the next
        // frame: typed at frame 100 it is due at 101, and the three steps below go past it. The
        // box must have the focus by then, hence the check above.
        e.frame = engine::Time::frameCount + 1;
        e.phase = engine::RawInputEvent::Kind::Text;
        e.text = text;
        taps->Add(e);
        Step(3);
    }
    static std::vector<std::string> Rows() {
        // Reads the list's data and not its row objects, so songs scrolled out of view are
        // included. Without a list the answer is empty too.
        std::vector<std::string> ids;
        if (auto* list = engine::FindObjectOfType<game::ListSongController>())
            for (const auto& s : list->listSongs) ids.push_back(s->id);
        return ids;
    }
    testing_support::TempFolder copy;
};

TEST_F(FreePlaySearchAndPackTest, TypedTextListsOnlyTheMatchingSongs) {
    OpenList();
    Type("night");
    EXPECT_EQ(Rows(), std::vector<std::string>{"demo-nightdrive"});
    auto* list = engine::FindObjectOfType<game::ListSongController>();
    EXPECT_FALSE(list->informText->gameObject()->activeSelf());

    OpenList();
    Type("zzz");
    EXPECT_TRUE(Rows().empty());
    // Opening the list again made a new controller; the pointer from the first search belongs to
    // the old one and must not be used here.
    list = engine::FindObjectOfType<game::ListSongController>();
    EXPECT_TRUE(list->informText->gameObject()->activeInHierarchy()) << "the inform text says nothing matched";
}

TEST_F(FreePlaySearchAndPackTest, ASongOutsideTheBuildFetchesItsPackAndStarts) {
    Restart();
    // Set after the restart and before the list opens, so the rows are built with the song's new
    // status.
    game::GameStatic::setSongStatus("demo-afterglow", 1);
    OpenList(kQuickAdverts);
    game::SongUI* row = RowOf("demo-afterglow");
    ASSERT_NE(row, nullptr);
    // Guards the premise of the test: a song that came with the build would start without fetching
    // a pack.
    ASSERT_FALSE(row->song->isIncludeInBuild);
    Tap(Part(row, "UnlockGroup/Play"));
    ASSERT_TRUE(StepUntil([] { return game::SceneLoading::instance && game::SceneLoading::instance->IsShown(); }, 30));
    bool sawStatus = false;
    ASSERT_TRUE(StepUntilWall([&] {
        // The status text is gone again once the song plays, so it is looked for on every step of
        // the wait and remembered. Searching backwards from position 0 is a test for a prefix, so
        // whatever follows the dots does not matter.
        if (auto* loading = game::SceneLoading::instance.get();
            loading && loading->loadingText && loading->loadingText->text.rfind("Downloading data...", 0) == 0)
            sawStatus = true;
        const game::GameController* m = Match();
        return m && m->gameState == game::GameState::PLAYING;
    }, 30.0));
    EXPECT_TRUE(sawStatus) << "the pack's status text showed on the overlay";
    EXPECT_EQ(Match()->songID, "demo-afterglow");
}

TEST_F(FreePlaySearchAndPackTest, AMissingPackToastsAndTheListStaysUsable) {
    namespace fs = std::filesystem;
    // The run gets its own copy of the resources, from which one pack is then deleted; the game's
    // content folder stays as it is. The folder must be set before the restart, which is when the
    // engine's configuration takes it up.
    fs::copy(engine::Engine::DefaultContentDir() / "resources", copy.path() / "resources", fs::copy_options::recursive);
    fs::remove_all(copy.path() / "resources/packs/week-summit");
    contentDir = copy.path();
    Restart();
    game::GameStatic::setSongStatus("demo-afterglow", 1);
    OpenList(kQuickAdverts);
    game::SongUI* row = RowOf("demo-afterglow");
    ASSERT_NE(row, nullptr);
    Tap(Part(row, "UnlockGroup/Play"));
    ASSERT_TRUE(StepUntilWall([&] { return LastToast() == "Load asset fail, please try again!"; }, 30.0));
    // Steps on after the toast, so that a late change of scene would be caught by the next check.
    Step(30);
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_LEVEL_SELECT);
    // Another song still starts from the same list.
    Tap(Part(RowOf("demo-sunrise"), "UnlockGroup/Play"));
    ASSERT_TRUE(StepUntilPlaying());
    EXPECT_EQ(Match()->songID, "demo-sunrise");
}

}  // namespace
