// The stage direction of chart events: every event type the match carries out, the zoom and the
// shakes, and the rule clean-up of the modes that take over tagged notes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chart/DataEventHandler.h"
#include "chart/EventHandler.h"
#include "chart/NoteEventItem.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/triggers/GameCounter.h"
#include "presentation/widgets/TextAnimation.h"
#include "tests/match/DirectionStage.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::EventKind;
using game::NoteEventItem;

NoteEventItem Rule(const char* name, std::string value1 = "", std::string value2 = "") {
    return NoteEventItem(-2, std::nullopt, name, std::move(value1), std::move(value2), true,
                         EventKind::DATA_MUSIC_TRIGGER, 0.0f);
}

class ChartEventDirectionTest : public testing_support::DirectionStageTest {
  protected:
    float StageScale() const { return s.stage->transform()->localScale().x; }
    float CameraSize() const { return m->mainCamera->orthographicSize; }
    engine::Transform* Camera() const { return m->mainCamera->transform(); }
};

TEST_F(ChartEventDirectionTest, AZoomEventFromTheChartZoomsStageAndCameraOverOneBeat) {
    auto* events = GameObject::Create("events")->AddComponent<game::EventHandler>();
    auto* reader = s.stage->gameObject()->AddComponent<game::DataEventHandler>();
    reader->eventJsonV2 = std::make_shared<engine::TextAsset>();
    reader->eventJsonV2->text = R"({"song": {"events": [[1500, [["Add Camera Zoom", "", ""]]]]}})";
    NoteEventItem zoom(-2, "Add Camera Zoom--", "Add Camera Zoom", "", "", true, EventKind::DATA_MUSIC_TRIGGER, 1.5f);
    reader->listNoteEvents = {zoom};
    events->AppendNoteEventListener(reader->listNoteEvents);
    const float baseSize = CameraSize();

    s.bare.player->time = 1.5f;
    StepSeconds(0.2);
    EXPECT_FALSE(engine::tween::IsTweening(m->mainCamera.get()));
    s.bare.player->time = 1.52f;
    StepSeconds(0.6 + 1.5 / 60.0);  // one beat at 100 bpm
    EXPECT_NEAR(StageScale(), 1.0f + 0.015f - 0.03f / 1.03f, 1e-5f);
    EXPECT_NEAR(CameraSize(), baseSize / 1.03f, 1e-4f);

    // The stage alone; a negative factor divides; a value that is not a number abandons the event.
    struct Case {
        const char* name;
        const char* stage;
        const char* camera;
        float scale;
        float size;
    };
    const float zoomedSize = baseSize / 1.03f;
    for (const Case& c : {Case{"Add Map Zoom", "0.1", "0", 1.1f, zoomedSize},
                          Case{"Add Map Zoom", "-3", "0", 0.5f, zoomedSize},
                          Case{"Add Camera Zoom", "0.2", "x", 0.5f, zoomedSize},
                          Case{"Add Camera Zoom", "0", "1", 0.5f, baseSize / 2.0f}}) {
        m->HandleEvent(Rule(c.name, c.stage, c.camera));
        StepSeconds(0.65);
        EXPECT_NEAR(StageScale(), c.scale, 1e-5f) << c.name << " " << c.stage << " " << c.camera;
        EXPECT_NEAR(CameraSize(), c.size, 1e-4f) << c.name << " " << c.stage << " " << c.camera;
    }
}

