/*
 * Places boxes under a vertical or horizontal layout group and checks where they land and how
 * large they become. MakeGroup builds the group and keeps its rectangle in `group`; Row parents
 * children to that rectangle and TopLeft measures against it, so MakeGroup has to come first in a
 * test. Each test sets the layout's fields, runs a frame with Step(), and then reads positions,
 * because it is the frame that brings the layout up to date.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using engine::ContentSizeFitter;
using engine::HorizontalLayoutGroup;
using engine::LayoutGroup;
using engine::RectTransform;
using engine::Vector2;
using engine::VerticalLayoutGroup;

class LayoutGroupTest : public testing_support::UiTest {
protected:
    // A 400 x 600 group at the canvas centre.
    template <class Group>
    Group* MakeGroup() {
        auto* go = engine::GameObject::Create("Group", canvas->transform());
        group = go->AddComponent<RectTransform>();
        group->SetSizeDelta({400, 600});
        return go->AddComponent<Group>();
    }
    RectTransform* Row(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        auto* rt = Box("Row", {0, 0}, size, group)->gameObject()->transformAs<RectTransform>();
        rt->SetPivot(pivot);
        return rt;
    }
    // The child's top-left corner relative to the group's top-left corner, y down.
    Vector2 TopLeft(RectTransform* child) const {
        Vector3Array corners;
        child->GetWorldCorners(corners.v);
        Vector3Array own;
        group->GetWorldCorners(own.v);
        // Corner 1 is the top-left one. World y grows upwards, so the y difference is taken the
        // other way round to make lower children positive.
        return {corners.v[1].x - own.v[1].x, own.v[1].y - corners.v[1].y};
    }
    struct Vector3Array {
        engine::Vector3 v[4];
    };
    RectTransform* group = nullptr;
};

TEST_F(LayoutGroupTest, ColumnStacksActiveChildrenInSiblingOrder) {
    auto* layout = MakeGroup<VerticalLayoutGroup>();
    layout->padding = {10, 20, 30, 40};
    layout->spacing = 5;
    auto* a = Row({100, 50});
    auto* hidden = Row({100, 70});
    auto* b = Row({200, 60}, {0, 1});  // another pivot lands the same way
    hidden->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(TopLeft(a), (Vector2{10, 30}));
    // 85 is top padding 30 + height 50 + spacing 5: the hidden row adds neither its 70 nor a
    // second gap.
    EXPECT_EQ(TopLeft(b), (Vector2{10, 85}));
    // Width 10 + 200 + 20 from the widest row, height 30 + 50 + 5 + 60 + 40.
    EXPECT_EQ(layout->PreferredSize(), (Vector2{230, 185}));
    // Moving a row to the front shows in the next frame.
    b->SetAsFirstSibling();
    Step();
    EXPECT_EQ(TopLeft(b), (Vector2{10, 30}));
    EXPECT_EQ(TopLeft(a), (Vector2{10, 95}));
}

TEST_F(LayoutGroupTest, AlignmentAndStretchAcrossTheAxis) {
    struct Row_ {
        LayoutGroup::Alignment alignment;
        bool expand;
        Vector2 expectedTopLeft;
        float expectedWidth;
    };
    const std::vector<Row_> rows = {
        {LayoutGroup::Alignment::Start, false, {0, 0}, 100},
        {LayoutGroup::Alignment::Center, false, {150, 0}, 100},
        {LayoutGroup::Alignment::End, false, {300, 0}, 100},
        {LayoutGroup::Alignment::End, true, {0, 0}, 400},
    };
    auto* layout = MakeGroup<VerticalLayoutGroup>();
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.alignment) * 10 + row.expand);
        auto* child = Row({100, 50});
        layout->childAlignment = row.alignment;
        layout->childForceExpandAcross = row.expand;
        Step();
        EXPECT_EQ(TopLeft(child), row.expectedTopLeft);
        EXPECT_FLOAT_EQ(child->size().x, row.expectedWidth);
        // The child must be gone before the next case, or that case's row would stack below it at
        // y 50 instead of 0.
        engine::DestroyImmediate(child->gameObject());
    }
}

TEST_F(LayoutGroupTest, RowWithAFitterTakesItsPreferredWidth) {
    auto* layout = MakeGroup<HorizontalLayoutGroup>();
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    layout->spacing = 10;
    layout->padding.left = 4;
    layout->childAlignment = LayoutGroup::Alignment::Center;
    auto* a = Row({50, 100});
    auto* b = Row({70, 40});
    Step();
    EXPECT_FLOAT_EQ(group->size().x, 4 + 50 + 10 + 70);
    EXPECT_FLOAT_EQ(group->size().y, 600);  // not fitted
    // Centring works across the row: (600 - 100) / 2 = 250 and (600 - 40) / 2 = 280.
    EXPECT_EQ(TopLeft(a), (Vector2{4, 250}));
    EXPECT_EQ(TopLeft(b), (Vector2{64, 280}));
    // A column whose fitter follows its rows as they come.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The new child is the tallest at 300, and there is no vertical padding, so the height shrinks
    // from 600 to 300.
    Row({30, 300});
    Step();
    EXPECT_FLOAT_EQ(group->size().y, 300);
}

}  // namespace
