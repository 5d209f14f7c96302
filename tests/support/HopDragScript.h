#pragma once
// The perfect player of the ball-hop mode: one finger goes down once the match plays and drags
// the ball over the middle of every platform the road lays, so each landing rates PERFECT.
//
// It reads the laid road live rather than working the drags out from the chart: the lane of each
// platform and the sway of each moving one come from the game's random numbers, drawn by the road,
// the theme and the effects of the scene in the order they run, so only the running scene knows
// where a platform lies. What the player sends is recorded frame by frame; a run on the stepping
// clock with the same seed repeats exactly, so the record is a plain touch script that replays the
// run it was made on: `ToTouchScript()` on a second start of a test, or `WriteJson` for
// `tapline --headless --scene <scene> --seed <seed> --touch-script hop.json` when the test run was
// started the way the executable starts (the engine fresh, that scene loading on frame 1, the
// same seed), since its frames count from the engine's start.
//
// What it needs of the scene (all found from the ball, the one game::Player):
//   - Player::gameController: the match (an IHopMatch); the finger is down only while it PLAYS,
//     and lifts when it stops (pause, loss, the song's end).
//   - Player::levelGenerator: the road; the target is Player::toPlatform, else the road's
//     platforms[1] before the ball has taken one.
//   - Player::mainCamera (else Camera::main()): the camera the ball's steering casts its ray from.
//   - Player::groundLayer: a flat ground collider under the road, hit by the ray through the point
//     kFingerHeight up the screen's middle (where the finger stays in depth).
//   - The ball's drag-to-steer mapping of Player::UpdateSteering: the press sets dragAnchor at the
//     ground point under the finger; while held, the ball's side offset eases by kDragFollow a frame
//     towards (finger's ground x - dragAnchor.x) x sensitivity. The player reads dragAnchor and
//     sensitivity off the ball and puts the finger where that goal is the target's x less the ball's
//     own x (the ball object does not turn; its jumping part is offset sideways).
//   - A platform's x is its object's; a moving one sways by a MovingLoop on that object, whose x
//     at the landing's game time is aimed at.
// A landing is rated against the mark landingMarkHeight above the platform, so the ball's rest
// height must lie within reach of it: steering mends only x.
//
// Using it in a gtest run of the ball-hop scene:
//
//   auto hop = std::make_shared<testing_support::HopDragScript>();
//   engine::Input::AddSource(hop);                    // before the match plays
//   ... step to the result ...
//   hop->WriteJson("hop.json");                       // the same run for the executable

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class TouchScript;
}
namespace game {
class Platform;
class Player;
}  // namespace game

namespace testing_support {

// One event the player sent: on the frame (Time::frameCount) whose poll sent it.
struct HopDragEvent {
    int frame = 0;
    engine::RawInputEvent::Kind phase = engine::RawInputEvent::Kind::PointerDown;
    engine::Vector2 position;
};

class HopDragScript final : public engine::InputSource {
  public:
    // The finger's height on the screen, as a share of it from the bottom.
    static constexpr float kFingerHeight = 0.25f;
    static constexpr int kFinger = 0;

    // Steers the scene's ball, found on each poll until one is there (a scene loaded later is fine).
    void Poll(std::vector<engine::RawInputEvent>& out) override;

    const std::vector<HopDragEvent>& events() const { return events_; }
    // The platforms the ball was steered to, one by one along the road.
    int platformsAimed() const { return platformsAimed_; }

    // {"frame", "finger", "phase", "x", "y"} events, the form TouchScript reads.
    std::string ToJson() const;
    // False (with the reason in `error`, when given) when the file cannot be written.
    bool WriteJson(const std::filesystem::path& path, std::string* error = nullptr) const;
    std::shared_ptr<engine::TouchScript> ToTouchScript() const;

  private:
    void Send(std::vector<engine::RawInputEvent>& out, engine::RawInputEvent::Kind phase, engine::Vector2 at);
    // The side offset the ball should have when it comes down on its target.
    float AimOffset(game::Player& ball);

    engine::Ref<game::Player> ball_;
    engine::Ref<game::Platform> aimedAt_;
    bool down_ = false;
    engine::Vector2 last_;
    std::vector<HopDragEvent> events_;
    int platformsAimed_ = 0;
};

}  // namespace testing_support
