// The mode lockers over the story progress: which entries lock, the grey look and the warning a
// tap shows instead of the mode, the week label (the week's singer or its ordinal), and the cap
// at the last week.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuPopups.h"
#include "menus/ModeLocker.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

using namespace engine;
using namespace game;

namespace {

// Three story weeks, 0 to 2.
constexpr const char* kCatalogue = R"({"listSong": [
    {"id": "a", "songName": "A", "singer": "Aria", "week": 0},
    {"id": "b", "songName": "B", "singer": "Bram", "week": 1},
    {"id": "d", "songName": "D", "singer": "Dora", "week": 2}]})";

// Entry is the menu entry under test: a button is bound to its Open by name, and the counter tells
// how many of the bound calls got through the locker.
class Entry : public ComponentOf<Entry> {
public:
    ENGINE_OPERATIONS;
    int opened = 0;
    void Open() { ++opened; }
};

// Lists Open under its name on top of the base class's operations, so that AddPersistent(entry,
// "Open") can find it. The table is a function-local static, built on the first call and shared by
// all entries.
const OperationTable* Entry::Operations() const {
    static const OperationTable table(Super::Operations(), {Op("Open", &Entry::Open)});
    return &table;
}

class ModeLockerTest : public testing_support::EngineTest {
protected:
    // Builds the story progress from the three-week catalogue and a warning panel with its text.
    // It assigns all the pointers anew, so a test may call it again after Restart.
    void SetUp() override {
        EngineTest::SetUp();
        level = testing_support::MakeLevelController(SongData::Parse(kCatalogue, "test"));
        level->SetGameMode(GameMode::FreePlay);
        level->SetGameMode(GameMode::StoryMode);
        auto* panel = GameObject::Create("Warning");
        warning = panel->AddComponent<SomethingWentWrong>();
        warning->txtContent = GameObject::Create("Text", panel->transform())->AddComponent<Text>();
        // The panel starts hidden, so finding it active later proves that the tap raised it.
        panel->SetActive(false);
    }
    // Puts a button, its bound calls and the locker on one object, then runs a frame so that the
    // locker takes effect. Tests set the progress and the unlock week before calling this.
    template <class Locker>
    Locker* PlaceEntry() {
        auto* go = GameObject::Create("Entry");
        auto* button = go->AddComponent<Button>();
        entry = go->AddComponent<Entry>();
        button->onClick.AddPersistent(entry, "Open");
        button->onClick.AddPersistent(entry, "Open");  // an entry may bind several calls
        auto* locker = go->AddComponent<Locker>();
        locker->lockIcon = GameObject::Create("Lock", go->transform());
        locker->modeWarning = warning;
        Step();
        return locker;
    }
    static void Progress(int week) { StoreProvider::instance.PlayerProfileStore().SetCurrentWeekUnlock(week); }

    LevelController* level = nullptr;
    SomethingWentWrong* warning = nullptr;
    Entry* entry = nullptr;
};

}  // namespace

TEST_F(ModeLockerTest, ALockedEntryTurnsGreyAndOnlyWarns) {
    GameConfig::twoPlayerUnlockWeek = 0;
    auto* locker = PlaceEntry<TwoJondalModeLocker>();
    EXPECT_TRUE(locker->IsModeLocked()) << "progress 0 does not pass week 0";
    EXPECT_TRUE(locker->lockIcon->activeSelf());
    EXPECT_EQ(locker->button->colors.normalColor, Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Two Open calls are bound to this button, so a count of 0 means the locker held back both of
    // them.
    locker->button->onClick.Invoke();
    EXPECT_EQ(entry->opened, 0) << "the mode does not open";
    ASSERT_TRUE(warning->gameObject()->activeSelf());
    EXPECT_EQ(warning->txtContent->text,
              "Clear Aria in STORY MODE to unlock.\n----------------\n<color=#1AA200>2 Player vs offline in single "
              "screen.</color>");
}

TEST_F(ModeLockerTest, EachModeNeedsItsWeekCappedAtTheLast) {
    struct Case {
        const char* what;
        int progress;
        int configured;
        bool locked;
        const char* label;
    };
    // An entry is locked while progress is not greater than the required week, which is the
    // smaller of the configured week and 2. So 9 becomes 2: progress 5 opens it and progress 2
    // does not. With -1, even progress 0 is past it.
    const Case cases[] = {
        {"passed", 1, 0, false, "Aria"},
        {"reached but not passed", 1, 1, true, "Bram"},
        {"beyond the last week", 5, 9, false, "Dora"},
        {"beyond the last week, not reached", 2, 9, true, "Dora"},
        {"never locked", 0, -1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new world and new fixture objects. Progress has to be set after this,
        // since SetUp creates the level controller again.
        Restart();
        SetUp();
        Progress(c.progress);
        GameConfig::challengeUnlockWeek = c.configured;
        auto* locker = PlaceEntry<ChallengeModeLocker>();
        EXPECT_EQ(locker->GetRequiredWeek(), std::min(c.configured, 2));
        EXPECT_EQ(locker->IsModeLocked(), c.locked);
        EXPECT_EQ(locker->lockIcon->activeSelf(), c.locked);
        // A negative week names no story week, so there is no label to compare.
        if (c.configured >= 0) {
            EXPECT_EQ(locker->GetRequiredWeekLabel(), c.label);
        }
        locker->button->onClick.Invoke();
        // PlaceEntry binds Open twice, so one tap on an unlocked entry counts 2.
        EXPECT_EQ(entry->opened, c.locked ? 0 : 2) << "an open entry keeps its own calls";
    }
}

TEST_F(ModeLockerTest, TheNoteUpStorySubScreenDoesNotChangeWhatUnlocksModes) {
    Progress(2);
    level->eventId = "note-up";  // the scene opened on the note-up story sub-screen
    // Progress 2 is past week 1, so the mode is open by the ordinary rule, and the event id must
    // not alter that.
    GameConfig::shootingUnlockWeek = 1;
    auto* locker = PlaceEntry<ShottingGameModeLocker>();
    EXPECT_FALSE(locker->IsModeLocked());
}

TEST_F(ModeLockerTest, AWeekWithoutSongsIsNamedByItsOrdinal) {
    // Only weeks past the last local one can be empty (the banner weeks); a locker that names
    // one reads it by number.
    struct Probe : ModeLocker {
        // Overriding GetRequiredWeek lets the label be asked for weeks that the cap at week 2
        // would otherwise rule out.
        int week = 0;
        int GetRequiredWeek() const override { return week; }
    } probe;
    // 12 ends in 2 yet takes "th", so the suffix cannot come from the last digit alone.
    for (const auto& [week, label] : {std::pair{3, "Week 3rd"}, std::pair{12, "Week 12th"}}) {
        probe.week = week;
        EXPECT_EQ(probe.GetRequiredWeekLabel(), label);
    }
}

TEST_F(ModeLockerTest, TheDefaultCharacterTestWeekNeverLocks) {
    auto* locker = PlaceEntry<CharacterTestModeLocker>();
    // This relies on the untouched default, so a test that changes charTestUnlockWeek has to put
    // it back.
    EXPECT_EQ(GameConfig::charTestUnlockWeek, -1);
    EXPECT_FALSE(locker->IsModeLocked());
}
