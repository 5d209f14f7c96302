// High-score labels, the frame-rate label, click feedback, tappable sprites over the notes,
// remote switches and the show/hide switches.

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "menus/SettingController.h"
#include "platform/Haptics.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/widgets/ButtonSounds.h"
#include "presentation/widgets/FpsCounter.h"
#include "presentation/widgets/HighScore.h"
#include "presentation/widgets/ObjectEnableController.h"
#include "presentation/widgets/ObjectSwitches.h"
#include "presentation/widgets/OnTapSprite.h"
#include "presentation/widgets/UIManager.h"
#include "services/RemoteConfig.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

// Remembers what a tapped tile told it.
class LetterListener : public ComponentOf<LetterListener> {
public:
    // Declares the Operations function that is defined below the class. Without that table the
    // listener could not be reached by operation name.
    ENGINE_OPERATIONS;
    int taps = 0;
    Ref<Object> last;
    void OnLetterTapped(Ref<Object> from) {
        ++taps;
        last = from;
    }
};

// The table is built once, on first use, and extends the one of the base class. The string is the
// name that a message is matched against, so it must stay equal to the name the tile sends.
const OperationTable* LetterListener::Operations() const {
    static const OperationTable table(Super::Operations(), {Op("OnLetterTapped", &LetterListener::OnLetterTapped)});
    return &table;
}

class InterfaceWidgetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The haptic counts are global and outlive a test, so they are cleared before each one.
        platform::Haptics::ResetCounts();
    }

    // A label object with its text on a child, as the song rows lay it out.
    HighScore* PlaceHighScore(const std::string& id) {
        auto* go = GameObject::Create("HighScore");
        // HighScore sits on the parent and finds its Text below it. It can therefore hide the
        // whole row by switching off its own object.
        GameObject::Create("Label", go->transform())->AddComponent<Text>();
        auto* h = go->AddComponent<HighScore>();
        h->id = id;
        return h;
    }

    GameController* PlaceMatch() { return GameObject::Create("GameController")->AddComponent<GameController>(); }

    // The world height is the only thing that varies between tiles, because it decides whether a
    // press blocks the notes.
    OnTapSprite* PlaceTile(float worldY) {
        auto* go = GameObject::Create("Tile");
        go->transform()->SetPosition({0.0f, worldY, 0.0f});
        return go->AddComponent<OnTapSprite>();
    }
};

}  // namespace

