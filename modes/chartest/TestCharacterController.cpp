/*
 * Plays single animations on a character by keyboard. Start finds the character, Update turns keys
 * into a mode and lane calls, and the two flags, of which at most one is set by the keys, decide
 * what PlayTestLane and ReleaseTestLane do.
 */
#include "modes/chartest/TestCharacterController.h"

#include "chart/BPMTick.h"
#include "chart/Character.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {
namespace {

using engine::KeyCode;

// The position in this array is the lane number, so the order must not change.
constexpr KeyCode kLaneKeys[] = {KeyCode::Left, KeyCode::Down, KeyCode::Up, KeyCode::Right};

}  // namespace

void TestCharacterController::Start() {
    character = engine::FindObjectOfType<Character>();
    if (!character) engine::Debug::LogWarning("The character bench found no character in its scene; keys do nothing");
}

void TestCharacterController::Update() {
    using engine::Input;
    // Both flags off is the long-note mode.
    if (Input::GetKeyDown(KeyCode::Alpha0)) singMode = missMode = false;
    if (Input::GetKeyDown(KeyCode::Alpha1)) {
        singMode = true;
        missMode = false;
    }
    if (Input::GetKeyDown(KeyCode::Alpha2)) {
        missMode = true;
        singMode = false;
    }
    // Lanes are read after the digits, so a mode picked in the same frame already applies.
    for (int lane = 0; lane < 4; ++lane) {
        if (Input::GetKeyDown(kLaneKeys[lane])) PlayTestLane(lane);
        if (Input::GetKeyUp(kLaneKeys[lane])) ReleaseTestLane(lane);
    }
}

void TestCharacterController::PlayTestLane(int lane) {
    Character* singer = character.get();
    if (!singer) return;
    if (singMode)
        singer->Sing(lane);
    else if (missMode)
        singer->MissNote(lane);
    else
        singer->SingLongStart(lane);
    // The component check keeps later presses from adding a second clock.
    if (!GetComponent<BPMTick>()) {
        auto* clock = gameObject()->AddComponent<BPMTick>();
        clock->bpm = kBeatBpm;
        clock->Add(singer->gameObject());
    }
}

void TestCharacterController::ReleaseTestLane(int lane) {
    // Singing and missing have no end call; only a held note does.
    if (singMode || missMode) return;
    if (Character* singer = character.get()) singer->SingLongEnd(lane);
}

}  // namespace game
