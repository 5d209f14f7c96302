// House rule: steady play allocates nothing.
//
// A heap allocation in the middle of a song costs more than the frame's own work and, on a phone,
// can stall a frame at a hit. Every pool, buffer and text the play needs takes its room at set-up
// or in the first seconds of play; from then on a frame takes none, whatever the player does and
// whatever the chart holds (a broken chart logs one line and plays on without building the text
// of the lines it does not log). No compiler sees this, so this program replaces operator new
// with a counting one (bench/support/CountingAllocator.cpp) and counts the heap allocations of
// frames in steady play.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Player.h"
#include "progression/lucky/LuckyItemController.h"
#include "progression/lucky/LuckyItemManager.h"
#include "progression/lucky/LuckyStarItem.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/PerfectScript.h"

namespace {

using game::ChartSection;
using game::GameState;
using testing_support::BareMatch;
using testing_support::Section;

// The first seconds of play are warm-up: buffers that grow with the song find their size there.
constexpr double kWarmUpSeconds = 2.0;

// Heap allocations of the frames run by `frame`, with the frames that made them for the message.
class FrameAllocations {
public:
    template <class Frame>
    void Count(int index, Frame frame) {
        const long before = bench::AllocationCount();
        frame();
        const long made = bench::AllocationCount() - before;
        total_ += made;
        ++frames_;
        if (made > 0 && ++offendingFrames_ <= 8)
            offending_ += " frame " + std::to_string(index) + ": " + std::to_string(made) + ";";
    }
    long total() const { return total_; }
    int frames() const { return frames_; }
    std::string Report() const {
        return std::to_string(total_) + " allocations over " + std::to_string(frames_) + " frames (first ones:" +
               offending_ + ")";
    }

private:
    long total_ = 0;
    int frames_ = 0;
    int offendingFrames_ = 0;
    std::string offending_;
};

class SteadyPlayAllocationTest : public testing_support::MatchTest {
protected:
    // Plays the match until it leaves play or `maxFrames` pass, counting the frames after the
    // warm-up (the first seconds, and while `warming` says so). `eachFrame` runs before every
    // frame and `onSteady` once before the first counted one; all are made before the count.
    FrameAllocations PlayAndCount(const engine::Ref<game::GameController>& match, int maxFrames,
                                  const std::function<void()>& eachFrame = {},
                                  const std::function<bool()>& warming = {},
                                  const std::function<void()>& onSteady = {}) {
        double played = 0;
        FrameAllocations steady;
        for (int frame = 0; frame < maxFrames && match && match->gameState == GameState::PLAYING; ++frame) {
            if (eachFrame) eachFrame();
            if (played < kWarmUpSeconds || (warming && warming())) {
                Step();
            } else {
                if (steady.frames() == 0 && onSteady) onSteady();
                steady.Count(frame, [this] { Step(); });
            }
            played += engine::Time::unscaledDeltaTime;
        }
        return steady;
    }
};

TEST_F(SteadyPlayAllocationTest, TheCounterSeesAnAllocation) {
    const long before = bench::AllocationCount();
    auto* made = new std::vector<int>(64);
    EXPECT_GE(bench::AllocationCount() - before, 2) << "the vector and its elements";
    delete made;
}

// The demo song played by the perfect player: every note hit, held and scored, rating pop-ups,
// hit effects, lane dips, the score line and the health bar in every frame of play.
TEST_F(SteadyPlayAllocationTest, ASongPlayedWithHitsAllocatesNothingAfterItsFirstSeconds) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepToPlaying());
    engine::Ref<game::GameController> match(m);
    const auto script = testing_support::PerfectScript::FromMatch(*m);
    engine::Input::AddSource(script.Feed(m));

    const int hitsBefore = m->perfectCount;
    const FrameAllocations steady = PlayAndCount(match, 60 * 40);
    ASSERT_TRUE(match);
    EXPECT_GT(match->perfectCount - hitsBefore, 20) << "the frames counted hold hits";
    EXPECT_GT(steady.frames(), 60 * 20);
    EXPECT_EQ(steady.total(), 0) << steady.Report();
}

// The same play with lucky stars in the field: one drifting down its lane and hopping lanes on
// the beat, one activated and pulsing at the health bar, so every hit's points go through the
// score factor and every loss asks the shields.
TEST_F(SteadyPlayAllocationTest, ASongWithALiveAndAnActiveLuckyStarAllocatesNothingAfterItsFirstSeconds) {
    game::GameController* m = OpenMatch("demo-sunrise");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepToPlaying());
    engine::Ref<game::GameController> match(m);
    game::LuckyItemManager* lucky = game::LuckyItemManager::ins.get();
    ASSERT_NE(lucky, nullptr) << "the game scene has its lucky items";
    game::LuckyItemController* stars = lucky->GetListLuckyItemsByType(game::LuckyItemType::LuckyStar);
    ASSERT_NE(stars, nullptr);
    stars->itemInfo.timeActivating = 1000.0f;
    stars->itemInfo.scoreBoostRate = 1.0f;
    stars->itemInfo.numberItemMax = -1;
    game::LuckyItem* active = stars->GenerateItem();
    ASSERT_NE(active, nullptr);
    active->OnActivate();
    auto* live = static_cast<game::LuckyStarItem*>(stars->GenerateItem());
    ASSERT_NE(live, nullptr);
    live->numBpmChangeLane = 1;
    const auto script = testing_support::PerfectScript::FromMatch(*m);
    engine::Input::AddSource(script.Feed(m));

    const int hitsBefore = m->perfectCount;
    engine::Ref<game::LuckyStarItem> star(live);
    // Slow enough to stay in the field for the whole count.
    const FrameAllocations steady = PlayAndCount(match, 60 * 40, [&star] {
        if (star) star->velocity.y = -0.05f;
    });
    ASSERT_TRUE(match);
    ASSERT_TRUE(star && star->started) << "the star stayed out";
    EXPECT_TRUE(active->IsActivating());
    EXPECT_GT(match->perfectCount - hitsBefore, 20) << "the frames counted hold hits";
    EXPECT_GT(steady.frames(), 60 * 20);
    EXPECT_EQ(steady.total(), 0) << steady.Report();
}

