/*
 * Runs the engine for the end-to-end tests: a run is started afresh, fed the touches of a script,
 * and stepped one frame at a time until a condition on the match or the scene holds. Launch comes
 * first, because its restart begins the run that the touch source and the scene are then added to.
 * A content folder has to be set before that restart, since Configure hands it over. The lookups
 * read the engine's and the game's global state at the moment of the call, so their answers can
 * change with each step.
 */
#include "tests/e2e/EndToEndTest.h"

#include "content/prefabs/HudPrefabs.h"
#include "content/scenes/LauncherScene.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "match/GameController.h"
#include "presentation/GameUI.h"
#include "menus/SongLauncher.h"

namespace testing_support {

void EndToEndTest::Configure(engine::EngineConfig& config) {
    if (!contentDir.empty()) config.contentDir = contentDir;
}

void EndToEndTest::Launch(const std::string& script, const std::string& scene) {
    Restart();
    engine::Input::AddSource(engine::TouchScript::Load(FixturePath("touch/" + script)));
    engine::SceneManager::LoadScene(scene.empty() ? std::string(content::kLauncherScene) : scene);
}

bool EndToEndTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // The last step has not been tested yet; with maxFrames at 0 this is the only test.
    return done();
}

bool EndToEndTest::StepUntilPlaying(int maxFrames) {
    return StepUntil(
        [] {
            // Looked up anew on each frame, since there is no match until the game scene has made
            // one.
            const game::GameController* match = Match();
            return match && match->gameState == game::GameState::PLAYING;
        },
        maxFrames);
}

game::GameController* EndToEndTest::Match() { return game::GameController::THIS.get(); }

bool EndToEndTest::Covers(const engine::GameObject* button, engine::Vector2 at) {
    const auto* rect = button ? button->transformAs<engine::RectTransform>() : nullptr;
    if (!rect || !button->activeInHierarchy()) return false;
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    // Corner 0 holds the smallest x and y and corner 2 the largest, which is true only of a
    // rectangle that is not rotated. A point on the edge counts as inside.
    return at.x >= c[0].x && at.x <= c[2].x && at.y >= c[0].y && at.y <= c[2].y;
}

bool EndToEndTest::DeclineRevive() {
    game::GameController* match = Match();
    game::GameUI* ui = match ? match->gameUI.get() : nullptr;
    if (!ui) return false;
    // There are two revive panels; the first one that is active and has the button gets the tap.
    for (engine::GameObject* panel : {ui->gReplayScreen.get(), ui->gReplayAutoScreen.get()}) {
        if (!panel || !panel->activeInHierarchy()) continue;
        engine::Button* no = content::FindButton(panel, "NoThanks");
        if (!no) continue;
        engine::Vector3 c[4];
        no->gameObject()->transformAs<engine::RectTransform>()->GetWorldCorners(c);
        engine::RawInputEvent e;
        e.position = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        // Press and release are both pushed without a step between or after them. True means that
        // the tap was sent, not that the panel has closed, so the caller has to step on.
        e.kind = engine::RawInputEvent::Kind::PointerDown;
        engine::Input::Push(e);
        e.kind = engine::RawInputEvent::Kind::PointerUp;
        engine::Input::Push(e);
        return true;
    }
    return false;
}

std::string EndToEndTest::ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

bool EndToEndTest::AtLauncher() { return engine::FindObjectOfType<game::SongLauncher>() != nullptr; }

}  // namespace testing_support
