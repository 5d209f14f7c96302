// Tab toggles and their groups, the difficulty picker, and the song row's note-direction and
// character pickers with their unlocks by rewarded advert.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/Song.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/SelectGameNoteDirection.h"
#include "menus/SelectMode.h"
#include "menus/SwapCharacterSelect.h"
#include "menus/TabHeader.h"
#include "menus/Toast.h"
#include "menus/ToastHolder.h"
#include "menus/ToastManager.h"
#include "platform/Analytics.h"
#include "platform/ads/AdSimulation.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuFixtures.h"

using namespace engine;
using namespace game;
using platform::AdFormat;
using platform::AdNetwork;
using platform::AdOutcome;
using platform::AdSimulation;

namespace {

// Builds tabs and pickers from bare objects, calls the methods their buttons would call and checks
// fields, active objects, toasts and analytics events. The helpers make the parts the tests share:
// a tab with its on and off objects, a minimal song, and adverts that end in a chosen way. Adverts
// need time, so a test that asks for one steps the clock before looking at the outcome. The two
// unlock tests restart the engine for each case and then set the adverts up again.
class RowPickersTest : public testing_support::EngineTest {
protected:
    // The tab gets one object for its on state and one for its off state. Without a caption its
    // text stays null, which covers tabs that have no label to colour.
    TabHeader* MakeTab(const std::string& name, Transform* parent, bool withCaption = true) {
        auto* go = GameObject::Create(name, parent);
        auto* tab = go->AddComponent<TabHeader>();
        tab->listObjActive.emplace_back(GameObject::Create(name + "On", go->transform()));
        tab->objInActive = GameObject::Create(name + "Off", go->transform());
        if (withCaption) tab->text = GameObject::Create(name + "Caption", go->transform())->AddComponent<Text>();
        return tab;
    }
    // An unset reference counts as not shown, so a missing object fails an expectation instead of
    // being dereferenced.
    static bool Shows(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    // The flag and both objects must agree. A false result therefore does not prove that a tab is
    // properly off, so checks for off look at the flag or the objects themselves.
    static bool IsOn(const TabHeader* tab) {
        return tab->active && Shows(tab->listObjActive[0]) && !Shows(tab->objInActive);
    }

    // Rewarded adverts that end as scripted, and a toast holder to read the toasts from.
    void StartAdverts(AdOutcome outcome) {
        // The outcome is scripted before the manager exists, so no advert it asks for can run
        // without the script.
        testing_support::UseQuickAdverts(outcome);
        GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        testing_support::PlaceToastCanvas();
        StepSeconds(0.5);
    }
    static std::string LastToast() { return testing_support::LastToast(); }
    static bool HasDesignEvent(const std::string& name) { return testing_support::DesignEvents(name) > 0; }
    static std::shared_ptr<Song> MakeSong(const std::string& id, bool noteUp = true) {
        auto song = std::make_shared<Song>();
        song->id = id;
        song->hasNoteUpMode = noteUp;
        return song;
    }
};

}  // namespace

TEST_F(RowPickersTest, TabsOfAGroupTurnEachOtherOffAndALoneTabSwitchesAlone) {
    auto* strip = GameObject::Create("Strip");
    // The group sits on the parent, and the tabs below it belong to it. The tab made with no
    // parent has no group.
    strip->AddComponent<TabController>();
    TabHeader* all = MakeTab("All", strip->transform());
    TabHeader* fresh = MakeTab("New", strip->transform());
    // Hidden and without a caption, so switching it on and off also runs with no text to colour.
    TabHeader* hidden = MakeTab("Week1", strip->transform(), /*withCaption=*/false);
    hidden->gameObject()->SetActive(false);
    TabHeader* alone = MakeTab("Alone", nullptr);

    // Switched on in the frame they were made, before any Start: the group is found anyway.
    hidden->setActive(true);
    all->setActive(true);
    EXPECT_TRUE(IsOn(all));
    EXPECT_FALSE(hidden->active) << "hidden tabs belong to the group too";
    // The caption takes the main colour while the tab is on and goes back to white when it is
    // turned off.
    EXPECT_EQ(all->text->color, GameConfig::mainColor);
    Step();

    fresh->setActive(true);
    EXPECT_TRUE(IsOn(fresh));
    EXPECT_FALSE(all->active);
    EXPECT_TRUE(Shows(all->objInActive));
    EXPECT_EQ(all->text->color, Color::white());

    alone->setActive(true);
    EXPECT_TRUE(IsOn(fresh)) << "a tab outside the group touches nobody";

    // Turning on a tab that is on, or turning one off, leaves the others alone.
    all->active = true;  // two on at once, as content may start
    // Here fresh is already on, so the call is no change and must not clear the others, even
    // though two tabs are on.
    fresh->setActive(true);
    EXPECT_TRUE(all->active);
    all->setActive(false);
    EXPECT_TRUE(fresh->active);
}

TEST_F(RowPickersTest, DifficultyPickerStepsRoundBothWaysAndLocksHard) {
    auto* go = GameObject::Create("SelectMode");
    auto* picker = go->AddComponent<SelectMode>();
    // The list order has to match the numeric values of Difficulty: index 0 is easy, 1 normal and
    // 2 hard, and the test compares the two directly.
    for (const char* name : {"Easy", "Normal", "Hard"}) picker->listDifficultMode.emplace_back(GameObject::Create(name, go->transform()));
    picker->iconLock = GameObject::Create("Lock", go->transform());
    Step();
    // Gives the index of the visible entry only when exactly one is visible. None or several give
    // -1, so a picker that forgets to hide the previous entry fails.
    auto shown = [&] {
        int count = 0, which = -1;
        for (int i = 0; i < 3; ++i)
            if (picker->listDifficultMode[size_t(i)]->activeSelf()) ++count, which = i;
        return count == 1 ? which : -1;
    };
    EXPECT_EQ(shown(), 1) << "normal without a play state";

    struct Case {
        bool forward;
        Difficulty after;
        bool lock;
    };
    // The walk carries on from normal, each row starting where the last one ended. Forward goes to
    // hard and wraps to easy; back wraps to hard, then normal, easy and hard again. The lock shows
    // on hard alone.
    const Case cases[] = {{true, Difficulty::hard, true},  {true, Difficulty::easy, false},
                          {false, Difficulty::hard, true}, {false, Difficulty::normal, false},
                          {false, Difficulty::easy, false}, {false, Difficulty::hard, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.after));
        if (c.forward) picker->NextMode();
        else picker->PreviousMode();
        EXPECT_EQ(picker->currentDifficultMode, c.after);
        EXPECT_EQ(shown(), static_cast<int>(c.after));
        EXPECT_EQ(picker->iconLock->activeSelf(), c.lock);
    }

