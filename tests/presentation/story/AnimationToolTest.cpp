// Stage scripting by animation events: each operation reached by name with the argument kind the
// event carries, forwarded to a match with a stage; the swap, the damage ratio and the score's two
// forms; the guard outside a match and texts that do not read.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chart/Character.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/NoteMappingData.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "engine/render/Camera.h"
#include "presentation/PreGameOverController.h"
#include "presentation/scripting/AnimationTool.h"
#include "progression/ActionEvent.h"
#include "progression/GameActivity.h"
#include "progression/GameActivityCenter.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::AnimationTool;

// Fires stage operations by name, as animation events do, and checks their effect on a small match
// built by hand. SetUp joins the match, a stage with three characters, a health bar and a level
// controller, and Fire sends one operation with its argument to the tool. The kind of argument
// matters, since an int and a float under the same name can do different things. The tool is never
// handed the match: GameStatic::ins and the match's mapData lead to it and its stage, and the last
// test removes them to check the guard.
class AnimationToolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bare = testing_support::BareMatch::Make();
        match = bare.match;
        // The link has to be complete before an operation is fired: ins leads to the statics, and
        // the statics lead to the match.
        auto* statics = match->gameObject()->AddComponent<game::GameStatic>();
        statics->gameController = match;
        game::GameStatic::ins = statics;
        stageObject = engine::GameObject::Create("Stage");
        stage = stageObject->AddComponent<game::MapData>();
        // The object names are also the expected values of later tests, which recognise a
        // character by the name of its game object.
        for (const char* slot : {"Player", "Opponent", "Girlfriend"}) {
            auto* c = engine::GameObject::Create(slot, stageObject->transform())->AddComponent<game::Character>();
            if (std::string(slot) == "Player") stage->myPlayer = c;
            else if (std::string(slot) == "Opponent") stage->opPlayer = c;
            else stage->girlFriendPlayer = c;
        }
        match->mapData = stage;
        bar = engine::GameObject::Create("HealthBar")->AddComponent<game::HealthBar>();
        // Half of a full bar leaves room both ways, so no change in these tests reaches a limit.
        bar->MAX_HEALTH = 100.0f;
        bar->currentHealth = 50.0f;
        match->healthBar = bar;
        match->bfDamageReceivedRatio = 0.5f;
        level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
        tool = engine::GameObject::Create("Script")->AddComponent<AnimationTool>();
    }
    // The operation as an animation event calls it: by name, with the event's argument.
    void Fire(const char* name, engine::Value argument = {}) {
        // A true result says only that the name and argument were accepted. Operations stopped by
        // the guard return true as well, so each test must check the effect itself.
        EXPECT_TRUE(engine::InvokeOperation(*tool, name, argument)) << name;
    }

    testing_support::BareMatch bare;
    game::GameController* match = nullptr;
    engine::GameObject* stageObject = nullptr;
    game::MapData* stage = nullptr;
    game::HealthBar* bar = nullptr;
    game::LevelController* level = nullptr;
    AnimationTool* tool = nullptr;
};

TEST_F(AnimationToolTest, HealthChangesScaleOnlyWhatHurtsThePlayerAndFollowTheSwap) {
    struct Row {
        const char* name;
        engine::Value change;
        bool swapped;
        float health;  // from 50
    };
    // The ratio of 0.5 applies only to a loss for the player. The int -3 becomes -1.5 and is cut
    // to -1, giving 49, while the float -3 keeps the fraction and gives 48.5. Under the swap, a
    // gain of 2 for the bf side costs the player 2 times 0.5, giving 49, and a loss of 2 there
    // gives the player the full 2, hence 52.
    const Row rows[] = {
        {"ChangeMainPlayerHealth", -3, false, 49.0f},  // -1.5 truncated toward zero
        {"ChangeMainPlayerHealth", 3, false, 53.0f},
        {"ChangeMainPlayerHealth", -3.0f, false, 48.5f},
        {"ChangeBfHealth", 2.0f, true, 49.0f},  // the bf side is the opponent: the player loses 1
        {"ChangeBfHealth", 2.0f, false, 52.0f},
        {"ChangeBfHealth", -2.0f, false, 49.0f},
        {"ChangeBfHealth", -2.0f, true, 52.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.swapped ? " swapped" : ""));
        level->isSwapCharacter = row.swapped;
        // Health goes back to 50 for each row, so the changes do not add up.
        bar->currentHealth = 50.0f;
        Fire(row.name, row.change);
        EXPECT_FLOAT_EQ(bar->currentHealth, row.health);
    }
}