TEST_F(ChartEventDirectionTest, AShakeMovesOnlyTheTargetsWithASpecAndEndsWhereItStarted) {
    engine::Transform* stage = s.stage->transform();
    const Vector3 stageAt = stage->localPosition(), cameraAt = Camera()->localPosition();

    // Stage "0.5,0.2" with no camera spec, only position on (no switches in the scene).
    m->HandleEvent(Rule("Screen Shake", "0.5,0.2", ""));
    bool stageMoved = false, cameraMoved = false;
    for (int frame = 0; frame < 33; ++frame) {
        Step();
        stageMoved = stageMoved || stage->localPosition() != stageAt;
        cameraMoved = cameraMoved || Camera()->localPosition() != cameraAt;
    }
    EXPECT_TRUE(stageMoved);
    EXPECT_FALSE(cameraMoved);
    EXPECT_FALSE(engine::tween::IsTweening("ScreenShake0position"));
    EXPECT_EQ(stage->localPosition(), stageAt);

    // A second shake completes the first at once; a zoom on the beat leaves a shake running.
    m->HandleEvent(Rule("Screen Shake", "1,0.3", ""));
    StepSeconds(0.3);
    m->HandleEvent(Rule("Screen Shake", "0.5,0.3", ""));
    EXPECT_EQ(stage->localPosition(), stageAt);
    StepSeconds(0.2);
    ASSERT_NE(stage->localPosition(), stageAt);
    m->SetMapZoom(0.1f, 0.1f);
    StepSeconds(0.6);
    EXPECT_EQ(stage->localPosition(), stageAt);
    EXPECT_NEAR(StageScale(), 1.1f, 1e-5f);

    // Rotation and scale by the scene's switches, on the camera; specs without a duration or a
    // strength, or unreadable, shake nothing.
    auto* switches = s.stage->gameObject()->AddComponent<game::DataEventHandler>();
    switches->isShakePostion = false;
    switches->isShakeRotation = switches->isShakeScale = true;
    const Vector3 angles = Camera()->localEulerAngles(), size = Camera()->localScale();
    m->HandleEvent(Rule("Screen Shake", "0,0.5", "0.3,0.1"));
    StepSeconds(0.1);
    EXPECT_NE(Camera()->localEulerAngles(), angles);
    EXPECT_FALSE(engine::tween::IsTweening("ScreenShake0rotation"));
    StepSeconds(0.3);
    EXPECT_EQ(Camera()->localEulerAngles(), angles);
    EXPECT_EQ(Camera()->localScale(), size);
    EXPECT_EQ(Camera()->localPosition(), cameraAt);
    for (const char* spec : {"0.5,0", "abc", "0.5", ""}) {
        m->HandleEvent(Rule("Screen Shake", spec, spec));
        EXPECT_FALSE(engine::tween::IsTweening("ScreenShake0rotation")) << spec;
        EXPECT_FALSE(engine::tween::IsTweening("ScreenShake1rotation")) << spec;
    }
}

