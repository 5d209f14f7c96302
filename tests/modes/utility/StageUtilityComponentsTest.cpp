// The small stage components: the parallax layer that follows the match background, the
// joystick mover and its squared-off direction, and the on/off setting switch.

#include <gtest/gtest.h>

#include "core/GameStatic.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "match/GameController.h"
#include "modes/utility/OnScreenJoystick.h"
#include "modes/utility/ParallaxBackground.h"
#include "modes/utility/PlayerMoveController.h"
#include "modes/utility/Setting.h"
#include "presentation/audio/SoundManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MatchFixture.h"

using namespace game;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Moves a background, pushes a stick or presses a switch, steps some frames, and then compares
// positions or shown objects. The parallax tests reach the match through the shared
// GameStatic::ins, which points at a bare match controller only once a test calls
// MakeMatchBackground. The mover takes its input from an OnScreenJoystick and is held between two
// marker transforms. The switch tests reuse this fixture and follow one press to the shown object,
// the stored preference and the mixer's volume.
class StageUtilityComponentsTest : public testing_support::EngineTest {
  protected:
    // A match controller with a background, made current through a GameStatic.
    GameObject* MakeMatchBackground() {
        bare = testing_support::BareMatch::Make();
        GameObject* background = GameObject::Create("Background");
        bare.match->background = background;
        auto* statics = bare.match->gameObject()->AddComponent<GameStatic>();
        statics->gameController = bare.match;
        // Set last, when the controller and its background are in place, so whoever finds ins can
        // follow it all the way to the background.
        GameStatic::ins = statics;
        return background;
    }
    testing_support::BareMatch bare;
};

TEST_F(StageUtilityComponentsTest, AParallaxLayerFollowsTheBackgroundsMovementTimesItsMultiplier) {
    GameObject* background = MakeMatchBackground();
    // Placed before the layer's first frame, so (10, 3) is the point movement is measured from and
    // is not itself followed.
    background->transform()->SetPosition({10, 3, 0});
    auto* layer = GameObject::Create("Far")->AddComponent<ParallaxBackground>();
    layer->transform()->SetPosition({0, 0, 5});
    layer->SetValue(0.5f);
    Step();
    ASSERT_EQ(layer->followed(), background);
    for (int i = 0; i < 10; ++i) {
        // Ten moves of (1, -0.4) add up to (10, -4), and times 0.5 that is (5, -2). The 7 on z is
        // there to show up if depth were followed too.
        background->transform()->SetPosition(background->transform()->position() + Vector3(1, -0.4f, 7));
        Step();
    }
    Step();  // the last frame's step eases in over one frame
    const Vector3 p = layer->transform()->position();
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.y, -2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 5.0f) << "depth is not followed";

    layer->SetValue(-2.0f);  // a negative multiplier runs the other way
    background->transform()->SetPosition(background->transform()->position() + Vector3(1, 0, 0));
    // One unit times -2 takes x from 5 to 3. The second frame is again for the easing.
    Step(2);
    EXPECT_NEAR(layer->transform()->position().x, 3.0f, 1e-4f);
}