    // On a locked HARD a tap runs the owner's action, or nothing; unlocked it steps on.
    picker->OnClickCurrentMode();
    EXPECT_EQ(picker->currentDifficultMode, Difficulty::hard) << "no action set";
    int asked = 0;
    // With an action set, the tap on locked hard is handed to the owner, and the difficulty does
    // not move.
    picker->onClickCurrentMode = [&] { ++asked; };
    picker->OnClickCurrentMode();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(picker->currentDifficultMode, Difficulty::hard);
    picker->SetStatus(true);
    EXPECT_FALSE(picker->iconLock->activeSelf());
    // Once unlocked, a tap acts like a step forward: hard wraps to easy, then goes to normal. The
    // count stays at 1 because the owner's action is no longer asked.
    picker->OnClickCurrentMode();
    EXPECT_EQ(picker->currentDifficultMode, Difficulty::easy);
    picker->OnClickCurrentMode();
    EXPECT_EQ(picker->currentDifficultMode, Difficulty::normal);
    EXPECT_EQ(asked, 1);
}

TEST_F(RowPickersTest, DifficultyPickerStartsFromThePlayStateAndAsksForAMenuAdvertEachStep) {
    StartAdverts(AdOutcome::Completed);
    auto* level = GameObject::Create("LevelController")->AddComponent<LevelController>();
    // Set before the picker is created, so its start finds easy and not the normal it uses without
    // a play state.
    level->gameDifficultMode = Difficulty::easy;
    auto* picker = GameObject::Create("SelectMode")->AddComponent<SelectMode>();
    Step();
    EXPECT_EQ(picker->currentDifficultMode, Difficulty::easy);
    // With both intervals at zero and the last rewarded advert placed far in the past, no waiting
    // time counted from them should hold back the menu advert.
    GameConfig::interstitialInterval = 0;
    GameConfig::menuInterstitialInterval = 0;
    AdsManager::ins->lastTimeShowAdsReward = -100.0f;
    // The counter is a running total, so the test looks at how much it grows from here.
    const int before = AdSimulation::ScreensOpened();
    picker->NextMode();
    StepSeconds(1.0);
    EXPECT_EQ(AdSimulation::ScreensOpened(), before + 1) << "the gated menu interstitial";
    EXPECT_EQ(level->gameDifficultMode, Difficulty::easy) << "the picker never writes the play state";
}