TEST_F(ChartEventDirectionTest, AnimationCharacterAndLyricEventsReachTheRightStageObjects) {
    auto* level = GameObject::Create("LevelController")->AddComponent<game::LevelController>();
    struct Case {
        const char* who;
        bool swapped;
        game::Character* expected;
    };
    for (const Case& c : {Case{" GF ", false, s.gf}, Case{"2", false, s.gf}, Case{"bf", false, s.bf},
                          Case{"Boyfriend", false, s.bf}, Case{"1", false, s.bf}, Case{"3", false, s.op},
                          Case{"x", false, s.op}, Case{"bf", true, s.op}, Case{"dad", true, s.bf}}) {
        level->isSwapCharacter = c.swapped;
        for (game::Character* ch : {s.bf, s.op, s.gf}) ch->isAnimationLocked = false;
        m->HandleEvent(Rule("Play Animation", "Idle", c.who));
        for (game::Character* ch : {s.bf, s.op, s.gf})
            EXPECT_EQ(ch->isAnimationLocked, ch == c.expected) << c.who << " swapped " << c.swapped;
    }
    level->isSwapCharacter = false;
    s.stage->girlFriendPlayer = nullptr;
    m->HandleEvent(Rule("Play Animation", "Idle", "gf"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Can not find character to play animation"));
    s.stage->girlFriendPlayer = s.gf;

    // The player changes into a character of its list, found by its name in any case.
    game::Character* winter = testing_support::MakeSinger("bf-winter", {2, 0, 0}, s.stage->transform());
    winter->gameObject()->SetActive(false);
    s.stage->myPlayers = {winter};
    s.bf->SetAlpha(0.75f);
    m->HandleEvent(Rule("Change Character", "0", " BF-Winter "));
    EXPECT_EQ(s.stage->myPlayer.get(), winter);
    EXPECT_TRUE(winter->gameObject()->activeSelf());
    EXPECT_FALSE(s.bf->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(winter->GetAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(s.bf->GetAlpha(), 0.0f);
    ASSERT_EQ(s.stage->myPlayers.size(), 2u);
    // Back again; then the name already shown changes nothing and logs nothing more.
    m->HandleEvent(Rule("Change Character", "", "bf"));
    EXPECT_EQ(s.stage->myPlayer.get(), s.bf);
    logs->Clear();
    m->HandleEvent(Rule("Change Character", "0", "bf"));
    EXPECT_EQ(s.stage->myPlayer.get(), s.bf);
    EXPECT_EQ(logs->Entries().size(), 1u);
    EXPECT_TRUE(logs->Contains("Auto Change_Character: 0 to bf Char type 0"));
    m->HandleEvent(Rule("Change Character", "opponent", "Nobody"));
    EXPECT_TRUE(logs->Contains("Can not find character name nobody"));
    EXPECT_EQ(s.stage->opPlayer.get(), s.op);

    // Lyrics: the named text, else the first one under the stage, shown or not.
    auto lyric = [this](const char* name) {
        GameObject* go = GameObject::Create(name, s.stage->transform());
        go->AddComponent<engine::RectTransform>();
        auto* text = go->AddComponent<game::TextAnimation>();
        text->textUI = go->AddComponent<engine::Text>();
        text->isPlayAnimation = false;
        text->autoHideWhenFinish = false;
        go->SetActive(false);
        return text;
    };
    game::TextAnimation* first = lyric("Other");
    game::TextAnimation* named = lyric("Lyrics");
    m->HandleEvent(Rule("Lyric", "Lyrics", "la la"));
    EXPECT_EQ(named->textUI->text, "la la");
    EXPECT_TRUE(named->gameObject()->activeSelf());
    m->HandleEvent(Rule("Lyric", "Missing", "oh"));
    EXPECT_EQ(first->textUI->text, "oh");
    engine::DestroyImmediate(first->gameObject());
    engine::DestroyImmediate(named->gameObject());
    m->HandleEvent(Rule("Lyric", "", "none"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Can not find TextAnimation component InGameShowText"));
}

TEST_F(ChartEventDirectionTest, ScrollSpeedEventsSetOrSlideTheSpeedFromTheSongsStartingSpeed) {
    const float start = m->baseSpeed * game::GameModifiers::PlayFactor();
    m->HandleEvent(Rule("Change Scroll Speed", "1.5", "0"));
    EXPECT_FLOAT_EQ(m->boxSpeed, 1.5f * start);
    EXPECT_FLOAT_EQ(m->timeMoving, m->distanceMoving / m->boxSpeed);
    EXPECT_TRUE(logs->Contains("Change scroll speed from " + game::NumberText::Float(start) + " to " +
                               game::NumberText::Float(1.5f * start) + "in 0"));
    m->HandleEvent(Rule("Change Scroll Speed"));
    EXPECT_FLOAT_EQ(m->boxSpeed, start);

    m->HandleEvent(Rule("Change Scroll Speed", "1.5", "2"));
    StepSeconds(1.0);
    EXPECT_NEAR(m->boxSpeed, 1.25f * start, 0.02f * start);
    EXPECT_FLOAT_EQ(m->timeMoving, m->distanceMoving / m->boxSpeed);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(m->boxSpeed, 1.5f * start);

    // A change during a slide wins over it.
    m->HandleEvent(Rule("Change Scroll Speed", "2", "2"));
    StepSeconds(0.5);
    m->HandleEvent(Rule("Change Scroll Speed", "abc", ""));
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(m->boxSpeed, start);
}

TEST_F(ChartEventDirectionTest, EveryRuleRunsItsBoundCallsAndTheModesDropTaggedTouchAndMissRules) {
    auto* counter = GameObject::Create("counter")->AddComponent<game::GameCounter>();
    for (const char* name : {"None", "Unknown Event", "Lyric"}) {
        NoteEventItem rule = Rule(name, "", "");
        rule.onTrigger.AddPersistent(counter, "Count", 1.0f);
        m->HandleEvent(rule);
    }
    EXPECT_EQ(counter->currentCount, 3.0f);

    auto* events = GameObject::Create("events")->AddComponent<game::EventHandler>();
    auto rule = [](EventKind kind, std::optional<std::string> tag) {
        return NoteEventItem(-2, std::move(tag), "", "", "", true, kind, 0.0f);
    };
    events->noteEvents = {rule(EventKind::TOUCHED_NOTE, "bomb"), rule(EventKind::MISS_NOTE, "bomb"),
                          rule(EventKind::MISS_NOTE, std::nullopt), rule(EventKind::MISS_NOTE, ""),
                          rule(EventKind::GENERATE_NOTE, "bomb")};
    m->IgnoreEventTouchNote();
    const std::vector<std::pair<EventKind, bool>> expected = {{EventKind::NONE, true},
                                                              {EventKind::NONE, true},
                                                              {EventKind::MISS_NOTE, false},
                                                              {EventKind::MISS_NOTE, false},
                                                              {EventKind::GENERATE_NOTE, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events->noteEvents[i].eventType, expected[i].first) << i;
        EXPECT_EQ(events->noteEvents[i].ignoreGenerateNote, expected[i].second) << i;
    }
}

}  // namespace
