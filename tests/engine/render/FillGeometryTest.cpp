// The shapes filled images are drawn as: the part of the rectangle a fill amount covers, by method
// and origin.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/render/FillGeometry.h"

using namespace engine;

namespace {

float Area(const std::vector<FillVertex>& tris) {
    float a = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 p = tris[i].position, q = tris[i + 1].position, r = tris[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
}

bool Covers(const std::vector<FillVertex>& tris, Vector2 p) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        auto side = [&](Vector2 u, Vector2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        bool neg = s1 < 0 || s2 < 0 || s3 < 0, pos = s1 > 0 || s2 > 0 || s3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 inside;   // a point the fill covers
    Vector2 outside;  // a point it leaves empty
    float area;       // radial fills go by angle, so their area is the amount only at the diagonals
};

void PrintTo(const FillCase& c, std::ostream* os) {
    static const char* names[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
    *os << names[static_cast<int>(c.method)] << " origin " << c.origin << (c.clockwise ? " cw " : " ccw ") << c.amount;
}

class FillGeometryTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometryTest, CoversThePartTheFillAsksFor) {
    const FillCase& c = GetParam();
    DrawCommand cmd;
    cmd.filled = true;
    cmd.fillMethod = c.method;
    cmd.fillOrigin = c.origin;
    cmd.fillClockwise = c.clockwise;
    cmd.fillAmount = c.amount;
    auto tris = BuildFillTriangles(cmd);
    EXPECT_NEAR(Area(tris), c.area, 1e-4);
    EXPECT_TRUE(Covers(tris, c.inside));
    EXPECT_FALSE(Covers(tris, c.outside));
    for (const FillVertex& v : tris) {
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x) << "the texture follows the covered part";
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, FillGeometryTest,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, true, 0.4f, {0.3f, 0.5f}, {0.5f, 0.5f}, 0.4f},
                      FillCase{FillMethod::Horizontal, 1, true, 0.4f, {0.7f, 0.5f}, {0.5f, 0.5f}, 0.4f},
                      FillCase{FillMethod::Vertical, 0, true, 0.25f, {0.5f, 0.2f}, {0.5f, 0.3f}, 0.25f},
                      FillCase{FillMethod::Vertical, 1, true, 0.25f, {0.5f, 0.8f}, {0.5f, 0.7f}, 0.25f},
                      // Clockwise from the bottom: the left half fills first.
                      FillCase{FillMethod::Radial360, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}, 0.5f},
                      FillCase{FillMethod::Radial360, 0, false, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}, 0.5f},
                      FillCase{FillMethod::Radial360, 2, true, 0.25f, {0.9f, 0.9f}, {0.1f, 0.9f}, 0.25f},
                      // Past the diagonals: a quarter and a 36-degree triangle stay empty.
                      FillCase{FillMethod::Radial360, 0, true, 0.65f, {0.5f, 0.9f}, {0.9f, 0.1f}, 0.659182f},
                      FillCase{FillMethod::Radial180, 0, true, 0.5f, {0.1f, 0.9f}, {0.9f, 0.9f}, 0.5f},
                      FillCase{FillMethod::Radial90, 0, true, 0.5f, {0.2f, 0.9f}, {0.9f, 0.2f}, 0.5f},
                      // 27 degrees down from the top edge: a triangle to the left edge.
                      FillCase{FillMethod::Radial90, 2, false, 0.3f, {0.2f, 0.95f}, {0.95f, 0.2f}, 0.254763f}));

TEST(FillGeometryEdges, EmptyFullAndOutOfRangeAmounts) {
    DrawCommand cmd;
    cmd.filled = true;
    cmd.fillMethod = FillMethod::Radial360;
    cmd.fillAmount = 0;
    EXPECT_TRUE(BuildFillTriangles(cmd).empty());
    cmd.fillAmount = 1.7f;  // tweens overshoot; drawing clamps
    EXPECT_NEAR(Area(BuildFillTriangles(cmd)), 1.0f, 1e-5);
    cmd.fillAmount = -0.5f;
    EXPECT_TRUE(BuildFillTriangles(cmd).empty());
}

TEST(FillGeometryEdges, SlicesKeepTheBordersAtTheirSize) {
    DrawCommand cmd;
    cmd.sliced = true;
    Vector2 corners[4] = {{0, 0}, {0, 100}, {200, 100}, {200, 0}};
    SetCorners(cmd, corners);
    cmd.uv = {0, 0, 40, 40};
    cmd.border = {10, 10, 10, 10};
    cmd.borderScale = 1;
    auto tris = BuildFillTriangles(cmd);
    EXPECT_EQ(tris.size(), 9u * 6u);
    EXPECT_NEAR(Area(tris), 1.0f, 1e-5);
    // The first slice is the bottom-left corner: 10 pixels of a 200 x 100 quad.
    EXPECT_FLOAT_EQ(tris[2].position.x, 0.05f);
    EXPECT_FLOAT_EQ(tris[2].position.y, 0.1f);
    EXPECT_FLOAT_EQ(tris[2].uv.x, 0.25f);
}

}  // namespace
