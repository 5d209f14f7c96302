#include "tests/e2e/EndToEndTest.h"

#include "content/Content.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "menus/SongLauncher.h"

namespace testing_support {

void EndToEndTest::Configure(engine::EngineConfig& config) {
    if (!contentDir.empty()) config.contentDir = contentDir;
}

void EndToEndTest::Launch(const std::string& script) {
    Restart();
    engine::Input::AddSource(engine::TouchScript::Load(FixturePath("touch/" + script)));
    engine::SceneManager::LoadScene(content::FirstScene());
}

bool EndToEndTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

std::string EndToEndTest::ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

bool EndToEndTest::AtLauncher() { return engine::FindObjectOfType<game::SongLauncher>() != nullptr; }

}  // namespace testing_support
