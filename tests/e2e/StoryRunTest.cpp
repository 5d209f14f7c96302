// Story mode as a player goes through it, headless: mode select, the story panel on the highest
// unlocked week, Start, every song of the week played perfectly one after the other from the
// result screen's Next, the week clear, and home back to mode select on the story panel. Also a
// try week whose advert is skipped, after which the screen works again. Taps are aimed at the
// buttons the scenes built.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "content/prefabs/HudPrefabs.h"
#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "core/StoreProvider.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/RectTransform.h"
#include "match/GameController.h"
#include "menus/ModeSelectController.h"
#include "menus/Toast.h"
#include "menus/ToastManager.h"
#include "menus/WeekSelect.h"
#include "platform/ads/AdSimulation.h"
#include "presentation/QuavGameResult.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::SceneController;

// Drives the menus by tapping named objects, with helpers that open mode select, dig out nested
// objects and collect recent log lines for failure messages.
class StoryRunTest : public testing_support::MenuRunTest {
protected:
    // Waits for the controller to exist and then gives the screen ten more frames before a test
    // taps it. A failed ASSERT here returns from this helper only, so the calling test carries on
    // to its own checks.
    void OpenModeSelect(const std::string& ads = testing_support::kQuickAdverts) {
        OpenScene(SceneController::SCENE_MODE_SELECT, ads);
        ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<game::ModeSelectController>() != nullptr; }, 60));
        Step(10);
    }
    // Searches depth first and returns the first match. A child's own name is tested before its
    // subtree, and that subtree before the next sibling. The root itself is never matched, and a
    // null root gives null.
    static engine::GameObject* Descendant(engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        for (engine::Transform* child : root->transform()->children()) {
            if (child->gameObject()->name == name) return child->gameObject();
            if (engine::GameObject* found = Descendant(child->gameObject(), name)) return found;
        }
        return nullptr;
    }
    // Null until the result scene's controller and its panel object both exist, so callers check
    // it before use.
    static game::QuavGameResult* ResultPanel() {
        auto* scene = game::GameResultSceneController::ins.get();
        return scene && scene->gGameResult ? scene->gGameResult->GetComponentInChildren<game::QuavGameResult>(true)
                                           : nullptr;
    }
    std::string Tail() const {
        std::string out;
        auto entries = logs->Entries();
        // Starts at the 25th entry from the end: with 40 entries it runs from 15 to 39. The size
        // test comes first because the subtraction is unsigned, and 10 - 25 would wrap to a huge
        // index and print nothing.
        for (size_t i = entries.size() > 25 ? entries.size() - 25 : 0; i < entries.size(); ++i) out += entries[i].text + "\n";
        return out;
    }
};

TEST_F(StoryRunTest, AWeekPlayedSongBySongEndsOnTheWeekClearAndHomeReopensTheStoryPanel) {
    OpenModeSelect();
    Tap(Named("StoryMode"));
    Step(20);
    game::LevelController* level = game::LevelController::ins.get();
    ASSERT_NE(game::WeekSelect::ins.get(), nullptr);
    EXPECT_TRUE(game::WeekSelect::ins->gameObject()->activeInHierarchy());
    EXPECT_EQ(level->currentWeek, 0) << "a fresh player stands on the first week";
    const auto week = level->GetWeekSong(0);
    // Two songs are the least that make Next lead from one song to another before it leads to the
    // week clear.
    ASSERT_GE(week.size(), 2u);

    Tap(Named("WeekSelect/StartGame/Start"));
    // Each pass starts with a song already on its way, from Start the first time and from the
    // previous pass's Next after that. The last Next has no song to follow it and brings up the
    // week clear instead.
    for (size_t i = 0; i < week.size(); ++i) {
        SCOPED_TRACE(week[i]->id);
        // Between songs an interstitial may show for a moment of real time.
        ASSERT_TRUE(StepUntilPlayingWall()) << ActiveScene() << " " << Tail();
        EXPECT_EQ(level->gameMode, game::GameMode::StoryMode);
        // Checks the order as well as the set: song i of the match must be song i of the week
        // list.
        EXPECT_EQ(Match()->songID, week[i]->id);
        PlayPerfectly();
        game::QuavGameResult* result = ResultPanel();
        ASSERT_NE(result, nullptr);
        // btnNext is tested for null before its state is read, and the wait is needed because the
        // button is not expected to be active as soon as the song ends.
        ASSERT_TRUE(StepUntil([&] { return result->btnNext && result->btnNext->activeInHierarchy(); }, 60 * 10));
        Step(120);  // the result lines are revealed one after the other
        Tap(result->btnNext.get());
    }
    auto* scene = game::GameResultSceneController::ins.get();
    ASSERT_TRUE(scene && scene->gWeekClear);
    ASSERT_TRUE(StepUntil([&] { return scene->gWeekClear->activeInHierarchy(); }, 60 * 5)) << "the week clear shows";

    // Home from the next week's first result goes back to mode select, on the story panel.
    engine::GameObject* next = Descendant(scene->gWeekClear.get(), content::HudPrefabs::kWeekClearButton);
    ASSERT_NE(next, nullptr);
    Step(60);
    Tap(next);
    // The week clear button leads straight into a song, so the game scene is awaited here, not
    // mode select.
    ASSERT_TRUE(StepUntilWall([] { return ActiveScene() == SceneController::SCENE_GAME; }, 20.0));
    // Weeks count from 0, so finishing week 0 must bring the unlocked week to at least 1.
    EXPECT_GE(game::LevelController::GetCurrentWeekUnlock(), 1) << "the next week is open";
    ASSERT_TRUE(StepUntilPlayingWall());
    // The next week's first song plays; leave it from the pause panel.
    Tap(engine::GameObject::Find("Pause"));
    engine::GameObject* panel = engine::GameObject::Find("PausePanel");
    ASSERT_NE(panel, nullptr);
    // The path is relative to the pause panel, with the button directly under its card. Renaming
    // or moving either makes Find miss it.
    Tap(panel->transform()->Find("Card/" + std::string(content::HudPrefabs::kHomeButton))->gameObject());
    ASSERT_TRUE(StepUntilWall([] { return engine::FindObjectOfType<game::ModeSelectController>() != nullptr; }, 20.0));
    Step(20);
    // Looked up again because mode select has been left and reopened since the start of the test.
    // The sub-screen shows that it remembers the player came from a story song.
    auto* modeSelect = engine::FindObjectOfType<game::ModeSelectController>();
    EXPECT_EQ(modeSelect->currentSubScreen, game::ModeSelectController::SUBSCENE_STORY_MODE);
    ASSERT_TRUE(game::WeekSelect::ins);
    EXPECT_TRUE(game::WeekSelect::ins->gameObject()->activeInHierarchy());
}

