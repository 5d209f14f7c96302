// Reading the road map's data: nodes linked by name, and the ids the store keys are built of
// checked. Bad entries are left out with a line each; the map is never left half-linked.

#include <gtest/gtest.h>

#include <string>

#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeAchievement.h"
#include "progression/challenge/ChallengeRoadMap.h"
#include "progression/filters/RecordCountFilters.h"
#include "tests/support/EngineTest.h"

namespace {

using game::ChallengeRoadMap;

// Feeds JSON texts straight to the road map's parser and checks the map it returns together with
// the lines it logged. One test reads a good text in full; the other runs a table of faulty ones,
// each of which must still give a map that can be used. No scene or store is involved.
class ChallengeRoadMapReaderTest : public testing_support::EngineTest {};

TEST_F(ChallengeRoadMapReaderTest, ReadsNodesGoalsAndLinks) {
    // "a" names "b" and "c" before either is defined, so links can only be resolved once all nodes
    // have been read.
    auto map = ChallengeRoadMap::Parse(R"({"start": "a", "nodes": [
        {"id": "a", "next": ["b", "c"], "goals": [
            {"id": "no-miss", "title": "No miss", "song": "demo-sunrise", "difficulty": "hard", "gameModes": [0, 7],
             "filters": [{"kind": "MissFilter", "totalMiss": 0, "compareModes": "LESS_THAN"}]}]},
        {"id": "b", "kind": "empty", "next": ["c"]},
        {"id": "c"}]})",
                                       "test");
    ASSERT_TRUE(map->start);
    EXPECT_EQ(map->start->id, "a");
    ASSERT_EQ(map->nodes.size(), 3u);
    auto next = map->start->NextChallenges();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0]->id, "b");
    EXPECT_EQ(next[1]->id, "c");
    // Compares pointers, not ids: the link from "b" must lead to the very object that Find
    // returns.
    EXPECT_EQ(map->Find("b")->NextChallenges().front(), map->Find("c")) << "a node reached from two is one node";
    EXPECT_NE(dynamic_cast<game::EmptyChallenge*>(map->Find("b").get()), nullptr);
    ASSERT_EQ(map->start->challengeAchievements.size(), 1u);
    const auto& goal = *map->start->challengeAchievements.front();
    EXPECT_EQ(goal.id, "no-miss");
    EXPECT_EQ(goal.difficultMode, game::Difficulty::hard);
    // The modes are given as numbers, 0 for FreePlay and 7 for FreePlayNoteUp, and keep the order
    // of the text.
    EXPECT_EQ(goal.GameModes(), (std::vector{game::GameMode::FreePlay, game::GameMode::FreePlayNoteUp}));
    ASSERT_EQ(goal.filters.size(), 1u);
    EXPECT_NE(dynamic_cast<game::MissFilter*>(goal.filters.front().get()), nullptr);
    // A good map must be read without a single warning or error.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error) + logs->Count(engine::LogLevel::Warning), 0);
}

TEST_F(ChallengeRoadMapReaderTest, BadEntriesAreLeftOutWithALineEach) {
    struct Case {
        const char* name;
        const char* text;
        const char* line;
        size_t nodes;
        bool hasStart;
    };
    // A fault costs as little as possible. A bad goal or link leaves its node in place, a bad or
    // repeated node id costs that node alone, and an unknown start leaves the nodes but no start.
    // Only a text without a readable list gives an empty map.
    const Case cases[] = {
        {"a node id with an underscore", R"({"start": "a", "nodes": [{"id": "a"}, {"id": "b_c"}]})",
         "the node id \"b_c\" is empty or holds \"_\"", 1, true},
        {"a goal id with an underscore",
         R"({"start": "a", "nodes": [{"id": "a", "goals": [{"id": "no_miss", "song": "x"}]}]})",
         "the goal id \"no_miss\" is empty or holds \"_\"", 1, true},
        {"a node without an id", R"({"start": "a", "nodes": [{"id": "a"}, {"next": ["a"]}]})",
         "the node id \"\"", 1, true},
        {"a node id twice", R"({"start": "a", "nodes": [{"id": "a"}, {"id": "a"}]})", "is used twice", 1,
         true},
        {"a goal id twice",
         R"({"start": "a", "nodes": [{"id": "a", "goals": [{"id": "g", "song": "x"}, {"id": "g", "song": "x"}]}]})",
         "the goal id \"g\" is used twice", 1, true},
        {"a link to no node", R"({"start": "a", "nodes": [{"id": "a", "next": ["ghost"]}]})",
         "leads to \"ghost\", which is not in the map", 1, true},
        {"no start", R"({"start": "z", "nodes": [{"id": "a"}]})", "the start node \"z\" is not in the map", 1,
         false},
        {"not JSON", "{nodes: [", "cannot be read", 0, false},
        {"no list of nodes", R"({"start": "a"})", "no list of nodes", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = ChallengeRoadMap::Parse(c.text, "test");
        // The log is not emptied between rows, so a new row needs a fragment that no earlier row
        // has already logged.
        EXPECT_TRUE(logs->Contains(c.line)) << c.line;
        EXPECT_EQ(map->nodes.size(), c.nodes);
        EXPECT_EQ(map->start != nullptr, c.hasStart);
        if (map->start) {
            // No row has a valid link from its start, so the one to "ghost" must be gone entirely
            // and not remain as a null entry.
            EXPECT_TRUE(map->start->NextChallenges().empty());
        }
    }
}

}  // namespace
