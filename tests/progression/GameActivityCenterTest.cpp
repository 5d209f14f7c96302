/*
 * Drives the activity bus with listeners that append to one shared log, g_seen. A test registers
 * listeners, pushes activities and steps frames; delivery is expected during Step, so the log and
 * the queue are compared after stepping, not after the push. The log shows who was called and in
 * what order, while the queue shows whether an activity was removed, kept or dropped. As g_seen is
 * a global that outlives the fixture, SetUp clears it before each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "progression/GameActivity.h"
#include "progression/GameActivityCenter.h"
#include "progression/challenge/BaseChallenge.h"
#include "tests/support/EngineTest.h"

namespace {
using game::FinishedSongActivity;
using game::GameActivityCenter;
using game::IGameActivity;
using game::MatchRecorder;
using game::MatchResultActivity;
using game::PlayingSongActivity;

// What every test listener saw, in order: "<listener>:<activity type>".
std::vector<std::string> g_seen;

// Shared base of the test listeners. It has no ACTIVITY_HANDLER of its own, so registering it
// directly gives a listener that is expected to receive nothing.
class RecordingListener : public engine::ComponentOf<RecordingListener>, public game::IGameActivityListener {
public:
    std::string name;
    std::string id = game::GameActivity::NewGuid();
    std::function<void(const std::shared_ptr<IGameActivity>&)> onHandle;
    // Set to false to let a listener die while the bus still holds its registration.
    bool unregisterOnDestroy = true;

    const std::string& Id() const override { return id; }
    // The entry is logged before onHandle runs, so it stays ahead of whatever the callback causes.
    // The cast is unchecked and needs every activity pushed in these tests to derive from
    // GameActivity.
    void Handle(const std::shared_ptr<IGameActivity>& activity) override {
        g_seen.push_back(name + ":" + static_cast<game::GameActivity&>(*activity).TypeName());
        if (onHandle) onHandle(activity);
    }
    void Dispose() override {
        if (auto* bus = GameActivityCenter::Instance()) bus->Unregister(this);
    }
    void OnDestroy() override {
        if (unregisterOnDestroy) Dispose();
    }
};

class FinishedListener : public engine::ComponentOf<FinishedListener, RecordingListener> {
public:
    // Names two types so that one listener can see both the finished activity and the playing
    // activity pushed in reply to it.
    ACTIVITY_HANDLER(FinishedListener, FinishedSongActivity, PlayingSongActivity)
};

class LostListener : public engine::ComponentOf<LostListener, RecordingListener> {
public:
    ACTIVITY_HANDLER(LostListener, MatchResultActivity)
};

// Derives from a declaring listener but declares nothing itself: receives nothing.
class UndeclaredListener : public engine::ComponentOf<UndeclaredListener, FinishedListener> {};

class GameActivityCenterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_seen.clear();
        bus = GameActivityCenter::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests use bus without
        // checking it.
        ASSERT_NE(bus, nullptr);
    }
    // Listeners are registered in the order of the calls, and the tests that compare the whole log
    // depend on that order.
    template <class L>
    L* Listen(const std::string& name) {
        auto* l = engine::GameObject::Create(name)->AddComponent<L>();
        l->name = name;
        bus->Register(l);
        return l;
    }
    static std::shared_ptr<FinishedSongActivity> Finished() {
        // Builds a new activity with a new id on each call, so two calls give two queue entries,
        // while pushing one result twice counts as a duplicate.
        return std::make_shared<FinishedSongActivity>(std::make_shared<MatchRecorder>());
    }
    GameActivityCenter* bus = nullptr;
};

TEST_F(GameActivityCenterTest, TwoListenersReceiveOneActivityInOrderAndItIsRemovedOnce) {
    Listen<FinishedListener>("first");
    Listen<FinishedListener>("second");
    bus->PushActivity(Finished());
    Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"first:FinishedSongActivity", "second:FinishedSongActivity"}));
    EXPECT_TRUE(bus->activities().empty());
    // A further frame must add nothing: the size stays 2, one entry per listener.
    Step();
    EXPECT_EQ(g_seen.size(), 2u);
}

TEST_F(GameActivityCenterTest, AnUntakenActivityWaitsForALaterListener) {
    Listen<LostListener>("lost");
    bus->PushActivity(Finished());
    Step(3);
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(bus->activities().size(), 1u);
    Listen<FinishedListener>("later");
    Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"later:FinishedSongActivity"}));
    EXPECT_TRUE(bus->activities().empty());
}

TEST_F(GameActivityCenterTest, AnUntakenMatchResultIsDroppedButOnlyWhileSomeoneListens) {
    bus->PushActivity(std::make_shared<MatchResultActivity>(std::make_shared<MatchRecorder>()));
    Step();
    EXPECT_EQ(bus->activities().size(), 1u);  // nobody registered: nothing is dispatched
    Listen<FinishedListener>("finished");
    // The registered listener does not take match results, but its presence is enough for dispatch
    // to run. The activity finds no taker and is dropped, because DropWhenUnhandled is true for
    // its type.
    Step();
    EXPECT_TRUE(g_seen.empty());
    EXPECT_TRUE(bus->activities().empty());
    Listen<LostListener>("lost");
    Step();
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(GameActivityCenterTest, APushInsideHandleIsDeliveredOnTheNextFrame) {
    auto* listener = Listen<FinishedListener>("l");
    listener->onHandle = [&](const std::shared_ptr<IGameActivity>& a) {
        // The type check ends the chain. This listener also takes PlayingSongActivity, so without
        // the check each delivery would push another activity and the queue would never be empty.
        if (dynamic_cast<FinishedSongActivity*>(a.get()))
            bus->PushActivity(std::make_shared<PlayingSongActivity>(std::make_shared<MatchRecorder>()));
    };
    bus->PushActivity(Finished());
    Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"l:FinishedSongActivity"}));
    EXPECT_EQ(bus->activities().size(), 1u);
    Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"l:FinishedSongActivity", "l:PlayingSongActivity"}));
    EXPECT_TRUE(bus->activities().empty());
}

TEST_F(GameActivityCenterTest, UnregisteringInsideHandleStillDeliversThisActivityToTheRest) {
    auto* first = Listen<FinishedListener>("first");
    auto* second = Listen<FinishedListener>("second");
    // Two activities are pushed to show both effects. The first still reaches "second", although
    // it was unregistered during that delivery; the next reaches "first" alone, which makes three
    // entries. The callback then unregisters an already removed listener, which must do no harm.
    first->onHandle = [&](const auto&) { bus->Unregister(second); };
    bus->PushActivity(Finished());
    bus->PushActivity(Finished());
    Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"first:FinishedSongActivity", "second:FinishedSongActivity",
                                                "first:FinishedSongActivity"}));
}

TEST_F(GameActivityCenterTest, DuplicatesByIdAreIgnored) {
    Listen<FinishedListener>("l");
    auto* again = Listen<FinishedListener>("l2");
    bus->Register(again);
    auto activity = Finished();
    bus->PushActivity(activity);
    bus->PushActivity(activity);
    EXPECT_EQ(bus->activities().size(), 1u);
    EXPECT_EQ(bus->listenerCount(), 2u);
    Step();
    // Two listeners and one activity give 2 entries. Counting the repeated registration would give
    // 3, and counting the repeated push would give 4.
    EXPECT_EQ(g_seen.size(), 2u);
}

TEST_F(GameActivityCenterTest, ASubclassDoesNotInheritItsBasesDeclaration) {
    Listen<UndeclaredListener>("sub");
    Listen<RecordingListener>("none");
    bus->PushActivity(Finished());
    Step();
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(bus->activities().size(), 1u);
}

// A scene listener destroyed without unregistering is skipped, never called through a dangling
// pointer.
TEST_F(GameActivityCenterTest, ADestroyedListenerThatForgotToUnregisterIsSkipped) {
    auto* gone = Listen<FinishedListener>("gone");
    // Must come before DestroyImmediate, because OnDestroy would otherwise unregister the listener
    // and leave no stale entry to test.
    gone->unregisterOnDestroy = false;
    Listen<FinishedListener>("stays");
    engine::DestroyImmediate(gone->gameObject());
    bus->PushActivity(Finished());
    Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"stays:FinishedSongActivity"}));
    // The count falls from 2 to 1 without a call to Unregister, so the bus itself has to discard
    // the dead entry.
    EXPECT_EQ(bus->listenerCount(), 1u);
}

TEST_F(GameActivityCenterTest, ActivitiesHaveTheirOwnGuidsAndConditions) {
    auto record = std::make_shared<MatchRecorder>();
    FinishedSongActivity a(record), b(record);
    EXPECT_NE(a.Id(), b.Id());
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) ids.insert(game::GameActivity::NewGuid());
    EXPECT_EQ(ids.size(), 1000u);
    const std::string& id = a.Id();
    ASSERT_EQ(id.size(), 36u);
    for (size_t i = 0; i < id.size(); ++i) {
        // The 36 characters are 32 lowercase hex digits and 4 hyphens, in groups of 8, 4, 4, 4 and
        // 12, which puts the hyphens at 8, 13, 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(id[i], '-');
        else EXPECT_TRUE((id[i] >= '0' && id[i] <= '9') || (id[i] >= 'a' && id[i] <= 'f')) << id;
    }
    auto condition = std::dynamic_pointer_cast<game::MatchCondition>(a.GetCondition());
    ASSERT_TRUE(condition);
    // Compares pointers: the condition has to share the activity's recorder, not hold a copy.
    EXPECT_EQ(condition->matchRecorder, record);
    EXPECT_NE(a.GetCondition(), a.GetCondition());  // a new object on each read
    EXPECT_FALSE(a.DropWhenUnhandled());
    EXPECT_TRUE(MatchResultActivity(record).DropWhenUnhandled());

    std::shared_ptr<game::IChallenge> challenge = std::make_shared<game::GeneralChallenge>();
    auto broke = game::BrokeChallengeActivity(challenge, record).GetCondition();
    auto context = std::dynamic_pointer_cast<game::BrokeChallengeContext>(broke);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->challenge, challenge);
    auto action = std::make_shared<game::ActionEvent>("jump");
    auto actionCondition =
        std::dynamic_pointer_cast<game::ActionEventCondition>(game::AnimationActionEvent(action).GetCondition());
    ASSERT_TRUE(actionCondition);
    EXPECT_EQ(actionCondition->actionEvent->EventId(), "jump");
    EXPECT_TRUE(game::PlayingSongCondition::Empty()->matchRecorder);
}

}  // namespace