TEST_F(AnimationToolTest, ChangeBfHealthClearsThePendingGameOverReason) {
    auto* lead = engine::GameObject::Create("PreGameOver")->AddComponent<game::PreGameOverController>();
    game::PreGameOverController::Instance = lead;
    // A reason is planted first, so NONE afterwards can come only from the call.
    lead->gameOverReason = game::GameOverReason::MISS_NOTE;
    Fire("ChangeBfHealth", 1.0f);
    EXPECT_EQ(lead->gameOverReason, game::GameOverReason::NONE);
}

TEST_F(AnimationToolTest, AnIntScoreReplacesTheScoreAndAFloatMultipliesIt) {
    match->score = 5000;
    // Despite the name, an int is not added: 5000 becomes 1000, not 6000. The float below gives
    // 5000 times 1.5, and the recorder has to follow the new score.
    Fire("AddGameScore", 1000);
    EXPECT_EQ(match->score, 1000);
    match->score = 5000;
    Fire("AddGameScore", 1.5f);
    EXPECT_EQ(match->score, 7500);
    EXPECT_EQ(match->matchRecorder().Score, 7500);
}

TEST_F(AnimationToolTest, FocusPicksTheCharacterByRoleUnderTheSwap) {
    struct Row {
        int who;
        bool swapped;
        const char* focused;
    };
    // 0 means the girlfriend and 1 the player, while other values, -1 included, fall to the
    // opponent. The swap exchanges player and opponent.
    const Row rows[] = {{0, false, "Girlfriend"}, {1, false, "Player"}, {2, false, "Opponent"},
                        {-1, false, "Opponent"}, {1, true, "Opponent"}, {2, true, "Player"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.who) + (row.swapped ? " swapped" : ""));
        level->isSwapCharacter = row.swapped;
        // Without this reset, a call that did nothing could pass on the character left by the row
        // before.
        match->focusedCharacter = nullptr;
        Fire("FocusCharacter", row.who);
        ASSERT_TRUE(match->focusedCharacter);
        EXPECT_EQ(match->focusedCharacter->gameObject()->name, row.focused);
    }
}

TEST_F(AnimationToolTest, ZoomsAndShakesReadTheirTextsAndMalformedOnesChangeNothing) {
    engine::Camera* camera = match->mainCamera.get();
    // The zoom is reckoned from cameraBaseSize, so it is set to the camera's present size to give
    // the checks below a known base.
    match->cameraBaseSize = camera->orthographicSize;
    const float base = camera->orthographicSize;
    logs->Clear();
    // Four texts through two operations make the eight warnings counted below. They cover parts
    // that are not numbers, a comma as the decimal point, a missing second part and two empty
    // parts.
    for (const char* bad : {"a:b", "0,5:1", "1", ":"}) {
        SCOPED_TRACE(bad);
        Fire("SetCameraZoom", std::string(bad));
        Fire("ScreenShakePosition", std::string(bad));
    }
    EXPECT_EQ(logs->CountContaining("AnimationTool."), 8) << "one warning for each text";
    // The wait gives a zoom or shake started by mistake time to show in the camera size.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(camera->orthographicSize, base);

    // The first part is the zoom and the second the seconds. A zoom of 0.25 divides the size by
    // 1.25, and 0.6 s is enough for the 0.5 s change to finish.
    Fire("SetCameraZoom", std::string("0.25:0.5"));
    StepSeconds(0.6);
    EXPECT_NEAR(camera->orthographicSize, base / 1.25f, 1e-3f);

    std::string stagePart, cameraPart;
    // The colon separates the stage's part from the camera's, and a third part is dropped. The
    // commas stay inside each part.
    EXPECT_TRUE(AnimationTool::ReadShakeSpec("0.4,0.2:0.3,0.1:ignored", stagePart, cameraPart));
    EXPECT_EQ(stagePart, "0.4,0.2");
    EXPECT_EQ(cameraPart, "0.3,0.1");
    float zoom = 0, seconds = 0;
    EXPECT_FALSE(AnimationTool::ReadZoomSpec("0,5:1", zoom, seconds)) << "the decimal point is '.'";
}

TEST_F(AnimationToolTest, AStageCharacterChangesByObjectOrByAPathUnderTheStage) {
    auto* spare = engine::GameObject::Create("Alt", stageObject->transform());
    auto* singer = engine::GameObject::Create("Singer", spare->transform())->AddComponent<game::Character>();
    // The path starts below the stage object, so it does not name the stage itself.
    Fire("ChangeMyPlayerInMap", std::string("Alt/Singer"));
    EXPECT_EQ(stage->myPlayer.get(), singer);
    logs->Clear();
    Fire("ChangeOpPlayerInMap", std::string("No/Such"));
    EXPECT_EQ(stage->opPlayer->gameObject()->name, "Opponent") << "a path to nothing changes nothing";
    EXPECT_EQ(logs->CountContaining("AnimationTool.ChangeOpPlayerInMap"), 1);
    // The event carries the game object here, and the operation has to find the Character on it.
    Fire("ChangeGirlFriendInMap", engine::Ref<engine::Object>(singer->gameObject()));
    EXPECT_EQ(stage->girlFriendPlayer.get(), singer);
}