// The two-player match with a finger per half (both streams hit, the split bar moving at every
// hit) and the note-up match played by the rising perfect player.
TEST_F(SteadyPlayAllocationTest, TheModesMatchesPlayedWithHitsAllocateNothingAfterTheirFirstSeconds) {
    for (game::GameMode mode : {game::GameMode::TwoJondal, game::GameMode::FreePlayNoteUp}) {
        SCOPED_TRACE(game::ToString(mode));
        game::GameController* m = OpenMatch("demo-sunrise", game::Difficulty::normal, mode);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(StepToPlaying());
        engine::Ref<game::GameController> match(m);
        const auto script = mode == game::GameMode::TwoJondal ? testing_support::PerfectScript::BothStreams(*m)
                                                               : testing_support::PerfectScript::FromMatch(*m);
        engine::Input::AddSource(script.Feed(m));
        int touchedBefore = -1;
        const FrameAllocations steady =
            PlayAndCount(match, 60 * 40, {}, {}, [&] { touchedBefore = match->passedBoxCount; });
        ASSERT_TRUE(match);
        EXPECT_GT(match->passedBoxCount - touchedBefore, 20) << "the frames counted hold notes of both sides";
        EXPECT_GT(steady.frames(), 60 * 20);
        EXPECT_EQ(steady.total(), 0) << steady.Report();
    }
}

// The ball-hop scene with the ball put over each target platform: every landing rated and
// scored, rings from their pool, platforms laid and pulsing, the road camera following, the
// opponent singing its tiles.
TEST_F(SteadyPlayAllocationTest, TheBallHopSceneWithEveryLandingOnItsPlatformAllocatesNothingAfterItsFirstSeconds) {
    game::GameController* m = OpenMatch("demo-sunrise", game::Difficulty::normal, game::GameMode::PebblonFreePlay);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepToPlaying());
    engine::Ref<game::GameController> match(m);
    engine::Ref<game::Player> ball(engine::FindObjectOfType<game::Player>());
    ASSERT_TRUE(ball);
    auto steer = [&ball] {
        if (const game::Platform* target = ball ? ball->toPlatform.get() : nullptr) {
            ball->isDragging = false;
            ball->sideOffset = target->transform()->position().x;
        }
    };
    // The ball's first landing comes late (the song's first tile of its side is 10 s in), and the
    // first landings are the warm-up here: they take the room of the rings' pool, the hit burst's
    // particles and the platforms' animation bindings.
    constexpr int kWarmUpLandings = 8;
    int landedBefore = -1;
    const FrameAllocations steady = PlayAndCount(
        match, 60 * 42, steer, [&] { return match->perfectCount < kWarmUpLandings; },
        [&] { landedBefore = match->perfectCount; });
    ASSERT_TRUE(match);
    EXPECT_GT(match->perfectCount - landedBefore, 20) << "the frames counted hold landings";
    EXPECT_EQ(match->missCount, 0);
    EXPECT_GT(steady.frames(), 60 * 15);
    EXPECT_EQ(steady.total(), 0) << steady.Report();
}

// A chart with rows out of time order (left out, with one warning for the whole chart) and notes
// of impossible lengths and times (played short, at 0): the rows after the first warning build
// no warning text.
TEST_F(SteadyPlayAllocationTest, ABrokenChartAllocatesNothingForTheRowsItLeavesOutOrMends) {
    BareMatch bare = BareMatch::Make();
    Step();
    game::GameController* m = bare.match;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::vector<ChartSection>> rows;
    for (int i = 0; i < 600; ++i) {
        const float at = 1.0f + 0.1f * static_cast<float>(i);
        switch (i % 4) {
            case 0: rows.push_back({Section(at, i % 4)}); break;
            case 1: rows.push_back({Section(at - 5.0f, 1)}); break;                 // late
            case 2: rows.push_back({Section(at, 2, true, i % 8 == 2 ? -3.0f : nan)}); break;  // bad length
            case 3: rows.push_back({Section(at - 50.0f, 3, true, nan)}); break;   // late, bad length
        }
    }
    bare.SetChart(std::move(rows));
    m->FillPools();

    // The rows up to the horizon, as the spawner takes them, the notes handed back after each.
    auto frame = [&](float horizon) {
        bare.SpawnUpTo(horizon);
        m->boxSquarePool.ReleaseAll();
        m->boxSquareLongPool.ReleaseAll();
    };
    float horizon = 0.0f;
    for (int i = 0; i < 60; ++i) frame(horizon += 0.1f);
    EXPECT_EQ(logs->CountContaining("Chart of "), 1) << "the chart's first problem is logged during the warm-up";

    FrameAllocations steady;
    for (int i = 0; i < 500; ++i) steady.Count(i, [&] { frame(horizon += 0.1f); });
    EXPECT_EQ(logs->CountContaining("Chart of "), 1);
    EXPECT_GT(m->generatedNoteCount, 500) << "the rows up to the last horizon were read";
    EXPECT_EQ(steady.total(), 0) << steady.Report();
}

}  // namespace
