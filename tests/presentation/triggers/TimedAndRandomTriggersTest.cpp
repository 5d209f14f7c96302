// Triggers fired by the song's music time, random picks of triggers and clips, and the shuffle
// behind them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "chart/MusicController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "match/GameController.h"
#include "presentation/triggers/AnimationClipTrigger.h"
#include "presentation/triggers/ListShuffler.h"
#include "presentation/triggers/TimeMusicTrigger.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::DoTrigger;
using game::ListShuffler;
using game::TimeMusicTrigger;

namespace {

// A song clock whose music time the test sets.
class StubSongClock : public ComponentOf<StubSongClock, game::MusicController> {
public:
    // Set this before the Step that should see it; the clock does not move by itself.
    float now = 0.0f;
    float GetCurrentTimePlay() const override { return now; }
};

// Notes the order in which triggers fire.
class RecordingTrigger : public ComponentOf<RecordingTrigger, DoTrigger> {
public:
    // Borrowed from the test, which must keep the vector alive while triggers can fire. Null turns
    // recording off.
    std::vector<int>* log = nullptr;
    int id = 0;
    void Trigger() override {
        if (log) log->push_back(id);
    }
};

class TimedAndRandomTriggersTest : public testing_support::EngineTest {
protected:
    // A time trigger gets its song time through the GameController and the clock set on it. A test
    // that leaves this call out has triggers with no match to follow.
    StubSongClock* PlaceMatch() {
        auto* go = GameObject::Create("GameController");
        auto* clock = go->AddComponent<StubSongClock>();
        go->AddComponent<game::GameController>()->musicController = clock;
        return clock;
    }

    // Builds a trigger whose recorders are numbered from 0 in list order, so `fired` reads
    // directly as the firing order. Numbering restarts with each call while `fired` is shared, so
    // two triggers in one test can log the same id.
    TimeMusicTrigger* PlaceTimeTrigger(float at, int triggers) {
        auto* go = GameObject::Create("TimeTrigger");
        auto* t = go->AddComponent<TimeMusicTrigger>();
        t->timeTrigger = at;
        for (int i = 0; i < triggers; ++i) {
            auto* r = GameObject::Create("T" + std::to_string(i), go->transform())->AddComponent<RecordingTrigger>();
            r->log = &fired;
            r->id = i;
            t->listTrigger.emplace_back(r);
        }
        return t;
    }

    // Collects from all the recorders of a test; cases that count entries clear it first.
    std::vector<int> fired;
};

TEST_F(TimedAndRandomTriggersTest, FiresOnTheFirstFramePastItsTimeAndOnlyOnce) {
    StubSongClock* clock = PlaceMatch();
    TimeMusicTrigger* t = PlaceTimeTrigger(10.0f, 3);

    clock->now = 9.5f;
    Step();
    clock->now = 10.0f;
    Step();
    EXPECT_TRUE(fired.empty()) << "exactly at 10.0 s is not past it";
    EXPECT_FALSE(t->triggered);

    // About one 60 Hz frame past the mark, the first moment at which the strict comparison holds.
    clock->now = 10.016f;
    Step();
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2})) << "all of them, in list order";
    EXPECT_TRUE(t->triggered);

    clock->now = 20.0f;
    Step(3);
    // Calls the check directly with a later time, so the spent flag has to hold here too and not
    // just in the frame update.
    t->CheckAndTrigger(30.0f);
    EXPECT_EQ(fired.size(), 3u) << "at most once per lifetime";
}

TEST_F(TimedAndRandomTriggersTest, ASkipPastTheTimeSpendsItWithoutFiringAndAnEarlierSkipLeavesItArmed) {
    StubSongClock* clock = PlaceMatch();
    TimeMusicTrigger* passed = PlaceTimeTrigger(10.0f, 1);
    // 12 is past 10, so the trigger is marked as spent, yet its list does not run. After a jump in
    // the song, passed effects therefore do not all go off at once.
    passed->SkipAll(12.0f);
    EXPECT_TRUE(passed->triggered);

    TimeMusicTrigger* ahead = PlaceTimeTrigger(10.0f, 1);
    ahead->SkipAll(5.0f);
    ahead->SkipAll(10.0f);  // not past it either
    EXPECT_FALSE(ahead->triggered);

    clock->now = 12.5f;
    Step();
    // Both recorders have id 0, so it is the single entry that shows one firing. It must come from
    // `ahead`, since `passed` was spent before the clock moved.
    EXPECT_EQ(fired, (std::vector<int>{0})) << "only the one still armed";
}

TEST_F(TimedAndRandomTriggersTest, WithoutAMatchNothingFiresButTheDebugCheckStillWorks) {
    TimeMusicTrigger* t = PlaceTimeTrigger(1.0f, 1);
    // The frame update has to put up with there being no GameController at all.
    Step(5);
    EXPECT_FALSE(t->triggered);

    t->CheckAndTrigger(1.0f);
    EXPECT_TRUE(fired.empty());
    t->CheckAndTrigger(1.5f);
    EXPECT_EQ(fired, (std::vector<int>{0}));
}

TEST_F(TimedAndRandomTriggersTest, AnEmptyEntryIsPassedOverAndTheRestStillFire) {
    TimeMusicTrigger* t = PlaceTimeTrigger(0.0f, 2);
    // The hole goes between two valid entries, so a loop that stopped at it would miss id 1.
    t->listTrigger.insert(t->listTrigger.begin() + 1, Ref<DoTrigger>());
    t->CheckAndTrigger(0.1f);
    EXPECT_EQ(fired, (std::vector<int>{0, 1}));
    EXPECT_EQ(logs->CountContaining("empty entry"), 1);
}

