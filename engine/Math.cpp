/*
 * Implements the heavier rotation, matrix and smoothing math behind the engine's vector types.
 * Angles in degrees become quaternions, which rotate vectors directly or go into TRS matrices.
 * Matrices are stored column by column with the translation in elements 12 to 14, and Inverse
 * relies on MultiplyVector leaving that translation out. The two SmoothDamp functions share one
 * decay formula and keep their motion in a velocity that the caller passes back at each step.
 */
#include "engine/Math.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about (0, 1, 0) gives about (0, 0.707, 0,
    // 0.707).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 e) {
    // Applied to a vector: first z, then x, then y, so q = qy * qx * qz.
    Quaternion qx = AngleAxis(e.x, Vector3::right());
    Quaternion qy = AngleAxis(e.y, Vector3::up());
    Quaternion qz = AngleAxis(e.z, Vector3::forward());
    return qy * qx * qz;
}

// Rotates without building a matrix; the quaternion must have unit length. For 90 degrees about y
// and v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross product adds (0,
// 0, -1), giving (1, 0, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler() for the z-x-y order; angles in [0, 360).
    float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0.0f;
        if (sinX < 0) ey = -ey;
    } else {
        // Values close to 1 or -1 took the other branch, so rounding cannot push the argument out
        // of asin's range and yield NaN.
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    // fmod keeps the sign, so -90 becomes 270. Results just under a full turn become 0, which
    // hides tiny negative rounding errors.
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        if (a >= 359.9999f) a = 0.0f;
        return a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

// Each rotation column is multiplied by one scale factor, so a point is scaled first, then
// rotated, then moved. The quaternion must have unit length.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    out.m[0] = (1 - 2 * (yy + zz)) * s.x;
    out.m[1] = (2 * (xy + wz)) * s.x;
    out.m[2] = (2 * (xz - wy)) * s.x;
    out.m[3] = 0;
    out.m[4] = (2 * (xy - wz)) * s.y;
    out.m[5] = (1 - 2 * (xx + zz)) * s.y;
    out.m[6] = (2 * (yz + wx)) * s.y;
    out.m[7] = 0;
    out.m[8] = (2 * (xz + wy)) * s.z;
    out.m[9] = (2 * (yz - wx)) * s.z;
    out.m[10] = (1 - 2 * (xx + yy)) * s.z;
    out.m[11] = 0;
    out.m[12] = t.x;
    out.m[13] = t.y;
    out.m[14] = t.z;
    out.m[15] = 1;
    return out;
}

// The product applies `o` first and this matrix second, so a parent goes on the left of its child.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    return r;
}

// Uses only the 3x3 part: translation does not affect a direction.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// Takes the lengths of the three columns, so a scale of -2 reads as 2.
Vector3 Matrix4x4::LossyScale() const {
    return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
            Vector3{m[8], m[9], m[10]}.magnitude()};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float* a = m;
    // For a TRS matrix this is the product of the scales: a uniform scale of 0.00005 gives
    // 1.25e-13 and counts as zero below.
    float det = a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) +
                a[8] * (a[1] * a[6] - a[5] * a[2]);
    Matrix4x4 r;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale cannot be undone; answer a pure translation inverse so points stay finite.
        r.m[12] = -a[12];
        r.m[13] = -a[13];
        r.m[14] = -a[14];
        return r;
    }
    float inv = 1.0f / det;
    r.m[0] = (a[5] * a[10] - a[9] * a[6]) * inv;
    r.m[1] = (a[9] * a[2] - a[1] * a[10]) * inv;
    r.m[2] = (a[1] * a[6] - a[5] * a[2]) * inv;
    r.m[4] = (a[8] * a[6] - a[4] * a[10]) * inv;
    r.m[5] = (a[0] * a[10] - a[8] * a[2]) * inv;
    r.m[6] = (a[4] * a[2] - a[0] * a[6]) * inv;
    r.m[8] = (a[4] * a[9] - a[8] * a[5]) * inv;
    r.m[9] = (a[8] * a[1] - a[0] * a[9]) * inv;
    r.m[10] = (a[0] * a[5] - a[4] * a[1]) * inv;
    r.m[3] = r.m[7] = r.m[11] = 0;
    r.m[15] = 1;
    Vector3 t{a[12], a[13], a[14]};
    // The new translation is the old one through the inverted 3x3 part, negated. With scale 2 and
    // translation (4, 0, 0) it is (-2, 0, 0), so x = 3 maps to 10 and back to 3.
    Vector3 it = r.MultiplyVector(t);
    r.m[12] = -it.x;
    r.m[13] = -it.y;
    r.m[14] = -it.z;
    return r;
}

}  // namespace engine

namespace engine {
namespace {
// The spring's decay over one step, by a cheap fit of exp(-omega x dt) that is exact enough for
// frame-sized steps.
float SpringDecay(float omega, float deltaTime) {
    // At omega 10 and a step of 1/60 s, x is 0.167 and the result 0.8467, against 0.8465 for the
    // true exponential.
    float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Keeps the division below from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega, deltaTime);
    // Limits speed by limiting the distance: at maxSpeed 10 and smoothTime 0.3, a gap of 100 is
    // treated as 3, and `goal` lies only 3 away.
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    // From 0 to 10 at rest, with smoothTime 0.2, a step of 0.02 and no speed limit in effect, temp
    // is -2, the velocity becomes about 16.4 and the result about 0.17.
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // Never overshoot the original target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        // Leftover velocity would carry the next step past the target.
        velocity = 0.0f;
    }
    return out;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega, deltaTime);
    Vector3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    // Shortens the whole vector instead of each axis, so the direction of travel stays the same.
    if (change.sqrMagnitude() > maxChange * maxChange) change = change.normalized() * maxChange;
    Vector3 goal = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 out = goal + (change + temp) * decay;
    // A positive dot product means the result lies beyond the target as seen from the start.
    if (Dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = Vector3::zero();
    }
    return out;
}

}  // namespace engine
