// The HUD as the game scene places it and the result scene: every panel wired to what it calls,
// the pause button under a finger, and the result scene's panel for a won song.

#include <gtest/gtest.h>


#include "chart/HealthBar.h"
#include "content/prefabs/HudPrefabs.h"
#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "presentation/GameOverController.h"
#include "presentation/GameUI.h"
#include "presentation/MusicTimeBar.h"
#include "presentation/PreGameOverController.h"
#include "presentation/QuavGameResult.h"
#include "presentation/ReplayGame.h"
#include "presentation/TimeCountDown.h"
#include "tests/support/MatchFixture.h"

namespace {

using engine::GameObject;

// The screen point at the middle of an interface rectangle.
engine::Vector2 Middle(const GameObject* go) {
    // The rectangle is in local space, so its middle is reckoned from its own x and y rather than
    // from zero: x -30 and width 100 give 20. That point goes to world space and then through the
    // root canvas to the screen. The object needs a RectTransform and a canvas at or above it, as
    // neither is checked.
    auto* rect = go->transformAs<engine::RectTransform>();
    const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>()->rootCanvas();
    const engine::Rect r = rect->rect();
    return canvas->WorldToScreen(rect->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
}

// Hands over one raw pointer event. The tests step a frame after each push so that the game gets
// to handle it.
void Push(engine::RawInputEvent::Kind kind, engine::Vector2 at) {
    engine::RawInputEvent e;
    e.kind = kind;
    e.position = at;
    engine::Input::Push(e);
}

class HudContentTest : public testing_support::MatchTest {};

TEST_F(HudContentTest, TheGameScenesHudIsWiredToTheMatch) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_NE(m, nullptr);
    game::GameUI* ui = m->gameUI.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->textInfo);
    EXPECT_EQ(ui->listCountDown.size(), 4u);
    // Asserted, not merely expected, because both entries are indexed next.
    ASSERT_EQ(ui->listStartGame.size(), 2u);
    // Compares the objects themselves: a second health bar in the HUD would show but not be the
    // one the match holds.
    EXPECT_EQ(ui->listStartGame[0]->GetComponent<game::HealthBar>(), m->healthBar.get());
    EXPECT_TRUE(ui->listStartGame[1]->GetComponent<game::MusicTimeBar>());
    EXPECT_TRUE(m->healthBar->fillImage && m->healthBar->iconSlider && m->healthBar->myIcon && m->healthBar->opIcon);
    EXPECT_EQ(m->gGameOver.get(), ui->gGameOver.get());
    ASSERT_TRUE(m->gGameOver->GetComponent<game::GameOverController>());
    // Both replay panels must exist and carry their script while still closed at the start of a
    // match.
    for (GameObject* panel : {ui->gReplayScreen.get(), ui->gReplayAutoScreen.get()}) {
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(panel->GetComponent<game::ReplayGame>());
    }
    auto* plain = ui->gReplayScreen->GetComponent<game::ReplayGame>();
    EXPECT_TRUE(plain->btnRevival && plain->btnFreeRevival);
    EXPECT_FALSE(plain->txtCountDown) << "only the automatic panel counts down";
    EXPECT_TRUE(ui->gReplayAutoScreen->GetComponent<game::ReplayGame>()->txtCountDown);
    EXPECT_TRUE(game::PreGameOverController::Instance);
    for (const char* name : {content::HudPrefabs::kSkipButton}) EXPECT_TRUE(content::FindButton(ui->gameObject(), name));
}

TEST_F(HudContentTest, AFingerOnThePauseButtonOpensThePausePanelAndResumeCountsBackIn) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    StepSeconds(0.6);
    engine::Button* pause = content::FindButton(m->gameUI->gameObject(), "Pause");
    ASSERT_NE(pause, nullptr);
    const engine::Vector2 at = Middle(pause->gameObject());
    // Press and release come in separate frames at the same point, like a finger's tap, so this
    // goes through the input and hit testing that a direct Press() would skip.
    Push(engine::RawInputEvent::Kind::PointerDown, at);
    Step();
    Push(engine::RawInputEvent::Kind::PointerUp, at);
    Step();
    // The panel is reached from its Resume button, two parents up. Putting another level between
    // them in the prefab would make this pick the wrong object.
    GameObject* panel = content::FindButton(m->gameUI->gameObject(), "Resume")->gameObject()->transform()->parent()
                            ->parent()->gameObject();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(m->gameState, game::GameState::PAUSE);
    // Press() works at once, without input or a frame, so the panel and the state are checked with
    // no step between.
    content::FindButton(panel, "Resume")->Press();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(m->gameState, game::GameState::PREPARING) << "the countdown runs before play goes on";
    ASSERT_TRUE(StepToPlaying(5.0));
}

