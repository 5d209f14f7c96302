/*
 * Supplies the numeric helpers, vectors, colours, rectangles, rotations and matrices that game
 * code passes around as plain values. Mathf is the base: the clamped Lerp of the vectors and of
 * Color limits its factor through Clamp01, and the float to int conversions all end in TruncToInt.
 * Binary arithmetic operators return new values, while the compound ones change the left side.
 * Equality compares components exactly, so values that went through arithmetic may need a
 * tolerance of the caller's own.
 */
#pragma once
// Small vector, colour and matrix types of the engine, with the helpers the game code leans on.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Far below the spacing of ordinary floats, so adding it to a number such as 1 changes
    // nothing. Approximately uses it only as a floor for its tolerance.
    static constexpr float Epsilon = 1.17549435e-38f;

    // Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The ends may run downwards: InverseLerp(10, 0, 7.5) is -2.5 / -10 = 0.25. Equal ends give 0
    // instead of dividing by zero.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static float MoveTowards(float cur, float target, float maxDelta) {
        // Returning the target itself makes the last step land exactly, without overshoot: from 9
        // towards 10 with a step of 3 the result is 10, not 12.
        if (std::fabs(target - cur) <= maxDelta) return target;
        return cur + (target > cur ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger operand: near 1000 it is about 0.001, so 1000 and
        // 1000.0005 match. The Epsilon floor is what lets 0 equal 0, since the comparison is
        // strict and the relative part is then zero.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
    // Floor, unlike truncation, wraps negative input upwards: Repeat(-1, 3) is -1 + 3 = 2. The
    // clamp catches rounding that would fall just outside the range. A length of 0 yields NaN.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Wraps over a double length, then folds the second half back. With length 3, t = 4 gives 3 -
    // |4 - 3| = 2, and t = 7 wraps to 1 and gives 1.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Zero counts as positive, so the result is never 0.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    // Moves towards the target like a critically damped spring that takes about smoothTime to
    // arrive, never faster than maxSpeed; `velocity` carries the spring's speed between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = std::numeric_limits<float>::infinity());

    // Float to int the way the game expects: truncation toward zero, and no undefined behaviour for
    // NaN or values out of range (NaN gives 0, the rest saturate).
    static int TruncToInt(double v) {
        if (std::isnan(v)) return 0;
        // The limits are tested before the cast because casting an out-of-range double to int is
        // undefined. Taking double matters too: it holds both int limits exactly, which float does
        // not.
        if (v >= 2147483647.0) return std::numeric_limits<int>::max();
        if (v <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
    // Differs from truncation below zero: -1.5 gives -2 here and -1 from TruncToInt.
    static int FloorToInt(double v) { return TruncToInt(std::floor(v)); }
    static int CeilToInt(double v) { return TruncToInt(std::ceil(v)); }
    // Banker's rounding, as the engine's RoundToInt does.
    static int RoundToInt(double v) { return TruncToInt(std::nearbyint(v)); }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected. The way back is
    // explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    explicit operator Vector2() const { return {x, y}; }
    Vector2 xy() const { return {x, y}; }
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only comparing lengths; the limit compared against must then be
    // squared as well.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Lengths up to 1e-5 give the zero vector rather than a division by almost nothing, so callers
    // can't count on a unit result.
    Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : zero(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the operands flips the sign: right cross up is (0, 0, 1), which is forward, and up
    // cross right is its opposite.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Mathf::SmoothDamp on each axis, the speed limit applied to the whole step.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = std::numeric_limits<float>::infinity());
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // The zero test still matters when maxDelta is negative: the first test then fails at the
        // target itself, and the division below would be 0 / 0.
        if (m <= maxDelta || m == 0.0f) return target;
        // The step runs along the straight line, not per axis: from the origin to (3, 4, 0) with
        // maxDelta 2.5, the length is 5 and the result is (1.5, 2, 0).
        return cur + d / m * maxDelta;
    }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

// A half line: an origin and a direction (unit length where the engine makes one).
struct Ray {
    Vector3 origin;
    Vector3 direction;
    // The parameter is a true distance only while direction has unit length; otherwise it is
    // scaled by that length.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Color {
    // A default colour is opaque black, unlike clear(), whose alpha is 0.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the channels, so halving white also makes it half transparent;
    // WithAlpha can restore the alpha. Results aren't clamped to 1.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The low edges belong to the rectangle and the high edges don't, so two that share an edge
    // never both claim a point on it. Rect(0, 0, 10, 10) holds (0, 5) but not (10, 5), and a zero
    // width or height holds nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation order of the engine: around z, then x, then y (degrees).
    static Quaternion Euler(Vector3 e);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    Vector3 eulerAngles() const;
    // Order matters: multiplying the pure x unit by the pure y unit gives z = 1, the other way
    // round z = -1.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const;
    // This is the conjugate, which equals the inverse only for a quaternion of unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // A quaternion and its negation describe the same rotation but compare unequal here.
    bool operator==(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

// Column-major affine 4x4 matrix; only what transforms and cameras need.
struct Matrix4x4 {
    // Starts as the identity. Row r of column c is at m[c * 4 + r], which puts the translation in
    // m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Inline: every note's checks read positions through it several times a frame.
    Vector3 MultiplyPoint(Vector3 p) const {
        // Treats the point as having w = 1, hence the added translation. The bottom row is
        // ignored, which holds only for affine matrices.
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 Inverse() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    Vector3 LossyScale() const;
};

}  // namespace engine