TEST_F(InterfaceWidgetsTest, HighScoreShowsTheStoredScoreWithSeparatorsAndHidesWithoutOne) {
    struct Case {
        int stored;
        bool shown;
        const char* label;
    };
    // A stored 0 stands for no score at all, as nothing is written for it. The row is hidden then,
    // but its label is still filled in.
    const Case cases[] = {{0, false, "Highscore: 0"}, {12345, true, "Highscore: 12,345"}, {1234567, true, "Highscore: 1,234,567"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string id = "song" + std::to_string(n++);
        if (c.stored > 0) PlayerStatsStore::TrySetHighScore(id, c.stored);
        HighScore* h = PlaceHighScore(id);
        Step();  // Start refreshes it
        EXPECT_EQ(h->gameObject()->activeSelf(), c.shown);
        // Passing true includes inactive objects in the search. Without it the label of the hidden
        // first row would not be found.
        EXPECT_EQ(h->gameObject()->GetComponentInChildren<Text>(true)->text, c.label);
    }

    // A row reused for another song takes that song's score.
    HighScore* row = PlaceHighScore("song0");
    Step();
    ASSERT_FALSE(row->gameObject()->activeSelf());
    // song0 has no score and song1 has 12,345. The refresh has to work on a row that is already
    // inactive and switch it on again.
    row->RefreshInfo("song1");
    EXPECT_EQ(row->id, "song1");
    EXPECT_TRUE(row->gameObject()->activeSelf());
}

TEST_F(InterfaceWidgetsTest, FpsCounterRefreshesOnceASecondEvenWhileHidden) {
    PlayerPrefs::SetInt(SettingController::kShowFpsKey, 0);
    auto* go = GameObject::Create("Fps");
    auto* label = GameObject::Create("Text", go->transform())->AddComponent<Text>();
    auto* fps = go->AddComponent<FpsCounter>();
    fps->_fpsText = label;
    EXPECT_EQ(FpsCounter::ins.get(), fps);
    Step();
    EXPECT_FALSE(label->gameObject()->activeSelf()) << "the player's setting is off";

    // Sets the clock by hand and calls Update directly. Stepping the engine would advance the time
    // itself, and the exact moments and frame lengths used below would be lost.
    auto frame = [&](float now, float duration) {
        Time::unscaledTime = now;
        Time::unscaledDeltaTime = duration;
        fps->Update();
    };
    // The rate is one divided by the frame length, about 57.9 here, and the fraction is cut off
    // instead of rounded up to 58.
    frame(10.0f, 1.0f / 57.9f);
    EXPECT_EQ(label->text, "FPS: 57") << "refreshed while hidden, truncated";
    frame(10.5f, 1.0f / 30.0f);
    EXPECT_EQ(label->text, "FPS: 57") << "not before a second has passed";
    // 1.5 s after the last refresh an update is due, but a length of zero gives no rate. The
    // skipped frame must not count as a refresh: the next one, only 0.1 s later, still updates the
    // label.
    frame(11.5f, 0.0f);
    EXPECT_EQ(label->text, "FPS: 57") << "a frame of no length is skipped";
    frame(11.6f, 1.0f / 64.0f);
    EXPECT_EQ(label->text, "FPS: 64");

    fps->ShowFPS(true);
    EXPECT_TRUE(label->gameObject()->activeSelf());
}

TEST_F(InterfaceWidgetsTest, ButtonsPlayTheirEffectAndPulseOnlyWithVibrationOn) {
    {
        // The scope lets both components be added before either wakes, so AudioManager2 finds its
        // AudioSource when it starts up.
        ConstructionScope scope;
        auto* audio = GameObject::Create("AudioManager");
        audio->AddComponent<AudioSource>();
        audio->AddComponent<AudioManager2>();
    }
    auto* go = GameObject::Create("Button");
    auto* button = go->AddComponent<Button>();
    go->AddComponent<ButtonController>();
    Step();

    for (int vibration : {1, 0}) {
        SCOPED_TRACE(vibration);
        PlayerPrefs::SetInt(SettingController::kVibrationKey, vibration);
        platform::Haptics::ResetCounts();
        // The count is taken anew before each click, since the sound of the previous click may
        // still be playing. Only the increase of one matters.
        const int voices = AudioSystem::VoiceCount();
        button->onClick.Invoke();
        EXPECT_EQ(AudioSystem::VoiceCount(), voices + 1) << "the click effect sounds";
        // The setting is 1 or 0, so it equals the expected number of pulses: one with vibration
        // on, none with it off. The sound must play in both cases.
        EXPECT_EQ(platform::Haptics::mediumImpactCount(), vibration);
    }
    EXPECT_FALSE(logs->Contains("Not found"));

    EXPECT_STREQ(ButtonSoundName(ButtonSoundType::se_bt), "se_bt");
    EXPECT_STREQ(ButtonSoundName(ButtonSoundType::se_bt_ok), "se_bt_ok");
    EXPECT_STREQ(ButtonSoundName(ButtonSoundType::se_bt_cancel), "se_bt_cancel");
}

TEST_F(InterfaceWidgetsTest, TappedSpriteBlocksNoteTouchesOnlyLowOnTheScreenUntilReleased) {
    struct Case {
        float y;
        bool prevent;
        bool blocked;
    };
    // The limit is y = 0 and belongs to the blocked side: 0.5 leaves the notes free, 0 and -2
    // block them. With the prevent flag off, even -2 does not block.
    const Case cases[] = {{0.5f, true, false}, {0.0f, true, true}, {-2.0f, true, true}, {-2.0f, false, false}};
    GameController* match = PlaceMatch();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " prevent " << c.prevent);
        OnTapSprite* tile = PlaceTile(c.y);
        tile->isPreventTouchNoteBehide = c.prevent;
        // Set afresh for each case, so a block left over from an earlier tile cannot pass for the
        // result of this one.
        match->canTouchedNote = true;
        tile->OnMouseDown();
        EXPECT_EQ(match->canTouchedNote, !c.blocked);
        tile->OnMouseUp();
        EXPECT_TRUE(match->canTouchedNote);
    }
}

TEST_F(InterfaceWidgetsTest, TappedSpriteTellsItsListenersAndGivesTouchesBackWhenItGoesMidPress) {
    GameController* match = PlaceMatch();
    auto* listener = GameObject::Create("Puzzle")->AddComponent<LetterListener>();
    OnTapSprite* tile = PlaceTile(-1.0f);
    // The tile reports a press in two ways: through its onTap event and by message to this object.
    // The listener receives the tile component itself, not its GameObject.
    tile->messageObject = listener->gameObject();
    int downs = 0, ups = 0;
    tile->onTap.AddListener([&] { ++downs; });
    tile->onTapUp.AddListener([&] { ++ups; });
    PlayerPrefs::SetInt(SettingController::kVibrationKey, 1);

    tile->OnMouseDown();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(listener->taps, 1);
    EXPECT_EQ(listener->last.get(), tile);
    EXPECT_EQ(platform::Haptics::mediumImpactCount(), 1);
    EXPECT_TRUE(logs->Contains("Sprite Clicked DownTile"));
    tile->OnMouseUp();
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(logs->Contains("Sprite Clicked UpTile"));

    // Hidden, then destroyed, while held: no release will come, the notes are freed anyway.
    tile->OnMouseDown();
    // Confirms that the press really blocked the notes. Otherwise the check after hiding the tile
    // would pass without proving anything.
    ASSERT_FALSE(match->canTouchedNote);
    tile->gameObject()->SetActive(false);
    EXPECT_TRUE(match->canTouchedNote);

    OnTapSprite* other = PlaceTile(-1.0f);
    other->OnMouseDown();
    ASSERT_FALSE(match->canTouchedNote);
    // DestroyImmediate removes the object within the call, so the notes must be free again before
    // any further frame runs.
    DestroyImmediate(other->gameObject());
    EXPECT_TRUE(match->canTouchedNote);

    // Without a match a press only reports.
    DestroyImmediate(match->gameObject());
    OnTapSprite* alone = PlaceTile(-1.0f);
    // There is nothing to compare here. The test passes if press and release both cope with having
    // no GameController.
    alone->OnMouseDown();
    alone->OnMouseUp();
}

