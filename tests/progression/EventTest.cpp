// Week events: the data's lookups and reward keys, the rows (labels, markers, song names, the
// reward row's glow and button), the list with a week the event gives no setting for, Next with
// the reward panel up, the scroll target of a single week, and a scene without event data.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/EventController.h"
#include "progression/EventData.h"
#include "progression/WeekEventItem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::Difficulty;
using game::EventData;
using game::EventReward;
using game::EventRewardType;
using game::WeekEventItem;

// Fills in a reward from its week, its kind and the id of the thing it unlocks.
EventReward Reward(int week, EventRewardType type, const std::string& id) {
    EventReward r;
    r.weekIndex = week;
    r.rewardType = type;
    r.rewardId = id;
    return r;
}

class EventTest : public testing_support::EngineTest {
protected:
    // A play state in event mode over three weeks of songs (two, one and one), at `week`.
    game::LevelController* EnterEvent(int week, bool withWeekOne = true) {
        // The normal songs and the event songs are separate objects with the same layout. Only the
        // second one gets event data, so a test that reads event settings cannot get them from the
        // normal catalogue.
        auto data = testing_support::MakeCatalogue({{"a", 0}, {"b", 0}, {"c", 1}, {"d", 2}});
        auto event = testing_support::MakeCatalogue({{"a", 0}, {"b", 0}, {"c", 1}, {"d", 2}});
        EventData& e = event->eventData;
        e.eventId = "ev";
        e.eventName = "Test Event";
        e.listWeekSetting = {{0, "first week", Difficulty::easy}, {2, "last week", Difficulty::hard}};
        // Week 1 is added last, which makes the list order 0, 2, 1. Code that took the position in
        // the list for the week index would fail.
        if (withWeekOne) e.listWeekSetting.push_back({1, "middle", Difficulty::normal});
        // Week 0 has two rewards, week 1 has one and week 2 has none. The tests rely on all three
        // cases.
        e.listEventReward = {Reward(0, EventRewardType::MyCharacter, "m"), Reward(0, EventRewardType::ArrowTheme, "n"),
                             Reward(1, EventRewardType::GirlFriend, "g")};
        game::LevelController* level = testing_support::MakeLevelController(data);
        // The event songs are in place before event mode is entered.
        level->eventSongData = event;
        level->EnterEventMode();
        // The event's progress, which the event screen starts at.
        game::LevelController::SetCurrentWeekUnlock(week);
        // The stored progress and the controller's current week start out equal. Tests that move
        // the event on check both.
        level->currentWeek = week;
        return level;
    }
    static engine::Text* MakeText(const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Text>();
    }
    // A row with its texts and markers; `tracks` song-name texts.
    WeekEventItem* MakeRow(int type, int tracks) {
        // Every marker and text that a row can touch is created here, so a test can read any of
        // them whatever SetData did.
        auto* go = engine::GameObject::Create("Row");
        go->AddComponent<engine::RectTransform>();
        auto* row = go->AddComponent<WeekEventItem>();
        row->type = type;
        row->txtName = MakeText("Name", go->transform());
        row->txtHardMode = MakeText("Hard", go->transform());
        row->gGlow = engine::GameObject::Create("Glow", go->transform());
        row->gFinished = engine::GameObject::Create("Finished", go->transform());
        row->gNext = engine::GameObject::Create("Next", go->transform());
        // Rows for rewards pass 0 tracks and so have no song texts at all.
        for (int i = 0; i < tracks; ++i) row->listTxtTrackName.emplace_back(MakeText("Track", go->transform()));
        auto* holder = engine::GameObject::Create("Holder", go->transform());
        holder->AddComponent<engine::RectTransform>();
        row->tRewardHolder = holder->transform();
        auto* icon = engine::GameObject::Create("Icon", go->transform());
        icon->AddComponent<engine::RectTransform>();
        icon->AddComponent<engine::Image>();
        MakeText("Kind", icon->transform());
        // The template is inactive and sits beside the holder, not in it, so the holder's child
        // count covers only the icons made for rewards.
        icon->SetActive(false);
        row->gRewardItemTemplate = icon;
        return row;
    }
    // Reads through the global controller, so EnterEvent must have run first. The reference
    // belongs to the event catalogue and is not a copy.
    static const EventData& Data() { return game::LevelController::ins->eventSongData->eventData; }
};

TEST_F(EventTest, LookupsAnswerTheFirstSettingAndEveryRewardOfAWeekInOrder) {
    EnterEvent(0);
    ASSERT_NE(Data().GetWeekSetting(2), nullptr);
    EXPECT_EQ(Data().GetWeekSetting(2)->weekName, "last week");
    // A week without a setting gives null, which callers must check before they use the result.
    EXPECT_EQ(Data().GetWeekSetting(5), nullptr);
    const auto week0 = Data().GetWeekReward(0);
    ASSERT_EQ(week0.size(), 2u);
    EXPECT_EQ(week0[0].rewardId, "m");
    EXPECT_EQ(week0[1].rewardId, "n");
    // A week without rewards gives an empty list, so looping over it needs no check.
    EXPECT_TRUE(Data().GetWeekReward(2).empty());
}

