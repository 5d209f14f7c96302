/*
 * Turns a draw command into a plain list of triangles on the unit square. BuildFillTriangles picks
 * the shape: a fill wins over slicing, and with neither the whole square is drawn. Straight fills
 * are one quad, radial fills a fan around a centre, and slices a grid of up to nine quads. Outside
 * slicing, each uv equals its position, so a partial fill cuts the picture off rather than
 * squeezing it.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Two triangles share the diagonal from bottom left to top right; the shared vertices are repeated
// because the output has no index list.
void AddQuad(std::vector<FillVertex>& out, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
    FillVertex bl{{p0.x, p0.y}, {uv0.x, uv0.y}}, tl{{p0.x, p1.y}, {uv0.x, uv1.y}};
    FillVertex tr{{p1.x, p1.y}, {uv1.x, uv1.y}}, br{{p1.x, p0.y}, {uv1.x, uv0.y}};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Where a ray from `c` at `angle` (degrees) leaves the unit square.
Vector2 RayToSquare(Vector2 c, float angle) {
    float a = angle * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    // The nearest side ahead is where the ray leaves: from (0.5, 0.5) at 0 degrees only the right
    // side counts, so t is 0.5 and the result (1, 0.5). The tolerance skips sides the ray runs
    // along; otherwise a rounding remainder at 180 degrees could stop a ray from the bottom edge
    // at distance 0.
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return c + d * t;
}

float AngleTo(Vector2 c, Vector2 p) { return std::atan2(p.y - c.y, p.x - c.x) * Mathf::Rad2Deg; }

// A fan around `c` from `start` sweeping `sweep` degrees (negative: clockwise), exact at the corners.
void AddFan(std::vector<FillVertex>& out, Vector2 c, float start, float sweep) {
    if (std::fabs(sweep) < 1e-4f) return;
    std::vector<float> angles{start, start + sweep};
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    for (const Vector2& k : corners) {
        // A corner that is the centre itself has no direction.
        if (k == c) continue;
        float a = AngleTo(c, k);
        // AngleTo gives -180 to 180, but a sweep can leave that range: a clockwise one from -90
        // heads towards -450. Each corner is therefore tried at several full turns. Without a
        // break at the corners, a triangle would cut straight across them. Half a clockwise turn
        // from -90 around the middle breaks at -135 and -225, giving three triangles.
        for (float turn = -720.0f; turn <= 720.0f; turn += 360.0f)
            if (a + turn > lo && a + turn < hi) angles.push_back(a + turn);
    }
    std::sort(angles.begin(), angles.end());
    if (sweep < 0) std::reverse(angles.begin(), angles.end());
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 a = RayToSquare(c, angles[i]), b = RayToSquare(c, angles[i + 1]);
        out.push_back({c, c});
        out.push_back({a, a});
        out.push_back({b, b});
    }
}

void BuildRadial(std::vector<FillVertex>& out, const DrawCommand& cmd, float amount) {
    // Angles grow counterclockwise, so a clockwise fill sweeps negative.
    float dir = cmd.fillClockwise ? -1.0f : 1.0f;
    int o = cmd.fillOrigin;
    switch (cmd.fillMethod) {
        case FillMethod::Radial360: {
            static const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
            AddFan(out, {0.5f, 0.5f}, starts[std::clamp(o, 0, 3)], dir * 360.0f * amount);
            break;
        }
        case FillMethod::Radial180: {
            // Centre on the origin's edge; clockwise starts on its left-hand side.
            static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
            static const float cwStart[4] = {180, 90, 0, -90};
            int k = std::clamp(o, 0, 3);
            // Counterclockwise starts at the other end of the same half turn: for the bottom edge,
            // clockwise runs from 180 down to 0 and counterclockwise from 0 up to 180.
            float start = cmd.fillClockwise ? cwStart[k] : cwStart[k] - 180.0f;
            AddFan(out, centres[k], start, dir * 180.0f * amount);
            break;
        }
        case FillMethod::Radial90: {
            static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom left, top left, top right, bottom right
            static const float cwStart[4] = {90, 0, -90, 180};
            int k = std::clamp(o, 0, 3);
            // The quarter turn lies between the two edges meeting at the centre. From the bottom
            // left at amount 0.5, clockwise covers 90 down to 45 degrees, counterclockwise 0 up to
            // 45.
            float start = cmd.fillClockwise ? cwStart[k] : cwStart[k] - 90.0f;
            AddFan(out, centres[k], start, dir * 90.0f * amount);
            break;
        }
        default: break;
    }
}

void BuildSliced(std::vector<FillVertex>& out, const DrawCommand& cmd) {
    // Border widths as shares of the screen quad and of the texture rectangle.
    float qw = Vector2::Distance(cmd.corners[0], cmd.corners[3]);
    float qh = Vector2::Distance(cmd.corners[0], cmd.corners[1]);
    // At least one texture pixel, so an empty uv rectangle does not divide by zero below.
    float tw = std::max(1.0f, cmd.uv.width), th = std::max(1.0f, cmd.uv.height);
    float l = cmd.border.x * cmd.borderScale, r = cmd.border.z * cmd.borderScale;
    float b = cmd.border.y * cmd.borderScale, t = cmd.border.w * cmd.borderScale;
    // Borders wider than the quad shrink together.
    if (l + r > qw && l + r > 0) {
        // Borders of 30 and 30 on a quad 40 wide are scaled by 40 / 60 to 20 each, leaving the
        // middle column no width.
        float k = qw / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > qh && b + t > 0) {
        float k = qh / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {0, qw > 0 ? l / qw : 0, qw > 0 ? 1 - r / qw : 1, 1};
    float ys[4] = {0, qh > 0 ? b / qh : 0, qh > 0 ? 1 - t / qh : 1, 1};
    // The texture cuts ignore borderScale and the shrinking above, so a narrowed border squeezes
    // its part of the picture instead of cropping it.
    float us[4] = {0, cmd.border.x / tw, 1 - cmd.border.z / tw, 1};
    float vs[4] = {0, cmd.border.y / th, 1 - cmd.border.w / th, 1};
    // Cells without width or height are left out, as happens beside a border of 0.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                AddQuad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
}

}  // namespace

std::vector<FillVertex> BuildFillTriangles(const DrawCommand& cmd) {
    std::vector<FillVertex> out;
    if (cmd.filled) {
        float amount = Mathf::Clamp01(cmd.fillAmount);
        if (amount <= 0) return out;
        switch (cmd.fillMethod) {
            case FillMethod::Horizontal:
                // Origin 1 fills from the right: an amount of 0.25 covers 0.75 to 1. Other origins
                // fill from the left.
                if (cmd.fillOrigin == 1) AddQuad(out, {1 - amount, 0}, {1, 1}, {1 - amount, 0}, {1, 1});
                else AddQuad(out, {0, 0}, {amount, 1}, {0, 0}, {amount, 1});
                return out;
            case FillMethod::Vertical:
                if (cmd.fillOrigin == 1) AddQuad(out, {0, 1 - amount}, {1, 1}, {0, 1 - amount}, {1, 1});
                else AddQuad(out, {0, 0}, {1, amount}, {0, 0}, {1, amount});
                return out;
            default:
                // A complete radial fill is the plain square and needs no fan.
                if (amount >= 1) AddQuad(out, {0, 0}, {1, 1}, {0, 0}, {1, 1});
                else BuildRadial(out, cmd, amount);
                return out;
        }
    }
    if (cmd.sliced) {
        BuildSliced(out, cmd);
        return out;
    }
    AddQuad(out, {0, 0}, {1, 1}, {0, 0}, {1, 1});
    return out;
}

}  // namespace engine