TEST_F(RowPickersTest, RisingNotesUnlockByAnAdvertAndAReusedRowStartsFalling) {
    struct Case {
        AdOutcome outcome;
        bool unlocked;
        const char* toast;
    };
    const Case cases[] = {{AdOutcome::Completed, true, ""},
                          {AdOutcome::Skipped, false, SelectGameNoteDirection::kSkipToast},
                          {AdOutcome::NoFill, false, SelectGameNoteDirection::kNoAdsToast}};
    // Only a completed advert unlocks. A skipped one and one that could not be filled leave
    // everything as it was and differ only in their toast.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Each case gets a fresh engine, so the adverts manager and the toast canvas have to be
        // made again after it.
        Restart();
        StartAdverts(c.outcome);
        auto* go = GameObject::Create("Direction");
        auto* picker = go->AddComponent<SelectGameNoteDirection>();
        picker->tabNoteDown = MakeTab("Down", go->transform());
        picker->tabNoteUp = MakeTab("Up", go->transform());
        picker->iconNoteUpLock = GameObject::Create("Lock", go->transform());
        const std::string id = "nightdrive" + std::to_string(static_cast<int>(c.outcome));  // unlocks outlive restarts
        auto song = MakeSong(id);
        // Init alone puts the row in its first state: falling notes chosen and the lock visible
        // for a song not yet unlocked.
        picker->Init(song);
        EXPECT_TRUE(picker->tabNoteDown->active);
        EXPECT_TRUE(picker->iconNoteUpLock->activeSelf());

        // This only asks for the advert. The direction changes when the advert has ended, which is
        // why time is stepped before the checks.
        picker->SelectGameNoteUp();
        StepSeconds(1.0);
        // The picker's direction, the song's stored unlock, the lock icon, the tab and the event
        // must all tell the same story, so a half-done unlock is caught.
        EXPECT_EQ(picker->noteDirection == NoteDirection::DOWN_TO_UP, c.unlocked);
        EXPECT_EQ(song->IsNoteUpUnlocked(), c.unlocked);
        EXPECT_EQ(picker->iconNoteUpLock->activeSelf(), !c.unlocked);
        EXPECT_EQ(picker->tabNoteUp->active, c.unlocked);
        EXPECT_EQ(HasDesignEvent("SelectGameNoteDirection:Unlock:" + id), c.unlocked);
        EXPECT_EQ(LastToast(), c.toast);
        // The rest needs an unlocked song, so it runs for the completed advert only.
        if (!c.unlocked) continue;

        // From rising to falling and back, with no time stepped between. The second swap takes
        // effect at once, which it could not do if it waited for an advert.
        picker->SwapGameNote();
        EXPECT_EQ(picker->noteDirection, NoteDirection::UP_TO_DOWN);
        picker->SwapGameNote();
        EXPECT_EQ(picker->noteDirection, NoteDirection::DOWN_TO_UP) << "unlocked: no second advert";

        // The row shows a song without the mode, then one with it again.
        picker->Init(MakeSong("plain", /*noteUp=*/false));
        // A song without the mode hides the whole row, so the next Init has to show it again.
        EXPECT_FALSE(go->activeSelf());
        picker->Init(song);
        EXPECT_TRUE(go->activeSelf());
        // The direction was rising before the row was reused. The unlock is kept, but the choice
        // goes back to falling.
        EXPECT_EQ(picker->noteDirection, NoteDirection::UP_TO_DOWN);
        EXPECT_TRUE(picker->tabNoteDown->active);
        EXPECT_FALSE(picker->iconNoteUpLock->activeSelf());
    }
}