TEST_F(InterfaceWidgetsTest, RemoteSwitchFollowsItsKeyWithTheDefaultForMissingOrBadValues) {
    struct Case {
        const char* stored;  // nullptr: no value
        bool shown;
    };
    // A number shows the button only when it is above zero, so 0 and -3 hide it. Text that is not
    // a number, such as yes, counts as no value and leaves the default, which is shown.
    const Case cases[] = {{nullptr, true}, {"0", false}, {"1", true}, {"-3", false}, {"yes", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Clears what the previous case stored, so that the case without a value really has none.
        PlayerPrefs::DeleteKey("OCHALLEGE");
        if (c.stored) PlayerPrefs::SetString("OCHALLEGE", c.stored);
        auto* sw = GameObject::Create("ChallengeButton")->AddComponent<ObjectEnableController>();
        // name holds an ObjectEnableKey here, not the object's text name. It is set before the
        // first Step, because the switch looks up its remote key when it starts.
        sw->name = ObjectEnableKey::CHALLENGE_MODE;
        Step();
        EXPECT_EQ(sw->gameObject()->activeSelf(), c.shown);
    }
    EXPECT_STREQ(RemoteKeyOf(ObjectEnableKey::IS_CALL_API_REQUEST), "ISCLLAPI");
    // 42 matches no listed key, and the lookup must answer with the default key instead of
    // failing.
    EXPECT_STREQ(RemoteKeyOf(static_cast<ObjectEnableKey>(42)), "ODEFAULT");
}

TEST_F(InterfaceWidgetsTest, RemoteSwitchFollowsFreshValuesUntilItIsDestroyed) {
    RemoteConfig* remote = GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    PlayerPrefs::SetString("ONOTEUP", "1");
    auto* sw = GameObject::Create("NoteUpButton")->AddComponent<ObjectEnableController>();
    sw->name = ObjectEnableKey::NOTE_UP_MODE;
    Step();
    ASSERT_TRUE(sw->gameObject()->activeSelf());

    PlayerPrefs::SetString("ONOTEUP", "0");
    remote->onRemoteConfigLoad.Invoke();
    EXPECT_FALSE(sw->gameObject()->activeSelf());
    PlayerPrefs::SetString("ONOTEUP", "2");
    // The switch is inactive at this point and must still hear the event. Its subscription
    // therefore has to last until it is destroyed, not merely until it is disabled.
    remote->onRemoteConfigLoad.Invoke();
    EXPECT_TRUE(sw->gameObject()->activeSelf());

    DestroyImmediate(sw->gameObject());
    remote->onRemoteConfigLoad.Invoke();  // nothing left to call
}

TEST_F(InterfaceWidgetsTest, DisplaySwitchAndHideOnDisable) {
    auto* panel = GameObject::Create("Panel");
    auto* display = panel->AddComponent<ObjectDisplayController>();
    auto* withIt = GameObject::Create("WithIt");
    auto* instead = GameObject::Create("Instead");
    display->listObjectsEnable.emplace_back(withIt);
    display->listObjectsDisable.emplace_back(instead);
    // An empty entry must be passed over in both directions without stopping the rest of the list.
    display->listObjectsEnable.emplace_back(nullptr);  // a reference whose object is gone

    // Hide is called by name and turns off the panel and the first list while turning on the
    // second. Show does the reverse.
    EXPECT_TRUE(panel->SendMessage("Hide"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(withIt->activeSelf());
    EXPECT_TRUE(instead->activeSelf());
    EXPECT_TRUE(panel->SendMessage("Show")) << "an inactive object still takes the message";
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(withIt->activeSelf());
    EXPECT_FALSE(instead->activeSelf());

    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<HideOnDisable>();
    // Switching off the parent normally leaves the child's own flag untouched. HideOnDisable
    // clears that flag as well, so the child does not return with its parent and has to be
    // activated by itself.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->activeSelf()) << "stays hidden when the parent comes back";
    child->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(InterfaceWidgetsTest, MenuCloserPlaysItsCloseAnimationAndBringsTheGameInterface) {
    auto* go = GameObject::Create("UIManager");
    auto* ui = go->AddComponent<UIManager>();
    auto* gameUI = GameObject::Create("GameUI");
    gameUI->SetActive(false);
    ui->gameUI = gameUI;
    EXPECT_EQ(UIManager::Instance(), ui);
    // No Animator is attached here, so closing the menu must bring up the game interface without
    // depending on one.
    EXPECT_TRUE(go->SendMessage("CloseMenu"));
    EXPECT_TRUE(gameUI->activeSelf());
}
