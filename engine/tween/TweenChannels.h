/*
 * Turns each value type into a plain float array and back, so code that only knows floats can
 * animate numbers, vectors, colours and rotations. Put writes exactly count floats and Take reads
 * them back in the same order, so the array must hold at least count entries. A type with no
 * specialisation does not compile, because the primary template is only declared.
 */
#pragma once
// Values as the tween engine stores them: up to four floats.

#include <cmath>

#include "engine/Math.h"

namespace engine::detail {

template <class T>
struct Channels;

template <>
struct Channels<float> {
    static constexpr int count = 1;
    static void Put(float v, float* o) { o[0] = v; }
    static float Take(const float* i) { return i[0]; }
};

template <>
struct Channels<int> {
    static constexpr int count = 1;
    static void Put(int v, float* o) { o[0] = static_cast<float>(v); }
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    static int Take(const float* i) { return static_cast<int>(std::lround(i[0])); }
};

template <>
struct Channels<Vector2> {
    static constexpr int count = 2;
    static void Put(Vector2 v, float* o) { o[0] = v.x, o[1] = v.y; }
    static Vector2 Take(const float* i) { return {i[0], i[1]}; }
};

template <>
struct Channels<Vector3> {
    static constexpr int count = 3;
    static void Put(Vector3 v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
    static Vector3 Take(const float* i) { return {i[0], i[1], i[2]}; }
};

template <>
struct Channels<Color> {
    static constexpr int count = 4;
    static void Put(Color v, float* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
    static Color Take(const float* i) { return {i[0], i[1], i[2], i[3]}; }
};

template <>
struct Channels<Quaternion> {
    static constexpr int count = 4;
    static void Put(Quaternion v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z, o[3] = v.w; }
    static Quaternion Take(const float* i) { return {i[0], i[1], i[2], i[3]}; }
};

}  // namespace engine::detail