TEST_F(RowPickersTest, SecondCharacterIsFreeForListedSongsAndOtherwiseUnlockedByAnAdvert) {
    struct Case {
        const char* id;
        AdOutcome outcome;
        bool chosen;
        const char* toast;
    };
    // The first two songs are free, and pairing them with adverts that never fill shows that no
    // advert is needed. The other three cover each way an advert can end.
    const Case cases[] = {{"tutorial", AdOutcome::NoFill, true, ""},
                          {"Plindo", AdOutcome::NoFill, true, ""},
                          {"sunrise", AdOutcome::Completed, true, ""},
                          {"nightdrive", AdOutcome::Skipped, false, SwapCharacterSelect::kSkipToast},
                          {"citylights", AdOutcome::NoFill, false, SwapCharacterSelect::kNoAdsToast}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << static_cast<int>(c.outcome));
        Restart();
        StartAdverts(c.outcome);
        auto* go = GameObject::Create("Swap");
        auto* picker = go->AddComponent<SwapCharacterSelect>();
        picker->char1Image = GameObject::Create("Char1", go->transform())->AddComponent<Image>();
        picker->char2Image = GameObject::Create("Char2", go->transform())->AddComponent<Image>();
        picker->gSelect1 = GameObject::Create("Select1", go->transform());
        picker->gSelect2 = GameObject::Create("Select2", go->transform());
        picker->gLockChar2 = GameObject::Create("Lock2", go->transform());
        auto song = MakeSong(c.id);
        // Only the player's own portrait is set. With none for the opponent, the second image has
        // to stay hidden, while its lock still follows the song.
        song->myCharacterIcon = std::make_shared<Sprite>();
        picker->Init(song);
        // Taken from the picker's own list of two ids, so the expectations below follow that list.
        const bool free = SwapCharacterSelect::defaultUnlockSongIds[0] == c.id ||
                          SwapCharacterSelect::defaultUnlockSongIds[1] == c.id;
        EXPECT_EQ(picker->gLockChar2->activeSelf(), !free);
        EXPECT_TRUE(picker->char1Image->gameObject()->activeSelf());
        EXPECT_FALSE(picker->char2Image->gameObject()->activeSelf()) << "no opponent portrait";
        EXPECT_TRUE(Shows(picker->gSelect1));

        // Counted after Init and before the choice, so only screens opened by SelectChar2 can show
        // up in the difference.
        const int screens = AdSimulation::ScreensOpened();
        picker->SelectChar2();
        StepSeconds(1.0);
        EXPECT_EQ(picker->isSwapCharacter, c.chosen);
        // Exactly one of the two selection marks is on: the second when the character was chosen,
        // otherwise still the first.
        EXPECT_EQ(Shows(picker->gSelect2), c.chosen);
        EXPECT_EQ(Shows(picker->gSelect1), !c.chosen);
        EXPECT_EQ(picker->gLockChar2->activeSelf(), !c.chosen);
        EXPECT_EQ(LastToast(), c.toast);
        if (free) {
            EXPECT_EQ(AdSimulation::ScreensOpened(), screens) << "no advert for a free character";
        }
        // The event marks an unlock paid for by an advert, so of these cases only sunrise sends
        // it. A free character is chosen without one.
        EXPECT_EQ(HasDesignEvent(std::string("SwapCharacter:Unlock:") + c.id), c.chosen && !free);

        // A new Init goes back to character 1.
        picker->Init(song);
        EXPECT_FALSE(picker->isSwapCharacter);
    }
}