TEST_F(EventTest, GrantingWritesTheWeeksKeyAndTheShopsUnlockKeyOfEachKind) {
    const struct {
        EventRewardType type;
        const char* key;
        const char* label;
    } cases[] = {{EventRewardType::MyCharacter, "UnlockCharacterx", "BOYFRIEND"},
                 {EventRewardType::GirlFriend, "GF-UnlockCharacterx", "GIRLFRIEND"},
                 {EventRewardType::OpponentCharacter, "OP-UnlockCharacterx", "OPPONENT"},
                 {EventRewardType::ArrowTheme, "NOTE-UnlockCharacterx", "ARROW"},
                 {static_cast<EventRewardType>(7), "UnlockCharacterx", "BOYFRIEND"}};
    EventData data;
    data.eventId = "ev";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case writes the same week mark, ev_reward_3, so without the wipe the first check
        // would fail from the second case on.
        engine::PlayerPrefs::DeleteAll();
        const EventReward reward = Reward(3, c.type, "x");
        EXPECT_FALSE(reward.IsReceived("ev"));
        data.GrantReward(reward);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), 1);
        // The mark is keyed by event id and week, with no reward id in it. It therefore stands for
        // the week as a whole, and the same week in another event stays open.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ev_reward_3"), 1);
        EXPECT_TRUE(reward.IsReceived("ev"));
        EXPECT_FALSE(reward.IsReceived("other"));
        EXPECT_STREQ(reward.KindLabel(), c.label);
    }
}

TEST_F(EventTest, AWeekRowShowsItsNameDifficultyMarkersAndAsManySongsAsItHasTexts) {
    EnterEvent(1);
    const struct {
        // The event stands at week 1 of weeks 0 to 2. Row 0 is past and shows as finished, row 1
        // is current and glows, and row 2 is still ahead and shows neither.
        int index;
        int type;
        int tracks;
        bool glow, finished, next;
        int shown;
    } cases[] = {{0, 1, 3, false, true, false, 2},  // two songs, three texts
                 {1, 1, 1, true, false, true, 1},   // the week before the last keeps its marker
                 {2, 1, 2, false, false, false, 1},
                 {2, 0, 2, false, false, true, 1}};  // type 0: the marker always on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index * 10 + c.type);
        WeekEventItem* row = MakeRow(c.type, c.tracks);
        row->SetData(game::EventWeekSetting{c.index, "week name", Difficulty::hard});
        EXPECT_EQ(row->txtName->text, "WEEK NAME");
        EXPECT_EQ(row->txtHardMode->text, "HARD");
        EXPECT_EQ(row->gGlow->activeSelf(), c.glow);
        EXPECT_EQ(row->gFinished->activeSelf(), c.finished);
        EXPECT_EQ(row->gNext->activeSelf(), c.next);
        // The visible texts are the smaller of two numbers, the songs in the week and the texts in
        // the row. Week 0 has two songs, so a row with three texts shows two and hides the third.
        int shown = 0;
        for (const auto& text : row->listTxtTrackName) shown += text->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
    }
    WeekEventItem* row = MakeRow(1, 3);
    row->SetData(game::EventWeekSetting{0, "w", Difficulty::easy});
    // Song names are filled in play order, so the second text gets the second song of week 0.
    EXPECT_EQ(row->listTxtTrackName[1]->text, "Song b");
    EXPECT_EQ(row->txtHardMode->text, "EASY");
}

TEST_F(EventTest, ARewardRowGlowsAndTakesATapOnlyForAPastWeekNotYetTaken) {
    EnterEvent(1);
    WeekEventItem* future = MakeRow(1, 0);
    // Week 1 is the current week, not a past one, so its reward cannot be taken yet.
    future->SetData(Data().GetWeekReward(1));
    EXPECT_FALSE(future->gGlow->activeSelf()) << "the current week's rewards wait";
    // The helper adds no button to a row. Finding one on the next row therefore means that SetData
    // added it, and it does so only when there is something to take.
    EXPECT_EQ(future->GetComponent<engine::Button>(), nullptr);

    WeekEventItem* waiting = MakeRow(1, 0);
    waiting->SetData(Data().GetWeekReward(0));
    EXPECT_TRUE(waiting->gGlow->activeSelf());
    EXPECT_FALSE(waiting->gFinished->activeSelf());
    EXPECT_NE(waiting->GetComponent<engine::Button>(), nullptr);
    // One icon is made per reward and their order is kept, so the second icon shows the arrow
    // theme's label.
    ASSERT_EQ(waiting->tRewardHolder->childCount(), 2);
    EXPECT_EQ(waiting->tRewardHolder->GetChild(1)->gameObject()->GetComponentInChildren<engine::Text>()->text, "ARROW");

    Data().GrantWeekRewards(0);
    // A new row is made after the grant, so its markers come from the stored mark and not from an
    // earlier SetData.
    WeekEventItem* taken = MakeRow(1, 0);
    taken->SetData(Data().GetWeekReward(0));
    EXPECT_FALSE(taken->gGlow->activeSelf());
    EXPECT_TRUE(taken->gFinished->activeSelf());
}