TEST_F(HudContentTest, EscapeDuringASongDoesWhatThePauseButtonDoes) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    StepSeconds(0.6);
    // The button is found although its panel is still closed, as the assertion below shows.
    // Holding the panel from here lets the test see Escape open it.
    GameObject* panel = content::FindButton(m->gameUI->gameObject(), "Resume")->gameObject()->transform()->parent()
                            ->parent()->gameObject();
    ASSERT_FALSE(panel->activeSelf());
    engine::RawInputEvent key;
    key.kind = engine::RawInputEvent::Kind::KeyDown;
    key.key = engine::KeyCode::Escape;
    engine::Input::Push(key);
    Step();
    EXPECT_EQ(m->gameState, game::GameState::PAUSE);
    EXPECT_TRUE(panel->activeSelf()) << "the pause panel opens as for a tap on the pause button";
    // The same event is sent again as a release, so Escape is not left held down while the
    // countdown runs.
    key.kind = engine::RawInputEvent::Kind::KeyUp;
    engine::Input::Push(key);
    Step();
    content::FindButton(panel, "Resume")->Press();
    ASSERT_TRUE(StepToPlaying(5.0));
}

// Going to the background pauses a song that plays, and coming back resumes it with a countdown;
// a pause the player made stays paused until the player resumes.
TEST_F(HudContentTest, TheBackgroundPausesASongAndComingBackResumesOnlyThatPause) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    StepSeconds(0.6);
    engine::Application::SetPaused(true);
    Step();
    EXPECT_EQ(m->gameState, game::GameState::PAUSE);
    // The state is checked before any step, so the resume has to happen inside this call and not a
    // frame later.
    engine::Application::SetPaused(false);
    EXPECT_EQ(m->gameState, game::GameState::PREPARING) << "back with a countdown";
    ASSERT_TRUE(StepToPlaying(5.0));

    engine::Button* pause = content::FindButton(m->gameUI->gameObject(), "Pause");
    ASSERT_NE(pause, nullptr);
    // Second half: the pause is now the player's own, made before the application goes to the
    // background.
    pause->Press();
    ASSERT_EQ(m->gameState, game::GameState::PAUSE);
    engine::Application::SetPaused(true);
    Step();
    engine::Application::SetPaused(false);
    // A frame passes here, unlike in the first half, so a resume that came one frame late would
    // also be caught.
    Step();
    EXPECT_EQ(m->gameState, game::GameState::PAUSE) << "the player's pause stays under its panel";
}

// The two faces on the health bar end inside the bar at every health, the extremes included.
TEST_F(HudContentTest, TheHealthBarsFacesStayInsideTheBarsEnds) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_TRUE(StepToPlaying());
    game::HealthBar* bar = m->healthBar.get();
    ASSERT_NE(bar, nullptr);
    // Misses meanwhile leave the health as set (the debug switch holds every loss back).
    game::GameController::notDie = true;
    struct Restore {
        ~Restore() { game::GameController::notDie = false; }
    } restore;
    // Left and right ends of a rectangle in world space, taken from two opposite corners. Bar and
    // faces are measured in the same space, so they compare directly wherever each sits in the
    // tree.
    auto span = [](const GameObject* go) {
        engine::Vector3 c[4];
        go->transformAs<engine::RectTransform>()->GetWorldCorners(c);
        return std::pair<float, float>{c[0].x, c[2].x};
    };
    // Full and empty health are where a face that follows the fill would stick out furthest. The
    // shares just inside them and the middle cover the way between.
    for (float share : {1.0f, 0.95f, 0.5f, 0.05f, 0.0f}) {
        SCOPED_TRACE(share);
        bar->SetPlayerHealth(bar->MAX_HEALTH * share);
        StepSeconds(1.0);  // the bar's tween has settled
        const auto [left, right] = span(bar->gameObject());
        // Each face is held to both ends, since either may be the outer one depending on the
        // health.
        for (const GameObject* face : {bar->myIcon->gameObject(), bar->opIcon->gameObject()}) {
            const auto [from, to] = span(face);
            // Half a unit is allowed for rounding in the layout.
            EXPECT_GE(from, left - 0.5f) << face->name;
            EXPECT_LE(to, right + 0.5f) << face->name;
        }
    }
}

}  // namespace
