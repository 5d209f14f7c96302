// Singing characters: trigger names by direction (mirrored when the sides are swapped, falling
// back to the lane), the miss tint, idle speeds per tempo, the lock of one-off animations, and
// the skeletal variant's whole-rig colours.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/Character.h"
#include "chart/CharacterData.h"
#include "chart/SkeletalCharacter.h"
#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;

// DirectionCase::word counts in this order, and the switch in the direction test repeats it by
// number, so keep them in step.
const char* const kWords[] = {"Sing", "SingLongStart", "SingLongEnd", "MissNote"};

// A controller with the four sing words for directions 0 to lanes - 1, "Idle" and the speeds.
std::shared_ptr<AnimatorController> SingController(int directions, float idleLength = 0.5f) {
    // Idle is added first because Make takes states()[0] as the idle clip. Its default length of
    // 0.5 s is one beat at 120 bpm, which makes the speed there exactly 1.
    auto c = AnimatorController::Create("singer");
    c->AddState("Idle", engine::AnimationClip::Create("Idle", idleLength, true)).speedParameter = "IdleSpeed";
    c->AddTrigger("Idle");
    c->AddFloat("IdleSpeed", 1.0f);
    for (const char* word : kWords)
        for (int d = 0; d < directions; ++d) c->AddTrigger(word + std::to_string(d));
    // There are eight speeds whatever the number of directions. Only the triggers are limited, so
    // a controller for 4 directions lacks "Sing4" to "Sing7" and brings out the fallback.
    for (int d = 0; d < 8; ++d) c->AddFloat("SingLongSpeed" + std::to_string(d), 1.0f);
    return c;
}

class CharacterTest : public testing_support::EngineTest {
  protected:
    // With spriteOnChild the renderer sits on an inactive child called "sprite", so the character
    // has to find it by name among objects that are switched off.
    Character* Make(int directions, bool spriteOnChild = false) {
        GameObject* go = GameObject::Create("singer");
        auto sprite = engine::Sprite::FromTexture(engine::Texture2D::Create(20, 40, Color::white()), 10);
        GameObject* body = go;
        if (spriteOnChild) {
            body = GameObject::Create("sprite", go->transform());
            body->SetActive(false);
        }
        body->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
        Animator* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(SingController(directions));
        engine::ConstructionScope scope;  // the character wakes after its fields are set
        Character* c = go->AddComponent<Character>();
        c->animator = animator;
        c->idleClip = animator->runtimeAnimatorController()->states()[0].clip;
        // The scope closes on return, so callers receive a character that is already awake.
        // Whatever it reads on waking, such as GameConfig::showCharacters, must be set before
        // Make.
        return c;
    }
    // Returns the triggers that are set and not yet used up, in the controller's order. Call it
    // before a Step, since the animator may consume a trigger when it changes state.
    static std::vector<std::string> SetTriggers(const Character* c) {
        std::vector<std::string> out;
        for (const auto& p : c->animator->parameters())
            if (p.type == engine::AnimatorControllerParameterType::Trigger && c->animator->GetBool(p.name))
                out.push_back(p.name);
        return out;
    }
};

// An empty expected list means that the call must set no trigger at all.
struct DirectionCase {
    const char* name;
    int directions;  // triggers the controller defines per word
    bool swapped;
    int word;  // index into kWords
    int direction;
    std::vector<std::string> expected;
};

class CharacterDirectionTest : public CharacterTest, public ::testing::WithParamInterface<DirectionCase> {};

// When swapped, 4 to 7 are mirrored as 11 - d, 0 and 3 change places, and 1 stays. If the
// controller lacks the trigger, the original direction is reduced to its lane and mapped again:
// swapped 7 first gives 4, "Sing4" is absent, lane 7 % 4 = 3 maps to 0, so "Sing0" is set.
TEST_P(CharacterDirectionTest, SetsTheTriggerOfTheMappedDirection) {
    const DirectionCase& k = GetParam();
    Character* c = Make(k.directions);
    c->isSwapCharacter = k.swapped;
    switch (k.word) {
        case 0:
            c->Sing(k.direction);
            break;
        case 1:
            c->SingLongStart(k.direction);
            break;
        case 2:
            c->SingLongEnd(k.direction);
            break;
        default:
            c->MissNote(k.direction);
            break;
    }
    EXPECT_EQ(SetTriggers(c), k.expected);
}