// Adds a controller to the event fixture. Its list rows and its reward panel are ordinary event
// rows, made by the same helper.
class EventControllerTest : public EventTest {
protected:
    game::EventController* MakeController() {
        auto* holder = engine::GameObject::Create("List");
        holder->AddComponent<engine::RectTransform>();
        auto* go = engine::GameObject::Create("Event");
        auto* c = go->AddComponent<game::EventController>();
        c->tListHolder = holder->transform();
        WeekEventItem* week = MakeRow(1, 2);
        // The templates are inactive and stay outside the list holder, so they are neither seen
        // nor counted as rows.
        week->gameObject()->SetActive(false);
        c->gWeekItem = week;
        WeekEventItem* reward = MakeRow(1, 0);
        reward->gameObject()->SetActive(false);
        c->gRewardItem = reward;
        WeekEventItem* panel = MakeRow(0, 0);
        panel->gameObject()->SetActive(false);
        c->gRewardReceive = panel;
        return c;
    }
    // Counts week rows and reward rows together, since both go into the same holder.
    static int Rows(const game::EventController& c) { return c.tListHolder->childCount(); }
};

TEST_F(EventControllerTest, AWeekWithoutASettingIsLeftOutWithAWarningAndPlaysAtNormal) {
    game::LevelController* level = EnterEvent(1, false);
    game::EventController* c = MakeController();
    // The list is built by the controller's first step, so its fields have to be filled before
    // this.
    Step();
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Event ev has no setting for week 1"));
    EXPECT_EQ(Rows(*c), 2 + 2) << "weeks 0 and 2, and the rewards after weeks 0 and 1";
    // Without this, Next would stop to hand out the rewards of week 0 and would not start week 1.
    Data().GrantWeekRewards(0);
    // Set to hard beforehand, so that normal can only come from the fallback for a week without a
    // setting.
    level->gameDifficultMode = Difficulty::hard;
    c->PlayEventWeek();
    EXPECT_EQ(level->gameDifficultMode, Difficulty::normal);
    bool sent = false;
    for (const auto& e : platform::Analytics::RecordedEvents()) sent = sent || e.name == "Event:ev:play_week_1";
    EXPECT_TRUE(sent);
}

TEST_F(EventControllerTest, NextHandsOutLastWeeksRewardsFirstAndWaitsWhileTheirPanelShows) {
    EnterEvent(1);
    game::EventController* c = MakeController();
    Step();
    // The current week is 1 and the rewards of week 0 have not been taken, so this press grants
    // them and opens the panel.
    c->PlayEventWeek();
    EXPECT_TRUE(c->gRewardReceive->gameObject()->activeSelf());
    EXPECT_FALSE(c->gRewardReceive->gNext->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ev_reward_0"), 1);
    // The arrow theme is the second reward of week 0, so its key shows that the grant did not stop
    // after the first.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NOTE-UnlockCharactern"), 1);
    // Emptying the record means that any event found below was sent by the second press.
    platform::Analytics::ClearRecordedEvents();
    c->PlayEventWeek();
    EXPECT_TRUE(platform::Analytics::RecordedEvents().empty()) << "Next is ignored while the panel shows";
    EXPECT_FALSE(c->isLoading);
}

TEST_F(EventControllerTest, PastTheLastWeekTheEventStartsAgainAtWeekZero) {
    // Week 3 is one past the last week, 2. Since week 2 has no rewards, Next is not held up by the
    // panel and goes straight on to the restart.
    game::LevelController* level = EnterEvent(3);
    game::EventController* c = MakeController();
    Step();
    c->PlayEventWeek();
    EXPECT_EQ(level->currentWeek, 0);
    // The stored progress goes back along with the current week, so the restart also holds when
    // the event is opened later.
    EXPECT_EQ(game::LevelController::GetCurrentWeekUnlock(), 0);
    // Easy is the setting of week 0, which shows that the difficulty is chosen after the week has
    // been put back.
    EXPECT_EQ(level->gameDifficultMode, Difficulty::easy);
}

TEST_F(EventControllerTest, TheScrollTargetIsTheWeeksShareAndZeroWithASingleWeek) {
    // With a single week the last index is 0, and a plain division would be 0 by 0. The target is
    // 0 instead.
    EXPECT_FLOAT_EQ(game::EventController::ScrollTarget(0, 0), 0.0f);
    // The target is the week divided by the last week's index: 1 of 2 gives 0.5, the middle of the
    // list.
    EXPECT_FLOAT_EQ(game::EventController::ScrollTarget(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(game::EventController::ScrollTarget(2, 2), 1.0f);
}

TEST_F(EventControllerTest, WithoutEventDataTheSceneLogsAndLeaves) {
    // This catalogue has no event songs and event mode is never entered, so the controller finds
    // no event data in its first step.
    testing_support::MakeLevelController(testing_support::MakeCatalogue({{"a", 0}}));
    MakeController();
    Step();
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Event data null error"));
}

}  // namespace
