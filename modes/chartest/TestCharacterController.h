#pragma once
// A keyboard bench for a character's animations, in a scene of its own outside any match. The
// digit keys pick what a direction key does: 1 sings, 2 misses, 0 holds a long note (sung while
// the key is down). The arrows are the lanes: left 0, down 1, up 2, right 3. The first lane played
// puts a beat clock at 100 bpm on the bench, which drives the character's idle from then on.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class Character;

class TestCharacterController : public engine::ComponentOf<TestCharacterController> {
public:
    static constexpr int kBeatBpm = 100;

    engine::Ref<Character> character;  // the first character of the scene, found when the bench starts
    bool singMode = false;
    bool missMode = false;

    void Start() override;
    void Update() override;

    void PlayTestLane(int lane);
    void ReleaseTestLane(int lane);
};

}  // namespace game