// The "FourLanes" cases define triggers 0 to 3 only, so directions from 4 up must fall back.
// MissNote does not fall back: direction 5 sets nothing there.
INSTANTIATE_TEST_SUITE_P(
    Directions, CharacterDirectionTest,
    ::testing::Values(DirectionCase{"SwappedMirrorsFourToSeven", 8, true, 0, 4, {"Sing7"}},
                      DirectionCase{"SwappedKeepsOne", 8, true, 0, 1, {"Sing1"}},
                      DirectionCase{"SwappedMirrorsZeroToThree", 8, true, 0, 0, {"Sing3"}},
                      DirectionCase{"UnswappedKeepsFour", 8, false, 0, 4, {"Sing4"}},
                      DirectionCase{"FourLanesFallBackToTheLane", 4, false, 0, 6, {"Sing2"}},
                      DirectionCase{"FourLanesSwappedFallBackMapsAgain", 4, true, 0, 7, {"Sing0"}},
                      DirectionCase{"LongStartFallsBack", 4, false, 1, 5, {"SingLongStart1"}},
                      DirectionCase{"LongEndFallsBack", 4, true, 2, 4, {"SingLongEnd3"}},
                      DirectionCase{"MissHasNoFallback", 4, false, 3, 5, {}},
                      DirectionCase{"MissMirrors", 8, true, 3, 7, {"MissNote4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tint takes red, green and blue from the miss colour and alpha from the character's own
// colour. Direction 5 has no trigger on this controller, so the tint shows that it does not depend
// on the animation being found.
TEST_F(CharacterTest, MissTintKeepsTheCharactersAlphaUntilTheNextSing) {
    Character* c = Make(4);
    c->color = QuavColor::Create(Color(1, 0.8f, 0.6f, 0.5f));
    c->MissNote(5);
    const Color tinted = c->spriteRenderer->color;
    EXPECT_FLOAT_EQ(tinted.r, 85.0f / 255.0f);
    EXPECT_FLOAT_EQ(tinted.g, 40.0f / 255.0f);
    EXPECT_FLOAT_EQ(tinted.b, 193.0f / 255.0f);
    EXPECT_FLOAT_EQ(tinted.a, 0.5f);
    c->SingLongEnd(1);  // a long sing's end leaves the tint
    EXPECT_EQ(c->spriteRenderer->color, tinted);
    c->Sing(1);
    EXPECT_EQ(c->spriteRenderer->color, Color(1, 0.8f, 0.6f, 0.5f));
}

// Triggers left over from other directions would play later, out of turn. Starting a long sing
// therefore clears starts and ends of all directions here, and ending it clears the start just
// set.
TEST_F(CharacterTest, SingLongStartClearsEarlierLongSingTriggers) {
    Character* c = Make(8);
    c->animator->SetTrigger("SingLongEnd3");
    c->animator->SetTrigger("SingLongStart6");
    c->SingLongStart(1);
    EXPECT_EQ(SetTriggers(c), std::vector<std::string>{"SingLongStart1"});
    c->SingLongEnd(1);
    EXPECT_EQ(SetTriggers(c), std::vector<std::string>{"SingLongEnd1"});
}

// Speed is clip length divided by beat length, so that a clip fills a beat: at 120 bpm a beat is
// 0.5 s, and the 1.5 s clip needs speed 3.
TEST_F(CharacterTest, IdleSpeedsAreComputedOncePerTempo) {
    Character* c = Make(4);
    c->singLongClip = {engine::AnimationClip::Create("long0", 1.5f), nullptr};
    c->Idle(120);
    EXPECT_FLOAT_EQ(c->idleSpeed, 1.0f);  // a 0.5 s loop at 0.5 s per beat
    EXPECT_FLOAT_EQ(c->animator->GetFloat("IdleSpeed"), 1.0f);
    EXPECT_FLOAT_EQ(c->animator->GetFloat("SingLongSpeed0"), 3.0f);
    EXPECT_FLOAT_EQ(c->animator->GetFloat("SingLongSpeed1"), 0.0f);  // a missing clip has no length
    EXPECT_FLOAT_EQ(c->animator->GetFloat("SingLongSpeed2"), 1.0f);  // beyond the clips: untouched
    EXPECT_TRUE(c->animator->GetBool("Idle"));

    // The 7 is a marker no calculation here would give. It survives a second Idle(120), which
    // proves that an unchanged tempo does not write the speeds again.
    c->animator->SetFloat("IdleSpeed", 7.0f);
    c->Idle(120);
    EXPECT_FLOAT_EQ(c->animator->GetFloat("IdleSpeed"), 7.0f);
    // At 60 bpm a beat lasts 1 s: 0.5 / 1 * 4 = 2. Tick with a new tempo recomputes the speed just
    // as Idle does.
    c->idleSpeedScale = 4.0f;  // four loops a beat at one beat a second
    c->Tick(60);
    EXPECT_FLOAT_EQ(c->animator->GetFloat("IdleSpeed"), 2.0f);
    EXPECT_FLOAT_EQ(c->animationBpm, 60.0f);
}

// While the lock holds, Sing, MissNote and Idle are dropped rather than queued: none of their
// triggers is set, and none appears after the lock ends.
TEST_F(CharacterTest, AOneOffAnimationLocksSingingForItsLength) {
    Character* c = Make(4);
    auto clip = engine::AnimationClip::Create("Hey", 2.0f);
    auto controller = SingController(4);
    controller->AddState("Hey", clip);
    c->ChangeAnimator(controller);
    c->PlayAnimationByName("He");  // no exact name: every clip that holds the text
    EXPECT_TRUE(c->isAnimationLocked);
    Step();
    EXPECT_TRUE(c->animator->GetCurrentAnimatorStateInfo().IsName("Hey"));
    c->Sing(0);
    c->MissNote(0);
    c->Idle(100);
    EXPECT_TRUE(SetTriggers(c).empty());
    // The checks lie on both sides of the clip's 2.0 s: still locked after about 1.9 s, and free
    // after about 2.1 s.
    StepSeconds(1.9);
    EXPECT_TRUE(c->isAnimationLocked);
    StepSeconds(0.2);
    EXPECT_FALSE(c->isAnimationLocked);
    c->Sing(0);
    EXPECT_EQ(SetTriggers(c), std::vector<std::string>{"Sing0"});
}

// The setting comes before Make because the character wakes inside it, and the renderer is found
// disabled without any Step. No colour was assigned, so the character makes a white one for
// itself.
TEST_F(CharacterTest, FindsItsSpriteOnAChildNamedSpriteAndHidesItWhenCharactersAreOff) {
    GameConfig::showCharacters = 0;
    Character* c = Make(4, true);
    ASSERT_TRUE(c->spriteRenderer);
    EXPECT_EQ(c->spriteRenderer->gameObject()->name, "sprite");
    EXPECT_FALSE(c->spriteRenderer->enabled());
    ASSERT_TRUE(c->color);
    EXPECT_EQ(c->color->ToColor(), Color::white());
}

// The position given is that of the foot, not of the root. The foot is offset by (0.5, -2), so
// putting it on (3, 1) moves the root to (2.5, 3).
TEST_F(CharacterTest, SetPositionPutsTheFootOnThePoint) {
    Character* c = Make(4);
    GameObject* foot = GameObject::Create("foot", c->transform());
    foot->transform()->SetLocalPosition({0.5f, -2.0f, 0});
    c->footTranform = foot->transform();
    c->SetPosition({3, 1, 0});
    EXPECT_EQ(c->GetFootPosition(), engine::Vector3(3, 1, 0));
    EXPECT_EQ(c->transform()->position(), engine::Vector3(2.5f, 3, 0));
    // The sprite is 2 x 4 units around the character's position.
    EXPECT_EQ(c->GetBottomPosition(), engine::Vector3(2.5f, 1, 0));
    // The left point is the root's x less this offset: 2.5 - 2 = 0.5.
    c->offsetShowCam = 2;
    EXPECT_EQ(c->GetLeftPosition(), engine::Vector3(0.5f, 3, 0));
    // The focus scale stays at one until a focus transform is set. After that, focusScale is used
    // on all three axes.
    EXPECT_EQ(c->GetFocusScale(), engine::Vector3::one());
    c->SetFocusTransform(foot->transform());
    c->focusScale = 1.5f;
    EXPECT_EQ(c->GetFocusScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
}

// The colour goes to the skeleton, and the renderer passes it on to the sprites below, here one on
// a child object with an alpha of its own. Unlike the plain character, this one takes the miss
// colour together with its alpha.
TEST_F(CharacterTest, SkeletalCharacterTintsTheWholeRig) {
    GameObject* go = GameObject::Create("rig");
    GameObject* arm = GameObject::Create("arm", go->transform());
    auto* part = arm->AddComponent<engine::SpriteRenderer>();
    part->sprite = engine::Sprite::FromTexture(engine::Texture2D::Create(10, 10, Color::white()), 10);
    part->color = Color(1, 1, 1, 0.5f);
    Animator* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(SingController(4));
    auto* rig = go->AddComponent<platform::SkeletonAnimation>();
    auto* renderer = go->AddComponent<platform::SkeletonRenderer>();
    SkeletalCharacter* c = nullptr;
    {
        engine::ConstructionScope scope;
        c = go->AddComponent<SkeletalCharacter>();
        c->animator = animator;
        c->color = QuavColor::Create(Color(1, 1, 1, 0.8f));
    }
    Step();
    ASSERT_EQ(c->skeleton, rig->skeleton);
    EXPECT_EQ(c->meshRenderer.get(), renderer);
    EXPECT_FLOAT_EQ(c->GetAlpha(), 0.8f);

    c->MissNote(2);
    EXPECT_EQ(rig->skeleton->color, c->colorChangeWhenMiss);  // alpha included
    EXPECT_TRUE(animator->GetBool("MissNote2"));
    // The colour is set on the skeleton at once, but the parts take it over when the renderer
    // refreshes.
    renderer->Refresh();
    EXPECT_FLOAT_EQ(part->color.b, 193.0f / 255.0f);
    EXPECT_FLOAT_EQ(part->color.a, 0.5f);  // the part's own alpha times the rig's

    c->SetSortingOrder(7);
    // The sorting order reaches the parts with the next frame, while disabling the renderer below
    // hides them without one.
    Step();
    EXPECT_EQ(part->sortingOrder, 7);
    EXPECT_EQ(c->GetSortingOrder(), 7);
    EXPECT_EQ(c->GetCenterPosition(), engine::Vector3(0, 0, 0));
    renderer->SetEnabled(false);
    EXPECT_FALSE(part->enabled());
}

// Song "a" is listed twice and the first entry wins, so 3 is returned and not 9. A song that is
// not listed gets the common offsets.
TEST(CharacterDataTest, InstrumentOffsetsOfTheSongElseTheCommonOnes) {
    CharacterData data;
    data.commonInstOffsets = {0, 12};
    data.instOffsets = {{"a", {3}}, {"b", {5}}, {"a", {9}}};
    EXPECT_EQ(data.GetInstOffsets("a"), std::vector<int>{3});
    EXPECT_EQ(data.GetInstOffsets("b"), std::vector<int>{5});
    EXPECT_EQ(data.GetInstOffsets("c"), (std::vector<int>{0, 12}));
}

}  // namespace
}  // namespace game
