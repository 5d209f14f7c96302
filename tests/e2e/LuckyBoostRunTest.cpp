// Boosts, lucky stars and the week event as a player meets them, headless: the speed boost bought
// with an advert on the free-play list doubles the next song's note speed and is gone after the
// song; a lucky star (its chance forced by a record in the data folder) drops after the first
// miss, a tap on the tap line under it activates it, and the next PERFECT scores twice; the event
// lists its weeks, and Next after week 0 hands out its rewards.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/scenes/EventScene.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "menus/SongUI.h"
#include "platform/ads/AdSimulation.h"
#include "progression/EventController.h"
#include "progression/WeekEventItem.h"
#include "progression/lucky/LuckyItemManager.h"
#include "progression/lucky/LuckyStarItem.h"
#include "tests/e2e/MenuRunTest.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::SceneController;
using testing_support::kQuickAdverts;

// Plays boosts, stars and the event through the same taps as a player, and reads the results from
// the match, the modifiers, the preferences and the analytics file. OpenList has to come before
// PlaySunrise, which takes the song's row from the open list, and TapWorld needs a running match
// for its camera.
class LuckyBoostRunTest : public testing_support::MenuRunTest {
protected:
    void OpenList() {
        OpenScene(SceneController::SCENE_LEVEL_SELECT, kQuickAdverts);
        // Waits for the row itself, since PlaySunrise uses it without checking that it is there.
        ASSERT_TRUE(StepUntil([] { return Row("demo-sunrise") != nullptr; }, 120));
        Step(30);
    }
    static game::SongUI* Row(const std::string& songId) {
        for (game::SongUI* row : engine::FindObjectsOfType<game::SongUI>())
            if (row->songID == songId && row->gameObject()->activeInHierarchy()) return row;
        return nullptr;
    }
    void PlaySunrise() {
        engine::Transform* play = Row("demo-sunrise")->transform()->Find("UnlockGroup/Play");
        ASSERT_NE(play, nullptr);
        Tap(play->gameObject());
        ASSERT_TRUE(StepUntilPlayingWall());
    }
    std::string Analytics() const {
        // Read anew on each call, so the text holds what has been logged so far; it is empty when
        // there is no file yet.
        std::ifstream in(dataDir / "analytics.jsonl");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // A finger down on a world point, and up a frame later.
    void TapWorld(float x, float y) {
        engine::Camera* camera = Match()->mainCamera.get();
        // Input takes screen positions, so the point goes through the match's own camera first.
        const engine::Vector3 s = camera->WorldToScreenPoint({x, y, 0.0f});
        engine::RawInputEvent e;
        e.pointerId = 7;
        e.position = {s.x, s.y};
        e.kind = engine::RawInputEvent::Kind::PointerDown;
        engine::Input::Push(e);
        // The press gets a frame of its own before the release. Both carry the same pointer id,
        // which makes them one finger.
        Step();
        e.kind = engine::RawInputEvent::Kind::PointerUp;
        engine::Input::Push(e);
        Step();
    }
    static game::LuckyStarItem* StarOut() {
        // Star objects can exist without being out; only one that has started counts as dropped.
        for (game::LuckyStarItem* star : engine::FindObjectsOfType<game::LuckyStarItem>())
            if (star->started) return star;
        return nullptr;
    }
};

TEST_F(LuckyBoostRunTest, TheSpeedBoostDoublesTheNextSongsNoteSpeedAndIsGoneAfterIt) {
    OpenList();
    // Taken before the tap, because the boost is logged with the song that was current when it was
    // bought, not with the one played next.
    const std::string current = game::LevelController::ins->GetCurrentSong()->id;
    Tap(engine::GameObject::Find("BoostSpeedUp"));
    // Both conditions are needed: the boost may be on while the advert still covers the list, and
    // the next taps have to reach the list.
    ASSERT_TRUE(StepUntilWall([] { return game::GameModifiers::speedUp && !platform::AdSimulation::CurrentScreen(); },
                              10.0))
        << "the advert stand-in completes and closes";
    Step(60);
    EXPECT_TRUE(engine::GameObject::Find("BoostSpeedUp")->transform()->Find("InUse")->gameObject()->activeSelf());
    EXPECT_NE(Analytics().find("BoostItem:SpeedUp:" + current), std::string::npos);

    PlaySunrise();
    ASSERT_TRUE(Match());
    engine::Ref<game::GameController> match = Match();
    // The speed the match chose by itself with the boost on. Working it out again with the boost
    // off gives the plain speed to compare with: a plain 8 would have to have been 16.
    const float boosted = match->boxSpeed;
    game::GameModifiers::speedUp = false;
    match->resetSpeed();
    const float plain = match->boxSpeed;
    // The boost goes back on for the rest of the song. Left off, the check after the result would
    // pass without the game having cleared anything.
    game::GameModifiers::speedUp = true;
    match->resetSpeed();
    EXPECT_FLOAT_EQ(boosted, 2.0f * plain);
    EXPECT_FLOAT_EQ(match->boxSpeed, boosted);

    const auto script = testing_support::PerfectScript::FromMatch(*match);
    engine::Input::AddSource(script.Feed(match));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == SceneController::SCENE_GAME_RESULT; }, 60 * 120));
    EXPECT_FALSE(game::GameModifiers::speedUp) << "the boost lasts one song";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(LuckyBoostRunTest, AStarDropsAfterTheFirstMissAndOnceTappedTheNextPerfectScoresTwice) {
    OpenList();
    // Written before the song starts, so it is in place for the match. A probability of 100 at
    // each of the three hp levels takes chance out of the drop.
    std::ofstream(dataDir / "LuckyItems.json") << R"({"items": [{"type": 0, "numberItemMax": -1,
        "timeActivating": 60, "itemPrefab": "lucky/LuckyStar", "scoreBoostRate": 1,
        "probability_hp1": 100, "probability_hp2": 100, "probability_hp3": 100}]})";
    PlaySunrise();
    ASSERT_TRUE(Match());
    engine::Ref<game::GameController> match = Match();
    ASSERT_TRUE(StepUntil([&] { return match && match->missCount > 0; }, 60 * 30)) << "no touches: a note is missed";
    game::LuckyStarItem* star = StarOut();
    ASSERT_NE(star, nullptr) << "a star after the first miss";
    EXPECT_TRUE(logs->Contains("Lucky star out at"));
    // Checked with no step since the star was found, so it still stands exactly at the height it
    // starts from.
    EXPECT_EQ(star->transform()->position().y, star->defaultPosY);

    const float lineY = match->tTapArea->position().y;
    // The star may be destroyed while it falls. The reference then turns empty, where a plain
    // pointer would dangle.
    engine::Ref<game::LuckyStarItem> ref(star);
    // The wait ends when the star is gone, has stopped, or is less than one unit above the tap
    // line; the assertion after it lets only the last of these through.
    ASSERT_TRUE(StepUntil([&] { return !ref || !ref->started || ref->transform()->position().y < lineY + 1.0f; }, 600));
    ASSERT_TRUE(ref && ref->started) << "the star reaches the tap line";
    const int missesBefore = match->missCount;
    // The tap takes its x from the star and its y from the tap line, so it lands below the star
    // and not on it.
    TapWorld(ref->transform()->position().x, lineY);
    EXPECT_TRUE(ref->activated) << "the tap on the line under it activates it";
    // The record's scoreBoostRate of 1 comes on top of the normal score, which makes the factor 2.
    EXPECT_FLOAT_EQ(game::LuckyItemManager::ins->GetScoreBoost(), 2.0f);
    // Notes keep falling during the two frames of the tap, and nobody plays them, so one more miss
    // is allowed.
    EXPECT_LE(match->missCount, missesBefore + 1) << "the tap itself costs nothing";

    // The perfect player from here on. A note scores when it is let go, with the combo of then:
    // the first note that scores alone after a PERFECT press and nothing else gets twice the points.
    const auto script = testing_support::PerfectScript::FromMatch(*match);
    engine::Input::AddSource(script.Feed(match));
    auto ratings = [&] { return std::array<int, 4>{match->perfectCount, match->goodCount, match->coolCount, match->badCount}; };
    // The ratings as they stood at the last change of the score. The press raises the rating and
    // the release the score, often many frames apart, so comparing with the previous frame would
    // miss the pair.
    std::array<int, 4> sinceScore = ratings();
    bool checked = false;
    for (int frame = 0; frame < 60 * 20 && !checked && match; ++frame) {
        const int score = match->score;
        Step();
        // The kept ratings stay untouched while the score stands still. If a press takes the
        // perfect count from 4 to 5 and the score moves 15 frames later, the comparison is still 5
        // against 4.
        if (match->score == score) continue;
        const std::array<int, 4> now = ratings();
        const bool onePerfect = now[0] == sinceScore[0] + 1 && now[1] == sinceScore[1] && now[2] == sinceScore[2] &&
                                now[3] == sinceScore[3];
        // Moved forward even when the change is not usable, such as two notes scoring together;
        // otherwise no later note could be told apart.
        sinceScore = now;
        if (!onePerfect) continue;
        // The points without the star. With a combo of 7 and a difficulty value of 1 this is the
        // constant plus 8, and the score has to have risen by twice that sum. The combo is read
        // after the step, as the release has left it.
        const int unboosted = match->combo + game::GameController::SCORE_TOUCHED_PERFECT - 1 +
                              static_cast<int>(game::LevelController::ins->gameDifficultMode) + 1;
        EXPECT_EQ(match->score - score, 2 * unboosted);
        // Ends the loop and proves that a note was really compared; a run without a usable one
        // fails below.
        checked = true;
    }
    EXPECT_TRUE(checked) << "a PERFECT scored while the star was active";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(LuckyBoostRunTest, TheEventListsItsWeeksAndNextAfterWeekZeroHandsOutItsRewards) {
    OpenScene(SceneController::SCENE_MODE_SELECT, kQuickAdverts);
    Step(30);
    Tap(engine::GameObject::Find("Event"));
    ASSERT_TRUE(StepUntilWall([] { return game::EventController::current.get() != nullptr; }, 10.0))
        << "mode select's event entry opens the event";
    // The event's id is also the name of its scene, which is why the same constant opens it again
    // further down.
    EXPECT_EQ(ActiveScene(), content::EventScene::kDemoEventId);
    Step(5);
    // Names and difficulties are joined into one string, so a single comparison checks the number
    // of weeks, their order and their texts.
    std::string weeks;
    for (game::WeekEventItem* row : engine::FindObjectsOfType<game::WeekEventItem>())
        if (row->txtName && row->gameObject()->activeInHierarchy())
            weeks += row->txtName->text + "=" + row->txtHardMode->text + ";";
    EXPECT_EQ(weeks, "WARM UP=EASY;HARBOUR NIGHTS=NORMAL;NEON FINALE=HARD;");
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::EventMode);

    // Week 0 played through: the event's progress stands at week 1.
    game::LevelController::SetCurrentWeekUnlock(1);
    // Opened again so that a new controller starts from the progress just set; the next assertion
    // on currentWeek confirms it.
    OpenScene(content::EventScene::kDemoEventId, kQuickAdverts);
    ASSERT_TRUE(StepUntil([] { return game::EventController::current.get() != nullptr; }, 120));
    Step(5);
    game::EventController* events = game::EventController::current.get();
    ASSERT_EQ(game::LevelController::ins->currentWeek, 1);
    Tap(events->btnNext->gameObject());
    EXPECT_TRUE(events->gRewardReceive->gameObject()->activeSelf()) << "the reward panel shows";
    // The first flag marks week 0's reward as taken, and the other two are the unlocks it brings.
    // They are already stored while the panel still shows.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("event-summer-jam_reward_0"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UnlockCharacterMorvask"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NOTE-UnlockCharacterneon"), 1);
    // A second tap on the same button while the panel is up must not start the week.
    Tap(events->btnNext->gameObject());
    EXPECT_EQ(ActiveScene(), content::EventScene::kDemoEventId) << "Next waits while the panel shows";
    EXPECT_NE(Analytics().find("Event:event-summer-jam:receive_reward_week_0"), std::string::npos);
    // The lambda holds a reference of its own that turns empty when the old controller is
    // destroyed, which is how the reload is noticed. At 60 frames a second the limit is four
    // seconds, one more than the delay.
    ASSERT_TRUE(StepUntil([events = engine::Ref<game::EventController>(events)] { return !events; }, 60 * 4))
        << "the scene loads again after 3 s";
    ASSERT_TRUE(StepUntilWall(
        [] { return game::EventController::current.get() != nullptr && !platform::AdSimulation::CurrentScreen(); },
        10.0))
        << "back on the event, past the advert between scenes";
    Step(60);
    // The controller is taken from current again, because the one used before went away with the
    // reload.
    Tap(game::EventController::current->btnNext->gameObject());
    const bool entered = StepUntilWall([] { return ActiveScene() == SceneController::SCENE_GAME; }, 20.0);
    ASSERT_TRUE(entered) << "the rewards taken, Next plays week 1";
    // Week 1 is the second row of the list checked above, the one marked NORMAL.
    EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::Difficulty::normal);
    EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, "demo-lanterns");
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

}  // namespace
