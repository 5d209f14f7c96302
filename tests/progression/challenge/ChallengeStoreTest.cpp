// The challenge store's keys and flags, and what a node's got-over and locked states read from it.

#include <gtest/gtest.h>

#include "core/ChallengeStore.h"
#include "core/StoreProvider.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/AchievementFixtures.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using game::ChallengeStore;
using testing_support::MissGoal;
using testing_support::Node;

// Checks that challenge flags are stored as integers in PlayerPrefs, under keys built from a
// prefix, the node id and the goal id. The tests write through the store or a goal and read the
// raw key back, or write the raw key and ask the store. Goals and nodes made by the fixtures read
// the same flags, so the key format, the value 1 and the unlock-all flag have to agree between
// them.
class ChallengeStoreTest : public testing_support::EngineTest {
protected:
    game::IChallengeStore& store = game::StoreProvider::instance.ChallengeStore();
};

TEST_F(ChallengeStoreTest, KeysJoinTheNodeAndTheGoalAndOnlyAOneCountsAsSet) {
    EXPECT_EQ(ChallengeStore::GotOverKey("warm-up", "no-miss"), "ChallengeStorage_GetOver_warm-up_no-miss");
    EXPECT_EQ(ChallengeStore::GotOverByAdsKey("warm-up", "no-miss"), "ChallengeStorage_GetOverByAds_warm-up_no-miss");

    EXPECT_FALSE(store.HasGotOver("warm-up", "no-miss")) << "a missing key reads as not passed";
    store.MarkGotOver("warm-up", "no-miss");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChallengeStorage_GetOver_warm-up_no-miss", 0), 1);
    EXPECT_TRUE(store.HasGotOver("warm-up", "no-miss"));
    EXPECT_FALSE(store.HasGotOver("warm-up", "score")) << "the flag is per goal";
    EXPECT_FALSE(store.HasGotOver("first-step", "no-miss")) << "and per node";

    // Overwrites the 1 that MarkGotOver stored. A test for non-zero would still answer true for 2;
    // only a comparison with 1 answers false.
    engine::PlayerPrefs::SetInt("ChallengeStorage_GetOver_warm-up_no-miss", 2);
    EXPECT_FALSE(store.HasGotOver("warm-up", "no-miss")) << "only 1 counts";
    engine::PlayerPrefs::SetInt(ChallengeStore::kUnlockAllKey, 2);
    EXPECT_FALSE(store.IsAllChallengesUnlocked());
    store.UnlockAllChallenges();
    EXPECT_TRUE(store.IsAllChallengesUnlocked());
}

TEST_F(ChallengeStoreTest, APassByPlayingAfterOneByAdvertKeepsThePassAndClearsTheAdvertMark) {
    auto goal = MissGoal("no-miss");
    goal->PassByAds("warm-up");
    EXPECT_TRUE(goal->IsPassed("warm-up"));
    EXPECT_TRUE(goal->IsPassedByAds("warm-up"));
    goal->PassByPlaying("warm-up");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ChallengeStore::GotOverKey("warm-up", "no-miss"), -1), 1);
    // The default of -1 tells a stored 0 from a missing key, so the advert mark has to be written
    // as 0 here and not deleted.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ChallengeStore::GotOverByAdsKey("warm-up", "no-miss"), -1), 0);
    EXPECT_FALSE(goal->IsPassedByAds("warm-up"));
}

TEST_F(ChallengeStoreTest, ANodeIsGotOverByAnyOfItsGoalsOrByTheUnlockAllFlag) {
    auto node = Node("n", {MissGoal("first"), MissGoal("second"), MissGoal("third")});
    EXPECT_FALSE(node->IsGotOver());
    EXPECT_TRUE(node->Locked()) << "not playable and not got over";
    // Marking the last of three goals catches a check that looks at the first goal only, as well
    // as one that wants all of them passed.
    store.MarkGotOver("n", "third");
    EXPECT_TRUE(node->IsGotOver()) << "the third goal passed is enough";
    EXPECT_FALSE(node->Locked());

    auto noGoals = Node("empty-handed", {});
    // Emptying the list here makes the case independent of what the fixture does with an empty
    // argument.
    noGoals->challengeAchievements.clear();
    EXPECT_FALSE(noGoals->IsGotOver()) << "a node without goals is never got over by play";
    noGoals->CanPlay = true;
    EXPECT_FALSE(noGoals->Locked()) << "a playable node is open";
    // Playability is taken away again so that only the unlock-all flag can open the node below.
    noGoals->CanPlay = false;
    store.UnlockAllChallenges();
    EXPECT_TRUE(noGoals->IsGotOver());
    EXPECT_FALSE(noGoals->Locked()) << "with every node unlocked nothing is locked";
}

TEST_F(ChallengeStoreTest, AGoalWithoutModesIsOfferedInFreePlayOnly) {
    auto goal = MissGoal("g");
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_EQ(goal->GameModes().size(), 1u);
    EXPECT_EQ(goal->GameModes().front(), game::GameMode::FreePlay);
    goal->gameModes = {game::GameMode::FreePlayShottingGame};
    EXPECT_EQ(goal->GameModes(), std::vector{game::GameMode::FreePlayShottingGame});
}

}  // namespace