TEST_F(StageUtilityComponentsTest, AParallaxLayerWaitsForAMatchAndStartsFromWhereTheBackgroundThenIs) {
    auto* layer = GameObject::Create("Far")->AddComponent<ParallaxBackground>();
    // With a multiplier of 1 the layer's expected positions are simply the background's
    // differences.
    layer->SetValue(1.0f);
    Step(3);
    EXPECT_EQ(layer->followed(), nullptr);
    // The match appears after the layer has already run three frames without one, so a single
    // lookup at its start would not be enough.
    GameObject* background = MakeMatchBackground();
    background->transform()->SetPosition({50, 0, 0});  // moved before the layer saw it: no jump
    Step(2);
    ASSERT_EQ(layer->followed(), background);
    EXPECT_FLOAT_EQ(layer->transform()->position().x, 0.0f);
    // From 50 to 52 and from 0 to 1 is a movement of (2, 1), which is where the layer must stand,
    // having started at the origin.
    background->transform()->SetPosition({52, 1, 0});
    Step(2);
    EXPECT_NEAR(layer->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(layer->transform()->position().y, 1.0f, 1e-4f);
    // Without a match controller it holds still.
    GameStatic::ins = nullptr;
    // A layer that still followed would go 8 units further, to x 10.
    background->transform()->SetPosition({60, 1, 0});
    Step(2);
    EXPECT_NEAR(layer->transform()->position().x, 2.0f, 1e-4f);
}

TEST_F(StageUtilityComponentsTest, TheJoystickDirectionMakesTheLargerComponentWhole) {
    // d is the expected direction: both components divided by the larger size, signs kept. (0.8,
    // 0.4) over 0.8 gives (1, 0.5), and a stick at rest must give (0, 0) and not a division by
    // zero.
    struct Case {
        float h, v;
        Vector2 d;
    };
    const Case cases[] = {
        {0, 0, {0, 0}},       {0.3f, 0, {1, 0}},        {-0.3f, 0, {-1, 0}},       {0, 0.2f, {0, 1}},
        {0, -1, {0, -1}},     {0.8f, 0.4f, {1, 0.5f}},  {-0.8f, 0.4f, {-1, 0.5f}}, {0.25f, -1, {0.25f, -1}},
        {0.5f, 0.5f, {1, 1}}, {-0.5f, -0.5f, {-1, -1}}, {0.5f, -0.5f, {1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " v " << c.v);
        const Vector2 d = PlayerMoveController::Direction(c.h, c.v);
        EXPECT_FLOAT_EQ(d.x, c.d.x);
        EXPECT_FLOAT_EQ(d.y, c.d.y);
    }
}

TEST_F(StageUtilityComponentsTest, TheMoverStepsAWholeSpeedPerFrameWithinTheBoundaries) {
    auto* stick = GameObject::Create("Stick")->AddComponent<OnScreenJoystick>();
    auto* ship = GameObject::Create("Ship");
    ship->transform()->SetPosition({0, 0, 3});
    auto* low = GameObject::Create("Low");
    low->transform()->SetPosition({-20, -12, 0});
    auto* high = GameObject::Create("High");
    high->transform()->SetPosition({20, 12, 0});
    auto* mover = GameObject::Create("Mover")->AddComponent<PlayerMoveController>();
    mover->inputControl = stick;
    mover->target = ship->transform();
    mover->boundaryTransform1 = low->transform();
    mover->boundaryTransform2 = high->transform();

    Step(5);  // at rest
    EXPECT_EQ(ship->transform()->position(), Vector3(0, 0, 3));

    stick->Push({70.7f, 70.7f});  // 45 degrees, not a full push
    Step();
    // Equal components become (1, 1), so each axis moves by the full 5; a diagonal step is not
    // shortened to a length of 5.
    EXPECT_EQ(ship->transform()->position(), Vector3(5, 5, 3)) << "moveSpeed on both axes in one frame";
    // From (5, 5), three more steps would lead to (20, 20). x arrives at its limit exactly while y
    // is stopped at 12, so each axis is held on its own.
    Step(3);
    EXPECT_EQ(ship->transform()->position(), Vector3(20, 12, 3)) << "held by the high boundary";

    stick->Push({-100, 0});
    // The stick stays pushed while movement is off, so switching it back on must move the ship
    // without new input.
    mover->canMove = false;
    Step();
    EXPECT_EQ(ship->transform()->position(), Vector3(20, 12, 3));
    mover->canMove = true;
    // Eight steps of 5 lead from x 20 to -20, and the last two must be stopped by the low
    // boundary. The push has no vertical part, so y keeps its 12.
    Step(10);
    EXPECT_EQ(ship->transform()->position(), Vector3(-20, 12, 3));

    stick->Release();
    ship->transform()->SetPosition({-40, 30, 3});  // outside: at rest it is left there
    Step();
    EXPECT_EQ(ship->transform()->position(), Vector3(-40, 30, 3));
}

TEST_F(StageUtilityComponentsTest, TheStickReadsTheDragFromWhereItWasPressed) {
    auto* stick = GameObject::Create("Stick")->AddComponent<OnScreenJoystick>();
    engine::PointerEventData e;
    e.pressPosition = e.position = {300, 200};
    stick->OnPointerDown(e);
    EXPECT_FALSE(e.useDragThreshold);
    e.position = {350, 200};
    stick->OnDrag(e);
    // A drag of 50 reads as 0.5, so the rim lies 100 from the press point. The next drag goes 300
    // down and must read -1, not -3.
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    e.position = {300, -100};  // past the rim: held on the circle
    stick->OnDrag(e);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(stick->Vertical(), -1.0f);
    stick->OnPointerUp(e);
    EXPECT_EQ(stick->Horizontal(), 0.0f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
}

// Adds a SoundManager whose mixer exposes the music volume, so a press can be followed through to
// the level it sets.
class SettingTest : public StageUtilityComponentsTest {
  protected:
    void SetUp() override {
        StageUtilityComponentsTest::SetUp();
        mixer = engine::AudioMixer::Create("MainMixer");
        mixer->AddGroup("Music");
        // The first name is the one MusicDb asks for, the second is the group whose volume it
        // controls.
        mixer->ExposeParameter("Music Volume", "Music");
        GameObject::Create("Sound")->AddComponent<SoundManager>()->mainMixer = mixer;
    }
    // The name and both objects are set before the Step, because the setting starts in that frame
    // and reads the stored value. A test that needs a stored value must therefore write it before
    // calling this.
    Setting* MakeSwitch() {
        auto* setting = GameObject::Create("MusicSwitch")->AddComponent<Setting>();
        setting->settingName = "Sound";
        setting->on = GameObject::Create("On");
        setting->off = GameObject::Create("Off");
        Step();
        return setting;
    }
    float MusicDb() const {
        // Starts at 1, a level none of the tests expects, so a GetFloat that finds nothing fails
        // the comparison.
        float db = 1;
        mixer->GetFloat("Music Volume", db);
        return db;
    }
    void ExpectShows(Setting* setting, bool on) {
        EXPECT_EQ(setting->isOn(), on);
        EXPECT_EQ(setting->on->activeSelf(), on);
        EXPECT_EQ(setting->off->activeSelf(), !on);
    }
    std::shared_ptr<engine::AudioMixer> mixer;
};

TEST_F(SettingTest, WithNothingStoredItStartsOnAndTheFirstPressSwitchesTheMusicOff) {
    Setting* setting = MakeSwitch();
    ExpectShows(setting, true);
    EXPECT_FLOAT_EQ(MusicDb(), 0.0f);
    setting->ChangeSetting();
    ExpectShows(setting, false);
    // The default of -1 tells a stored 0 apart from a missing entry.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", -1), 0);
    // Off is the mixer's lowest level, while on is 0 dB, which leaves the music as loud as it is.
    EXPECT_FLOAT_EQ(MusicDb(), engine::AudioMixer::kMinDb);
    EXPECT_TRUE(setting->gameObject()->SendMessage("ChangeSetting"));  // the button's way
    ExpectShows(setting, true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", -1), 1);
    EXPECT_FLOAT_EQ(MusicDb(), 0.0f);
}

TEST_F(SettingTest, AStoredValueOtherThanOneStartsOff) {
    // Only 1 reads as on, so 2 and -1 count as off just like 0, and one press must lead from each
    // of them to on.
    for (int stored : {0, 2, -1}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetInt("Sound", stored);
        Setting* setting = MakeSwitch();
        ExpectShows(setting, false);
        setting->ChangeSetting();
        ExpectShows(setting, true);
        EXPECT_FLOAT_EQ(MusicDb(), 0.0f);
        // The old switch is removed before the next value is stored, so each round has a switch
        // that starts from that value.
        engine::World::Destroy(setting->gameObject(), 0);
    }
}

}  // namespace