TEST_F(StoryRunTest, ASkippedTryWeekAdvertLeavesTheScreenWorking) {
    OpenModeSelect();
    // The outcome has to be scripted before TryWeek is tapped, as that tap is what asks for the
    // rewarded advert.
    platform::AdSimulation::Script(platform::AdNetwork::Primary, platform::AdFormat::Rewarded,
                                   platform::AdOutcome::Skipped);
    Tap(Named("StoryMode"));
    Step(20);
    Tap(Named("WeekSelect/NextWeek"));
    game::LevelController* level = game::LevelController::ins.get();
    ASSERT_EQ(level->currentWeek, 1);
    EXPECT_TRUE(Named("WeekSelect/Locked")->activeInHierarchy()) << "week 1 is locked for a fresh player";
    Tap(Named("WeekSelect/Locked/TryWeek"));
    // The toast is compared word for word, so any change to its text must be made here too.
    ASSERT_TRUE(StepUntilWall([&] { return LastToast() == "You skip ads! Finish ads to unlock character!"; }, 10.0));
    Step(60);
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_MODE_SELECT);
    // The flag must be down again after the skipped advert. The PrevWeek tap below then shows the
    // effect, with currentWeek going from 1 back to 0.
    EXPECT_FALSE(engine::FindObjectOfType<game::ModeSelectController>()->isStarting);
    Tap(Named("WeekSelect/PrevWeek"));
    EXPECT_EQ(level->currentWeek, 0) << "the screen answers taps again";
}

}  // namespace

namespace {

TEST_F(StoryRunTest, EscapeAsksWhetherToQuitAndNoHidesTheQuestion) {
    OpenModeSelect();
    engine::GameObject* question = Named("ExitGame/Popup");
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->activeSelf());
    engine::TouchScript::Event e;
    // The key is scheduled for the next frame, because the current one has already been counted.
    // The three steps below pass over it and leave time for the popup to open.
    e.frame = engine::Time::frameCount + 1;
    e.phase = engine::RawInputEvent::Kind::KeyDown;
    e.key = engine::KeyCode::Escape;
    e.press = true;
    taps->Add(e);
    Step(3);
    ASSERT_TRUE(question->activeSelf());
    Tap(Named("ExitGame/Popup/No"));
    EXPECT_FALSE(question->activeSelf());
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_MODE_SELECT);
}

TEST_F(StoryRunTest, ALockedEntryFromACachedRemoteWeekIsGreyAndATapNamesTheWeek) {
    // The order matters: restart first, then store the values, then open mode select, so that the
    // screen finds them when it sets up its entries.
    Restart();
    // The remote value of an earlier run, cached under its key, and a player two weeks in.
    engine::PlayerPrefs::SetString("TJMUW", "3");
    // With 3 cached above and 2 unlocked here, the two-player entry is still one week short and
    // stays locked, while Challenge is already open.
    game::StoreProvider::instance.PlayerProfileStore().SetCurrentWeekUnlock(2);
    OpenModeSelect();
    engine::GameObject* twoPlayers = Named("TwoPlayer");
    ASSERT_NE(twoPlayers, nullptr);
    EXPECT_TRUE(twoPlayers->transform()->Find("Lock")->gameObject()->activeSelf());
    // The exact comparison holds because 0.5 and 1 have exact float values. A grey such as 0.6
    // could differ by rounding if it were computed.
    EXPECT_EQ(twoPlayers->GetComponent<engine::Button>()->colors.normalColor, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Two different states are told apart: free play has no Lock child at all, while Challenge has
    // one that is switched off.
    EXPECT_FALSE(Named("FreePlay")->transform()->Find("Lock")) << "free play has no locker";
    EXPECT_FALSE(Named("Challenge")->transform()->Find("Lock")->gameObject()->activeSelf()) << "week 0 is passed";

    // A locked entry still takes the tap, but it answers with the warning and leaves the scene as
    // it is.
    Tap(twoPlayers);
    engine::GameObject* warning = Named("ModeWarning");
    ASSERT_TRUE(warning && warning->activeSelf());
    // The text is compared raw, colour tag and line breaks included, and the adjacent literals
    // join into one string.
    EXPECT_EQ(warning->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text,
              "Clear Summit Crew in STORY MODE to unlock.\n----------------\n<color=#1AA200>2 Player vs offline in "
              "single screen.</color>");
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_MODE_SELECT);
}

}  // namespace
