/*
 * Turns the ball's live state into at most one finger event per poll. AimOffset works out the side
 * offset the ball needs at its landing, Poll runs the steering backwards to find the ground point
 * that gives it and projects that point to pixels, and Send both hands the event to the engine and
 * records it. The finger's state carries over between polls in down_ and last_. Both ways of
 * exporting the record go through ToJson, so a file and an in-process replay hold the same events.
 */
#include "tests/support/HopDragScript.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/TouchScript.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "modes/hop/IHopMatch.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Player.h"
#include "presentation/widgets/MovingLoop.h"

namespace testing_support {
namespace {

using Kind = engine::RawInputEvent::Kind;

// Whole 64ths of a pixel: exact in a float and in the six decimals of the written script, so a
// replay of the record sends the very same positions.
float Snap(float pixels) { return std::round(pixels * 64.0f) / 64.0f; }

const char* PhaseName(Kind kind) {
    switch (kind) {
        case Kind::PointerDown: return "down";
        case Kind::PointerMove: return "move";
        default: return "up";
    }
}

// A missing controller, or one that is not an IHopMatch, makes the cast null and counts as not
// playing.
bool Playing(const game::Player& ball) {
    const auto* match = dynamic_cast<const game::IHopMatch*>(ball.gameController.get());
    return match && match->CurrentState() == game::GameState::PLAYING;
}

engine::Camera* CameraOf(const game::Player& ball) {
    return ball.mainCamera ? ball.mainCamera.get() : engine::Camera::main();
}

game::Platform* TargetOf(const game::Player& ball) {
    if (game::Platform* to = ball.toPlatform.get()) return to;
    const game::LevelGenerator* road = ball.levelGenerator.get();
    return road && road->platforms.size() > 1 ? road->platforms[1].get() : nullptr;
}

}  // namespace

void HopDragScript::Send(std::vector<engine::RawInputEvent>& out, Kind phase, engine::Vector2 at) {
    engine::RawInputEvent e;
    e.kind = phase;
    e.pointerId = kFinger;
    e.position = at;
    out.push_back(e);
    events_.push_back({engine::Time::frameCount, phase, at});
    last_ = at;
}

// The ball comes down in the first frame whose step takes it past the target's z; a swaying
// platform is aimed at where its sway has it then.
float HopDragScript::AimOffset(game::Player& ball) {
    const float ballX = ball.transform()->position().x;
    game::Platform* target = TargetOf(ball);
    // With nothing to aim at, the present offset is the goal, so the ball is held where it is.
    if (!target) return ball.sideOffset;
    // Counts a target only when it changes, not on each poll that steers towards it.
    if (target != aimedAt_.get()) {
        aimedAt_ = target;
        ++platformsAimed_;
    }
    const engine::Vector3 at = target->transform()->position();
    float x = at.x;
    const game::MovingLoop* sway = target->GetComponent<game::MovingLoop>();
    if (sway && sway->isActiveAndEnabled()) {
        const float step = ball.SpeedMoving * engine::Time::deltaTime;
        const float ahead = at.z - ball.transform()->position().z;
        // With 1.05 to go and 0.1 a step, ceil(10.5) - 1 gives 10: this frame's own step is the
        // first, so the eleventh, which passes the target, comes ten frames later. A ball that
        // stands still or is already past the target gets 0, which aims at the sway's present
        // place.
        const float frames = step > 0.0f ? std::max(0.0f, std::ceil(ahead / step) - 1.0f) : 0.0f;
        x = sway->XAt(engine::Time::time + frames * engine::Time::deltaTime);
    }
    return x - ballX;
}

void HopDragScript::Poll(std::vector<engine::RawInputEvent>& out) {
    if (!ball_) ball_ = engine::FindObjectOfType<game::Player>();
    game::Player* ball = ball_.get();
    if (!ball || !Playing(*ball)) {
        // The lift repeats the last sent position, so it adds no sideways drag, and is sent only
        // for a finger that is down.
        if (down_) Send(out, Kind::PointerUp, last_);
        down_ = false;
        return;
    }
    engine::Camera* camera = CameraOf(*ball);
    if (!camera) return;
    const engine::Vector2 rest{Snap(static_cast<float>(engine::Screen::width()) / 2.0f),
                               Snap(static_cast<float>(engine::Screen::height()) * kFingerHeight)};
    engine::RaycastHit ground;
    // The hit gives the ground height and depth under the finger. Without a hit nothing is sent,
    // and a held finger stays where it was.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(rest)), ground, game::Player::kRayLength,
                                  ball->groundLayer))
        return;
    // No steering in the frame of the press: dragAnchor belongs to this touch only once the ball
    // has handled it, so moves start with a later poll.
    if (!down_) {
        // The press sets the ball's drag anchor under the finger this frame.
        down_ = true;
        Send(out, Kind::PointerDown, rest);
        return;
    }
    // Zero would divide by zero below, so it is taken as 1.
    const float sensitivity = ball->sensitivity != 0.0f ? ball->sensitivity : 1.0f;
    // Inverse of offset = (finger x - anchor x) * sensitivity: for an offset of 1.5, a sensitivity
    // of 3 and an anchor at 0.2, the finger belongs at 0.2 + 0.5 = 0.7.
    const engine::Vector3 goal{ball->dragAnchor.x + AimOffset(*ball) / sensitivity, ground.point.y, ground.point.z};
    const engine::Vector3 screen = camera->WorldToScreenPoint(goal);
    const engine::Vector2 at{Snap(screen.x), Snap(screen.y)};
    // A goal that snaps to the same position sends nothing, which keeps the record to real moves.
    if (at.x != last_.x || at.y != last_.y) Send(out, Kind::PointerMove, at);
}

std::string HopDragScript::ToJson() const {
    std::string out = "[";
    char line[160];
    for (size_t i = 0; i < events_.size(); ++i) {
        const HopDragEvent& e = events_[i];
        // The comma goes in front of every event but the first, so an empty record still comes out
        // as a valid empty array.
        std::snprintf(line, sizeof line,
                      "%s\n  {\"frame\": %d, \"finger\": %d, \"phase\": \"%s\", \"x\": %.6f, \"y\": %.6f}",
                      i ? "," : "", e.frame, kFinger, PhaseName(e.phase), static_cast<double>(e.position.x),
                      static_cast<double>(e.position.y));
        out += line;
    }
    out += "\n]\n";
    return out;
}

bool HopDragScript::WriteJson(const std::filesystem::path& path, std::string* error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << ToJson();
    // Closing flushes what is still buffered, so the check after it also catches a write that
    // fails only then.
    if (file) file.close();
    if (file) return true;
    if (error) *error = "cannot write " + path.string();
    return false;
}

std::shared_ptr<engine::TouchScript> HopDragScript::ToTouchScript() const {
    return engine::TouchScript::Parse(ToJson(), "ball-hop drag script");
}

}  // namespace testing_support