TEST_F(AnimationToolTest, NoteMappingReplacesRuntimeEntriesOfTheSameKeyAndLeavesTheAuthoredList) {
    stage->noteMappingData = std::make_shared<game::NoteMappingData>();
    game::NoteMappingData& target = *stage->noteMappingData;
    game::NoteMappingItem same{4, 9, std::string("t"), std::string("t"), 0, 0};
    game::NoteMappingItem other{5, 1, std::string("t"), std::string("t"), 0, 0};
    target.list = {same};
    // Both copies of the entry must go, not just the first. The other entry then moves to index 0
    // and the replacement is added after it, which makes two.
    target.listRuntime = {same, other, same};
    auto source = std::make_shared<game::NoteMappingData>();
    // This matches the old entry although its mappingId, second text and last number differ, so
    // those three are not part of the key.
    game::NoteMappingItem replacement{4, 2, std::string("t"), std::string("u"), 0, 1};
    source->list = {replacement};
    // The argument is built from a raw pointer, while the shared pointer in this test keeps the
    // source alive during the call.
    Fire("MappingNote", engine::Ref<engine::Object>(source.get()));
    ASSERT_EQ(target.listRuntime.size(), 2u);
    EXPECT_EQ(target.listRuntime[0].id, 5);
    EXPECT_EQ(target.listRuntime[1].mappingId, 2);
    EXPECT_EQ(target.list.size(), 1u);
}

TEST_F(AnimationToolTest, AnActionEventGoesOnTheActivityBus) {
    auto action = std::make_shared<game::ActionEvent>("wave");
    Fire("FireActionEvent", engine::Ref<engine::Object>(action.get()));
    game::GameActivityCenter* bus = game::GameActivityCenter::Instance();
    ASSERT_NE(bus, nullptr);
    ASSERT_EQ(bus->activities().size(), 1u);
    auto* fired = dynamic_cast<game::AnimationActionEvent*>(bus->activities().front().get());
    ASSERT_NE(fired, nullptr);
    EXPECT_EQ(fired->actionEvent->EventId(), "wave");
    EXPECT_FALSE(fired->DropWhenUnhandled());
}

TEST_F(AnimationToolTest, TheWeekSongListChangesInStoryModesOnly) {
    level->songData = engine::Resources::Load<game::SongData>("SongData");
    // Both modes get the same text, so the mode alone accounts for the difference in the flag.
    level->gameMode = game::GameMode::FreePlay;
    Fire("ChangeListSongWeekStoryMode", std::string("week-harbour:demo-sunrise"));
    EXPECT_FALSE(level->needUpdateListSong);
    level->gameMode = game::GameMode::StoryMode;
    Fire("ChangeListSongWeekStoryMode", std::string("week-harbour:demo-sunrise"));
    EXPECT_TRUE(level->needUpdateListSong);
}

TEST_F(AnimationToolTest, WithoutAMatchOrAStageEveryOperationDoesNothingWithOneWarning) {
    match->mapData = nullptr;  // the shop's preview has a stage but no match; here a match without one
    logs->Clear();
    match->score = 10;
    Fire("AddGameScore", 99);
    Fire("ChangeBfHealth", -5.0f);
    Fire("FireActionEvent", engine::Ref<engine::Object>());
    // This text is malformed too, yet it adds no warning of its own: the guard comes before the
    // text is read.
    Fire("SetMapZoom", std::string("a:b"));
    EXPECT_EQ(match->score, 10);
    EXPECT_FLOAT_EQ(bar->currentHealth, 50.0f);
    // Four blocked operations share one warning, so a clip that fires many events does not flood
    // the log.
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 1);

    game::GameStatic::ins = nullptr;
    // A second tool warns once for itself. The log is not cleared in between, so its two calls
    // raise the total from 1 to 2, which shows that the limit belongs to each tool and not to the
    // whole program.
    AnimationTool* preview = engine::GameObject::Create("Preview")->AddComponent<AnimationTool>();
    EXPECT_TRUE(engine::InvokeOperation(*preview, "ShowTextGameController", engine::Value(10)));
    EXPECT_TRUE(engine::InvokeOperation(*preview, "PlaySound", engine::Value(engine::Ref<engine::Object>())));
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 2);
}

}  // namespace
