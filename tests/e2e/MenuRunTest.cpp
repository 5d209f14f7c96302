/*
 * Drives the game's menus for end-to-end tests: it finds objects under the scene's canvas, taps
 * them through a scripted touch source and steps frames until a condition holds. OpenScene has to
 * run first, since it creates the touch source that QueueTap writes to. Tap works out a point,
 * queues it and steps the frames that deliver it. StepUntilWall carries the waits on work that
 * needs real time, and PlayPerfectly takes a match that already exists to its result screen,
 * reading tutorial lessons on the way.
 */
#include "tests/e2e/MenuRunTest.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "core/DataTransaction.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "menus/Toast.h"
#include "menus/ToastManager.h"
#include "presentation/dialogue/Dialog.h"
#include "presentation/tutorial/TutorialController.h"
#include "tests/support/PerfectScript.h"

namespace testing_support {

void MenuRunTest::OpenScene(const std::string& scene, const std::string& ads) {
    Restart();
    std::ofstream(dataDir / "ads.json") << ads;
    taps = std::make_shared<engine::TouchScript>();
    engine::Input::AddSource(taps);
    engine::SceneManager::LoadScene(scene);
}

// A failed ASSERT returns from Tap alone: the failure is recorded and the calling test goes on. A
// null from Named is caught here, before it is dereferenced.
void MenuRunTest::Tap(const engine::GameObject* target, int finger) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->activeInHierarchy()) << target->name;
    engine::Vector3 c[4];
    target->transformAs<engine::RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 lie opposite each other, so their average is the middle: (100, 200) and
    // (300, 260) give (200, 230).
    const engine::Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    ASSERT_TRUE(Covers(target, at));
    QueueTap(at, finger);
    Step(3);
}

void MenuRunTest::QueueTap(engine::Vector2 at, int finger, int holdFrames) {
    for (auto phase : {engine::RawInputEvent::Kind::PointerDown, engine::RawInputEvent::Kind::PointerUp}) {
        engine::TouchScript::Event e;
        // Queued at frame 100 with the default hold, the finger goes down at 101 and up at 102,
        // both within the three frames Tap steps; a hold of 30 would lift it at 131.
        e.frame = engine::Time::frameCount + (phase == engine::RawInputEvent::Kind::PointerDown ? 1 : 1 + holdFrames);
        e.finger = finger;
        e.phase = phase;
        e.position = at;
        taps->Add(e);
    }
}

game::Dialog* MenuRunTest::OpenTutorialLesson() {
    using game::TutorialController;
    for (game::Dialog* box : engine::FindObjectsOfType<game::Dialog>()) {
        if (!box->gameObject()->activeInHierarchy()) continue;
        const std::string& id = box->dialogTextId;
        // The story's own boxes are left to their songs.
        if (id == TutorialController::kLessonPrefab || id == TutorialController::kLongNoteLesson ||
            id == TutorialController::kWrongTapLesson)
            return box;
    }
    return nullptr;
}

bool MenuRunTest::ReadTutorialLesson() {
    game::Dialog* box = OpenTutorialLesson();
    if (!box) return false;
    Tap(box->transform()->Find("Box")->gameObject(), 9);
    return true;
}

bool MenuRunTest::StepUntilWall(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Checked once more, so a condition met by the last step still counts when the time ran out
    // during that step or the sleep.
    return done();
}

bool MenuRunTest::StepUntilPlayingWall(double seconds) {
    return StepUntilWall(
        [] {
            const game::GameController* m = Match();
            return m && m->gameState == game::GameState::PLAYING;
        },
        seconds);
}

engine::GameObject* MenuRunTest::Named(const char* path) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void MenuRunTest::PlayPerfectly() {
    engine::Ref<game::GameController> match = Match();
    ASSERT_TRUE(match);
    const auto script = PerfectScript::FromMatch(*match);
    engine::Input::AddSource(script.Feed(match));
    // The tutorial at the start of the first week stops for its lessons: the player reads them.
    ASSERT_TRUE(StepUntil(
        [this] {
            // Reading a lesson steps three more frames through Tap, from inside this condition.
            ReadTutorialLesson();
            return ActiveScene() == game::SceneController::SCENE_GAME_RESULT;
        },
        60 * 120));
    Step(2);
    EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultKind::WIN);
}

std::string MenuRunTest::LastToast() {
    game::ToastManager* toasts = game::ToastManager::instance.get();
    if (!toasts || toasts->pool.usedObjects.empty()) return "";
    engine::GameObject* go = toasts->pool.usedObjects.back().get();
    return go ? go->GetComponent<game::Toast>()->text->text : "";
}

}  // namespace testing_support
