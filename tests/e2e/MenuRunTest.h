#pragma once
// Runs through the menus: a touch source the test aims at the buttons a scene built, taps on the
// middle of an object as a person's finger lands, waits that let real time pass too (the advert
// stand-ins count it), and the toast on screen.

#include <functional>
#include <memory>
#include <string>

#include "tests/e2e/EndToEndTest.h"

namespace engine {
class TouchScript;
}
namespace game {
class Dialog;
}

namespace testing_support {

class MenuRunTest : public EndToEndTest {
protected:
    // Restarts the engine with `ads` as the data folder's "ads.json", a touch source for Tap, and
    // the named scene loading.
    void OpenScene(const std::string& scene, const std::string& ads);
    // A finger down and up on the middle of the object.
    void Tap(const engine::GameObject* target, int finger = 0);
    // A finger down at `at` (screen pixels) on the next frame and up `holdFrames` later, queued
    // without stepping.
    void QueueTap(engine::Vector2 at, int finger = 0, int holdFrames = 1);
    // Reads on a tutorial lesson that is open (a tap on its box, with a finger of its own so a
    // song's player keeps theirs); false when none is open.
    bool ReadTutorialLesson();
    // The tutorial lesson shown now (a story dialogue box reading a lesson), or none.
    static game::Dialog* OpenTutorialLesson();
    // Steps until `done`, letting real time pass as well; false after `seconds` of it.
    bool StepUntilWall(const std::function<bool()>& done, double seconds);
    // Steps until a song plays, with real time for an advert in between.
    bool StepUntilPlayingWall(double seconds = 20.0);
    // The object at `path` under the scene's "Canvas"; none when missing.
    static engine::GameObject* Named(const char* path);
    // Plays the running song perfectly up to its result screen (a win).
    void PlayPerfectly();
    // The text of the newest toast shown, empty when none.
    static std::string LastToast();

    std::shared_ptr<engine::TouchScript> taps;
};

// Adverts that are at hand at once and close by themselves after a moment of real time.
inline constexpr const char* kQuickAdverts =
    R"({"autoClose": true, "interstitialSeconds": 0.05, "rewardedSeconds": 0.05,
        "primary": {"initDelay": 0, "loadDelay": 0}, "fallback": {"loadDelay": 0}})";

}  // namespace testing_support
