// A graphic keeps its canvas, groups and masks between frames. Whatever changes in the hierarchy
// (parents, activity, components added, removed, enabled or disabled), the kept answer must be
// the one a fresh search gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicChain.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// canvas > outer (group, rect mask) > inner (mask) > leaf (the graphic), and a side branch
// canvas > side (group) > sideInner, with a plain object `loose` outside every canvas.
class GraphicChainTest : public testing_support::UiTest {
public:
    using Fixture = GraphicChainTest;

protected:
    // The case loop calls this again for every later case, so it has to assign every pointer anew
    // and leave nothing over from the scene before.
    void SetUp() override {
        UiTest::SetUp();
        outer = Box("Outer", {360, 640}, {600, 600})->gameObject();
        outerGroup = outer->AddComponent<CanvasGroup>();
        // The two branches have different alphas, 0.5 here and 0.25 on the side, so a chain that
        // still holds the wrong branch's group also gives a wrong sum.
        outerGroup->alpha = 0.5f;
        outerMask = outer->AddComponent<RectMask2D>();
        inner = Box("Inner", {0, 0}, {300, 300}, outer->transform())->gameObject();
        innerMask = inner->AddComponent<Mask>();
        leaf = Box("Leaf", {0, 0}, {100, 100}, inner->transform());
        side = Box("Side", {100, 100}, {200, 200})->gameObject();
        sideGroup = side->AddComponent<CanvasGroup>();
        sideGroup->alpha = 0.25f;
        sideInner = Box("SideInner", {0, 0}, {50, 50}, side->transform())->gameObject();
        // It has neither a canvas above it nor a rectangle, so a graphic moved below it must lose
        // its canvas, groups and masks.
        loose = GameObject::Create("Loose");
        Step();
    }

    // Fills a new chain from the graphic's object and compares it with the one the graphic keeps,
    // entry by entry and in order. The pointers themselves are compared, so an equal group on
    // another object does not pass.
    static void ExpectSameAsFresh(const Graphic* g) {
        GraphicChain fresh;
        fresh.Fill(g->gameObject());
        const GraphicChain& kept = g->chain();
        EXPECT_EQ(kept.canvas(), fresh.canvas());
        EXPECT_EQ(kept.ownMask(), fresh.ownMask());
        EXPECT_EQ(kept.masks(), fresh.masks());
        // The loop below indexes both lists with one counter, so a difference in size has to stop
        // the helper first. It leaves only this helper; the caller goes on.
        ASSERT_EQ(kept.groups().size(), fresh.groups().size());
        for (size_t i = 0; i < kept.groups().size(); ++i) {
            EXPECT_EQ(kept.groups()[i].group, fresh.groups()[i].group) << "group " << i;
            EXPECT_EQ(kept.groups()[i].lastOnObject, fresh.groups()[i].lastOnObject) << "group " << i;
        }
        // The groups' sum against the search the rest of the interface uses.
        const GroupState a = kept.groupState(), b = GroupStateOf(g->gameObject());
        // Alpha is compared without a tolerance, so both ways must arrive at the very same float.
        EXPECT_EQ(a.alpha, b.alpha);
        EXPECT_EQ(a.interactable, b.interactable);
        EXPECT_EQ(a.blocksRaycasts, b.blocksRaycasts);
    }

public:  // the table's changes reach into the scene
    using UiTest::canvas;
    // These pointers do not own the scene. Some cases destroy what one of them points to, and it
    // must not be used again until SetUp has renewed it.
    GameObject* outer = nullptr;
    GameObject* inner = nullptr;
    GameObject* side = nullptr;
    GameObject* sideInner = nullptr;
    GameObject* loose = nullptr;
    CanvasGroup* outerGroup = nullptr;
    CanvasGroup* sideGroup = nullptr;
    RectMask2D* outerMask = nullptr;
    Mask* innerMask = nullptr;
    Image* leaf = nullptr;
};

