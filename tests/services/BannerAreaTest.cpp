// The banner area: rectangles clear of the banner by 10 canvas units, at the banner's height when
// one shows and at 10 when none does, applied on the first frame and again on each change.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/OverlayUi.h"
#include "services/BannerArea.h"
#include "tests/support/EngineTest.h"

namespace {

using game::BannerArea;

class BannerAreaTest : public testing_support::EngineTest {};

TEST_F(BannerAreaTest, ListedRectanglesKeepTheirLeftAndSitAboveTheBanner) {
    engine::GameObject* canvas = platform::ui::OverlayCanvas("Canvas", 0);
    auto* canvasRect = canvas->transformAs<engine::RectTransform>();
    engine::RectTransform* body = platform::ui::Stretched("Body", canvas->transform());
    body->SetOffsetMin({24, 300});
    engine::RectTransform* areaRect = platform::ui::Rect("Area", canvas->transform(), {0.5f, 0}, {0, 4}, {1080, 0});
    auto* area = areaRect->gameObject()->AddComponent<BannerArea>();
    area->listReposition.emplace_back(body);
    const float ratios[] = {0.0f, 168.0f / 1080.0f, 0.0f};
    for (float ratio : ratios) {
        SCOPED_TRACE(ratio);
        BannerArea::heightDevideWidth = ratio;
        Step();
        const float width = canvasRect->rect().width;  // the canvas as the screen fits it
        ASSERT_GT(width, 0.0f);
        const float bottom = 10.0f + width * ratio;
        EXPECT_FLOAT_EQ(body->offsetMin().y, bottom);
        EXPECT_FLOAT_EQ(body->offsetMin().x, 24.0f);
        EXPECT_FLOAT_EQ(areaRect->sizeDelta().y, bottom - 4.0f) << "the area's own height, less its y";
    }
    EXPECT_EQ(BannerArea::ins.get(), area);
    EXPECT_EQ(areaRect->GetSiblingIndex(), static_cast<int>(canvas->transform()->childCount()) - 1)
        << "drawn over its siblings";
}

TEST_F(BannerAreaTest, ABannerOf1080By168OnACanvas1080WideGivesABottomOf178) {
    EXPECT_FLOAT_EQ(BannerArea::BottomOffset(1080.0f, 168.0f / 1080.0f), 178.0f);
    EXPECT_FLOAT_EQ(BannerArea::BottomOffset(1080.0f, 0.0f), 10.0f);
}

}  // namespace