TEST_F(TimedAndRandomTriggersTest, ARandomCountPicksThatManyDistinctTriggersAndIsClampedToTheList) {
    const struct {
        int asked, triggers, fires;
    } cases[] = {{1, 4, 1}, {2, 4, 2}, {4, 4, 4}, {5, 3, 3}};
    // In the last case five are asked of three triggers: all three fire, and the trigger's own
    // count is brought down from 5 to 3.
    for (const auto& c : cases) {
        fired.clear();
        // Triggers from earlier cases stay in the world, but no frame runs in this test, so they
        // add nothing to `fired`.
        TimeMusicTrigger* t = PlaceTimeTrigger(0.0f, c.triggers);
        t->numTriggerRandom = c.asked;
        t->CheckAndTrigger(1.0f);
        ASSERT_EQ(static_cast<int>(fired.size()), c.fires) << c.asked << " of " << c.triggers;
        std::vector<int> sorted = fired;
        std::sort(sorted.begin(), sorted.end());
        // std::unique drops equal neighbours, which is why the copy is sorted first. Getting the
        // end back means that nothing was dropped.
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "no trigger twice";
        EXPECT_EQ(t->numTriggerRandom, c.fires) << "the clamped count is kept";
    }
}

TEST_F(TimedAndRandomTriggersTest, RandomPicksRepeatUnderTheSameSeedAndVaryAcrossDraws) {
    auto pick = [this] {
        fired.clear();
        // A new trigger for each draw starts from the same list order, 0 to 4. Equal seeds give
        // equal picks only from equal starting lists.
        TimeMusicTrigger* t = PlaceTimeTrigger(0.0f, 5);
        t->numTriggerRandom = 2;
        t->TriggerRandom();
        return fired;
    };
    Random::InitState(7);
    const std::vector<int> first = pick();
    Random::InitState(7);
    EXPECT_EQ(pick(), first);

    std::map<int, int> chosen;
    for (int i = 0; i < 200; ++i)
        for (int id : pick()) ++chosen[id];
    EXPECT_EQ(chosen.size(), 5u) << "every trigger gets picked sometimes";
    // 200 draws of two among five triggers give each about 80 picks, with a spread near 7, so 50
    // is a wide lower limit. The generator carries on from seed 7, so the counts repeat from run
    // to run.
    for (const auto& [id, count] : chosen) EXPECT_GT(count, 50) << "trigger " << id;
}

TEST_F(TimedAndRandomTriggersTest, ClipTriggerPlaysEveryClipPlayerOrARandomSubset) {
    auto clip = AnimationClip::Create("Pop", 1.0f);
    auto* go = GameObject::Create("Clips");
    auto* trigger = go->AddComponent<game::AnimationClipTrigger>();
    std::vector<Animation*> players;
    for (int i = 0; i < 4; ++i) {
        auto* a = GameObject::Create("A" + std::to_string(i), go->transform())->AddComponent<Animation>();
        a->clip = clip;
        // With automatic play off, a running player can have been started by the trigger alone.
        a->playAutomatically = false;
        players.push_back(a);
        trigger->animations.emplace_back(a);
    }
    // The list now has five entries for four real players, with the hole at index 2.
    trigger->animations.insert(trigger->animations.begin() + 2, Ref<Animation>());
    auto playing = [&] {
        return static_cast<int>(std::count_if(players.begin(), players.end(), [](Animation* a) { return a->isPlaying(); }));
    };
    auto stopAll = [&] {
        for (auto* a : players) a->Stop();
    };

    trigger->Trigger();
    EXPECT_EQ(playing(), 4) << "all of them, passing over the missing one";

    stopAll();
    trigger->numAnimationRandom = 9;
    trigger->Trigger();
    EXPECT_EQ(trigger->numAnimationRandom, 5) << "clamped to the list, empty entry included";
    EXPECT_EQ(playing(), 4);

    stopAll();
    trigger->numAnimationRandom = 2;
    trigger->Trigger();
    // The picks are distinct and there is one hole, so at least one of the two is a real player.
    EXPECT_GE(playing(), 1);
    EXPECT_LE(playing(), 2) << "two picks, one of which may be the empty entry";
}

TEST(ListShufflerTest, SwapsFromTheEndWithEachDraw) {
    std::vector<int> bounds;
    auto zeros = [&bounds](int bound) {
        bounds.push_back(bound);
        return 0;
    };
    std::vector<char> list{'a', 'b', 'c', 'd'};
    ListShuffler::Shuffle(list, zeros);
    // Each draw swaps index 0 with the last open place: abcd becomes dbca (places 0 and 3), then
    // cbda (0 and 2), then bcda (0 and 1).
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'd', 'a'}));
    EXPECT_EQ(bounds, (std::vector<int>{4, 3, 2})) << "k drawn from [0, n - 1] before n shrinks";

    // Lists too short to shuffle must come back unchanged without using up a draw.
    for (std::vector<char> small : {std::vector<char>{}, std::vector<char>{'x'}}) {
        bounds.clear();
        const auto before = small;
        ListShuffler::Shuffle(small, zeros);
        EXPECT_EQ(small, before);
        EXPECT_TRUE(bounds.empty()) << "no draw for " << small.size() << " entries";
    }
}

TEST_F(TimedAndRandomTriggersTest, TheSharedGeneratorReachesEveryOrderEvenly) {
    Random::InitState(99);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 600; ++i) {
        // Starts from 1, 2, 3 each time, so a count reflects one shuffle and not a chain of them.
        std::vector<int> list{1, 2, 3};
        ListShuffler::Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    // 600 shuffles over 3! = 6 orders give 100 each, with a spread of about 9. The fixed seed
    // keeps the result the same on each run.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 100, 35);
}

}  // namespace