TEST_F(GraphicChainTest, TheKeptChainFollowsEveryChangeOfTheHierarchy) {
    struct Case {
        const char* name;
        // The scene comes in as a parameter, so the table can be built once and used on every
        // rebuilt scene. A test body is a class derived from the fixture, and C++ does not let it
        // reach protected members through a reference to the base; the members used here therefore
        // have to be public.
        std::function<void(GraphicChainTest&)> change;
        bool stepAfter;  // run a frame after the change (deferred destruction, hooks)
    };
    // With `stepAfter` false the chains are compared right after the change, so the kept one
    // cannot rely on a frame to catch up. Destroying a group appears both ways, to cover the time
    // before the frame ends as well as the time after it.
    const std::vector<Case> cases = {
        {"the graphic moves to the side branch", [](Fixture& t) { t.leaf->transform()->SetParent(t.sideInner->transform()); }, false},
        {"an ancestor moves under the side branch", [](Fixture& t) { t.inner->transform()->SetParent(t.side->transform()); }, false},
        {"the graphic leaves every canvas", [](Fixture& t) { t.leaf->transform()->SetParent(t.loose->transform()); }, false},
        {"the graphic becomes a root", [](Fixture& t) { t.leaf->transform()->SetParent(nullptr); }, false},
        {"an ancestor is deactivated", [](Fixture& t) { t.outer->SetActive(false); }, true},
        {"an ancestor is deactivated and activated again", [](Fixture& t) { t.outer->SetActive(false); t.outer->SetActive(true); }, true},
        {"a group is added on the way", [](Fixture& t) { t.inner->AddComponent<CanvasGroup>()->alpha = 0.3f; }, false},
        {"a second group on one object", [](Fixture& t) { t.outer->AddComponent<CanvasGroup>()->ignoreParentGroups = true; }, false},
        {"a group is added on the graphic itself", [](Fixture& t) { t.leaf->gameObject()->AddComponent<CanvasGroup>(); }, false},
        {"a group is destroyed, before the frame ends", [](Fixture& t) { Destroy(t.outerGroup); }, false},
        {"a group is destroyed", [](Fixture& t) { Destroy(t.outerGroup); }, true},
        {"a group is destroyed at once", [](Fixture& t) { DestroyImmediate(t.outerGroup); }, false},
        {"a group is disabled", [](Fixture& t) { t.outerGroup->SetEnabled(false); }, false},
        {"a group that ignores the ones above is added", [](Fixture& t) { t.inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true; }, false},
        {"a mask is disabled", [](Fixture& t) { t.innerMask->SetEnabled(false); }, false},
        {"a rect mask is removed", [](Fixture& t) { DestroyImmediate(t.outerMask); }, false},
        {"a mask is added to the graphic", [](Fixture& t) { t.leaf->gameObject()->AddComponent<Mask>(); }, false},
        {"a mask is added to the side branch and the graphic moves there",
         [](Fixture& t) {
             // The mask is added while the graphic is still in the other branch, so it is the move
             // that must bring it into the chain.
             t.side->AddComponent<RectMask2D>();
             t.leaf->transform()->SetParent(t.side->transform());
         },
         false},
        {"a nested canvas ends the masks above it", [](Fixture& t) { t.inner->AddComponent<Canvas>(); }, false},
        {"the nested canvas is disabled", [](Fixture& t) { t.inner->AddComponent<Canvas>()->SetEnabled(false); }, false},
        {"the root canvas is disabled", [](Fixture& t) { t.canvas->SetEnabled(false); }, false},
        {"the root canvas is destroyed", [](Fixture& t) { DestroyImmediate(t.canvas); }, false},
        {"a plain object on the way gets a rectangle",
         [](Fixture& t) {
             GameObject* mid = GameObject::Create("Mid", t.outer->transform());
             mid->AddComponent<Mask>();
             t.leaf->chain();  // kept while Mid has no rectangle, so it does not clip
             // The graphic comes below Mid only with this move, through `inner`. The rectangle is
             // added after it, as the last change before the comparison.
             t.inner->transform()->SetParent(mid->transform());
             mid->AddComponent<RectTransform>();
         },
         false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // GoogleTest has already set up the scene for the first case and will tear down the last
        // one, so the calls here stay in pairs.
        if (i > 0) {  // a fresh scene for every case
            TearDown();
            SetUp();
        }
        // Without this the chain would first be filled after the change, and there would be no old
        // answer that could be wrong.
        leaf->chain();  // fill the kept chain before the change
        cases[i].change(*this);
        if (cases[i].stepAfter) Step();
        ExpectSameAsFresh(leaf);
    }
}

TEST_F(GraphicChainTest, ACopyOfASubtreeFindsItsOwnAncestors) {
    // The original's chain is filled before copying, so a copy that took over its entries would
    // point at the outer branch.
    leaf->chain();
    GameObject* copy = Instantiate(inner, side->transform());
    auto* copiedLeaf = copy->GetComponentInChildren<Image>();
    ASSERT_NE(copiedLeaf, nullptr);
    ExpectSameAsFresh(copiedLeaf);
    // `inner` carries no group, so the nearest one above the copy is the side branch's.
    EXPECT_EQ(copiedLeaf->chain().groups().front().group, sideGroup);
    ExpectSameAsFresh(leaf);
}

TEST_F(GraphicChainTest, GroupFieldsAndMaskRectanglesAreReadLive) {
    leaf->chain();
    // Only fields change here, after the chain was filled. The outer group is the only one above
    // the leaf, so the sum is its own 0.2.
    outerGroup->alpha = 0.2f;
    outerGroup->blocksRaycasts = false;
    ExpectSameAsFresh(leaf);
    EXPECT_FLOAT_EQ(leaf->chain().groupState().alpha, 0.2f);

    // The clip follows a mask that moves without any change of the hierarchy.
    inner->transform()->SetLocalPosition({1000, 0, 0});
    // The clip is read from the drawn frame, so a frame has to run after the move.
    Step();
    const DrawCommand* drawn = nullptr;
    for (const DrawCommand& cmd : Render::lastFrame())
        if (cmd.objectName == "Leaf") drawn = &cmd;
    // The pointer stays null if no command bears the leaf's name, and the lines below read through
    // it.
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(drawn->clip.has_value());
    // Measured from the outer centre, the outer mask spans -300 to 300 and the moved inner one 850
    // to 1150. They share nothing, and the width must come out as 0, not negative.
    EXPECT_EQ(drawn->clip->width, 0) << "the inner mask now lies outside the outer one";
}

}  // namespace
