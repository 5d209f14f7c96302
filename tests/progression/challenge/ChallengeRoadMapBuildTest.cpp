// Building the road map screen: one item per node, nested in the one before it; a fork's branches
// side by side with their connectors; a node reached from several branches placed under each and
// open when any of them is got over; data that leads back to an earlier node ends the branch with
// a warning.

#include <gtest/gtest.h>

#include <string>

#include "content/components/ChallengeMapLayout.h"
#include "content/prefabs/ChallengePrefabs.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/challenge/ChallengeController.h"
#include "progression/challenge/ChallengeItemController.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using game::ChallengeItemController;
using testing_support::ChallengeMap;

// Builds the road map from small hand-made maps and compares the resulting object tree with a line
// of text. Open sets up a controller with the content's templates and a separate root object, and
// after one frame the items hang below that root. Tree walks them recursively and writes down
// nesting, position in a fork and lock state, so one string comparison covers the whole structure.
// The locks come from the challenge store, which the tests fill before the map is built or shown
// again.
class ChallengeRoadMapBuildTest : public testing_support::EngineTest {
protected:
    // The road map screen's controller over the content's item and fork templates.
    game::ChallengeController* Open(const ChallengeMap& map) {
        engine::ConstructionScope scope;
        auto* go = engine::GameObject::Create("ChallengeController");
        auto* controller = go->AddComponent<game::ChallengeController>();
        // The root is an object of its own, not a child of the controller, so whoever takes the
        // screen down has to destroy both.
        controller->rootContainer = engine::GameObject::Create("Root")->AddComponent<engine::RectTransform>();
        controller->singleChallengeTemplate = engine::Resources::LoadPrefab(content::ChallengePrefabs::kItem);
        controller->forkChallengeTemplate = engine::Resources::LoadPrefab(content::ChallengePrefabs::kFork);
        controller->challengeRoadMap = map.map;
        return controller;
    }

    // Tells an item's place among its siblings from its connectors: a line to the left means a
    // sibling on that side, so an item with only that line is the rightmost. Unused connectors
    // stay active and are merely made transparent, which is why alpha is tested and not the active
    // flag.
    static std::string Layout(const ChallengeItemController& item) {
        const bool toLeft = item.left->color.a > 0.5f;
        const bool toRight = item.right->color.a > 0.5f;
        if (toLeft && toRight) return "center";
        if (toLeft) return "right";
        if (toRight) return "left";
        return "alone";
    }

    // "a/alone > {b/left > m/alone, c/right}": each item with its layout and a star when locked,
    // then what it nests.
    static std::string Describe(engine::Transform* part) {
        // An item writes itself and then what is nested under it; anything else that gets here is
        // treated as a fork row and writes its branches in braces. A chain thus reads "a/alone >
        // b/alone*", and a fork below "a" reads "a/alone > {b/left*, c/right*}".
        if (auto* item = part->gameObject()->GetComponent<ChallengeItemController>()) {
            std::string text = item->Id() + "/" + Layout(*item) + (item->lockObject->activeSelf() ? "*" : "");
            for (engine::Transform* child : part->children())
                if (IsTreePart(child)) text += " > " + Describe(child);
            return text;
        }
        std::string text = "{";
        for (engine::Transform* child : part->children()) {
            if (!IsTreePart(child)) continue;
            // A length above 1 means a branch already follows the opening brace, so a comma is
            // due.
            if (text.size() > 1) text += ", ";
            text += Describe(child);
        }
        return text + "}";
    }

    // Keeps connectors, labels and other decoration out of the text; without this test a plain
    // child would be described as an empty fork, "{}".
    static bool IsTreePart(engine::Transform* t) {
        return t->gameObject()->GetComponent<ChallengeItemController>() ||
               t->gameObject()->GetComponent<content::ChallengeForkRow>();
    }

    static std::string Tree(game::ChallengeController& controller) {
        std::string text;
        // Children are not filtered here, so a second tree under the root would lengthen the
        // string and fail the comparison.
        for (engine::Transform* child : controller.rootContainer->children()) text += Describe(child);
        return text;
    }
};

TEST_F(ChallengeRoadMapBuildTest, ChainsForksMergesAndCyclesBuildTheirTrees) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::vector<const char*>>> links;
        const char* tree;
        int cycleWarnings;
    };
    // Nothing is got over in these rows, so all items but the start carry a star. A link that
    // leads back is dropped before the layout is chosen: "a" leading to itself and "b" leaves one
    // successor, and "b" is then built as a plain chain item, not as a fork with one branch.
    const Case cases[] = {
        {"chain", {{"a", {"b"}}, {"b", {"c"}}}, "a/alone > b/alone* > c/alone*", 0},
        {"fork of two", {{"a", {"b", "c"}}}, "a/alone > {b/left*, c/right*}", 0},
        {"fork of four",
         {{"a", {"b", "c", "d", "e"}}},
         "a/alone > {b/left*, c/center*, d/center*, e/right*}",
         0},
        {"merge",
         {{"a", {"b", "c"}}, {"b", {"m"}}, {"c", {"m"}}},
         "a/alone > {b/left* > m/alone*, c/right* > m/alone*}",
         0},
        {"cycle in a chain", {{"a", {"b"}}, {"b", {"a"}}}, "a/alone > b/alone*", 1},
        {"cycle to itself", {{"a", {"a", "b"}}}, "a/alone > b/alone*", 1},
        {"cycle in a branch",
         {{"a", {"b", "c"}}, {"c", {"a", "d"}}},
         "a/alone > {b/left*, c/right* > d/alone*}",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChallengeMap map;
        // Nodes are added in a first pass and linked in a second, so a link can name a node that
        // appears later. The checks keep a node named twice, such as the merge "m", from being
        // added twice.
        for (const auto& [from, to] : c.links) {
            if (!map[from]) map.Add(from);
            for (const char* id : to)
                if (!map[id]) map.Add(id);
        }
        for (const auto& [from, to] : c.links) map.Link(from, to);
        // The log runs on through all rows, so each row counts only the warnings added since this
        // point.
        const int warningsBefore = logs->CountContaining("which is already on its way");
        game::ChallengeController* controller = Open(map);
        Step(1);
        EXPECT_EQ(Tree(*controller), c.tree);
        EXPECT_EQ(logs->CountContaining("which is already on its way") - warningsBefore, c.cycleWarnings);
        // Clears this row's screen at once, so that the next one starts without its items or its
        // controller.
        engine::DestroyImmediate(controller->rootContainer->gameObject());
        engine::DestroyImmediate(controller->gameObject());
    }
}

TEST_F(ChallengeRoadMapBuildTest, ANodeIsOpenWhenAnyNodeLeadingToItIsGotOver) {
    ChallengeMap map;
    for (const char* id : {"a", "b", "c", "m", "after"}) map.Add(id);
    map.Link("a", {"b", "c"});
    map.Link("b", {"m"});
    map.Link("c", {"m"});
    map.Link("m", {"after"});
    game::IChallengeStore& store = game::StoreProvider::instance.ChallengeStore();
    // Passing "a" opens both "b" and "c"; passing "c" alone must then be enough to open "m",
    // although "b" is still not got over.
    store.MarkGotOver("a", "g");
    // Only the second of the two nodes that lead to the merge is passed.
    store.MarkGotOver("c", "g");
    game::ChallengeController* controller = Open(map);
    Step(1);
    // "m" appears twice but is one node, so both places show it open, and "after" is locked in
    // both because "m" itself is not passed yet.
    EXPECT_EQ(Tree(*controller), "a/alone > {b/left > m/alone > after/alone*, c/right > m/alone > after/alone*}");
    EXPECT_TRUE(map["m"]->CanPlay);
    EXPECT_FALSE(map["after"]->CanPlay);

    // The map is built again from the store each time it is shown.
    store.MarkGotOver("m", "g");
    controller->Show();
    Step(1);
    // Only the stars on "after" are gone; the tree appears once, so the second build replaced the
    // first.
    EXPECT_EQ(Tree(*controller), "a/alone > {b/left > m/alone > after/alone, c/right > m/alone > after/alone}");
}

TEST_F(ChallengeRoadMapBuildTest, TheStartIsNeverLockedAndLeafNodesHaveNoConnectorBelow) {
    ChallengeMap map;
    map.Add("start");
    map.Add("next");
    map.Link("start", {"next"});
    game::ChallengeController* controller = Open(map);
    Step(1);
    EXPECT_EQ(Tree(*controller), "start/alone > next/alone*");
    // Parents come before the items nested in them, so the first entry is "start" and the second
    // is "next".
    auto items = controller->rootContainer->gameObject()->GetComponentsInChildren<ChallengeItemController>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0]->bottom->activeSelf());
    EXPECT_FALSE(items[1]->bottom->activeSelf());
    EXPECT_FLOAT_EQ(items[0]->left->color.a, ChallengeItemController::kHiddenAlpha) << "hidden, not gone";
}

}  // namespace
