/*
 * Builds clips and evaluates their curves. The Add functions split vectors, colours and flags into
 * single float channels, turn sprites into untyped pointers, and end in AddCurve, AddObjectCurve
 * or InsertEvent, which keep keys and events sorted by time. Both Evaluate functions use binary
 * search and rely on that order, so keys put into the public vectors directly must be sorted too.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {

float FloatCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the first and last key, so next is
    // neither begin nor end. With keys (0, 1), (0.1, 1.1), (0.5, 1), time 0.3 gives a at 0.1 and b
    // at 0.5: 1.1 - 0.1 * 0.2 / 0.4 = 1.05. Of inner keys sharing a time, the last becomes a,
    // which makes a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (interpolation == CurveInterpolation::Constant || b.time <= a.time) return a.value;
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

// Null means there are no keys, unlike a pointer to an empty value, which is a key that holds
// nothing. Times before the first key get the first key's value. The pointer goes into keys and is
// good only until they change.
const std::shared_ptr<void>* ObjectCurve::Evaluate(float time) const {
    if (keys.empty()) return nullptr;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ObjectKeyframe& k) { return t < k.time; });
    return next == keys.begin() ? &keys.front().value : &(next - 1)->value;
}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    std::shared_ptr<AnimationClip> clip(new AnimationClip());
    clip->name = std::move(name);
    // A negative length becomes 0.
    clip->length = std::max(0.0f, length);
    clip->loop = loop;
    return clip;
}

AnimationClip& AnimationClip::AddCurve(std::string path, std::string type, std::string property,
                                       std::vector<Keyframe> keys, CurveInterpolation interpolation) {
    // Stable, so keys given for the same time keep their order, on which a jump between two values
    // depends.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves.push_back({std::move(path), std::move(type), std::move(property), std::move(keys), interpolation});
    return *this;
}

AnimationClip& AnimationClip::AddVectorCurve(std::string path, std::string type, const std::string& property,
                                             const std::vector<std::pair<float, Vector3>>& keys) {
    std::vector<Keyframe> x, y, z;
    for (const auto& [t, v] : keys) {
        x.push_back({t, v.x});
        y.push_back({t, v.y});
        z.push_back({t, v.z});
    }
    AddCurve(path, type, property + ".x", std::move(x));
    AddCurve(path, type, property + ".y", std::move(y));
    return AddCurve(std::move(path), std::move(type), property + ".z", std::move(z));
}

AnimationClip& AnimationClip::AddColorCurve(std::string path, std::string type,
                                            const std::vector<std::pair<float, Color>>& keys) {
    std::vector<Keyframe> channels[4];
    for (const auto& [t, c] : keys) {
        channels[0].push_back({t, c.r});
        channels[1].push_back({t, c.g});
        channels[2].push_back({t, c.b});
        channels[3].push_back({t, c.a});
    }
    static const char* const kNames[4] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i) AddCurve(path, type, kNames[i], std::move(channels[i]));
    return *this;
}

AnimationClip& AnimationClip::AddActiveCurve(std::string path, const std::vector<std::pair<float, bool>>& keys) {
    std::vector<Keyframe> k;
    for (const auto& [t, on] : keys) k.push_back({t, on ? 1.0f : 0.0f});
    // Constant keeps the flag whole: with linear keys (0, on) and (1, off) the value would sink to
    // 0.5 at 0.5 s and turn the object off half a second early.
    return AddCurve(std::move(path), "GameObject", "active", std::move(k), CurveInterpolation::Constant);
}

AnimationClip& AnimationClip::AddObjectCurve(std::string path, std::string type, std::string property,
                                             std::vector<ObjectKeyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ObjectKeyframe& a, const ObjectKeyframe& b) { return a.time < b.time; });
    objectCurves.push_back({std::move(path), std::move(type), std::move(property), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddSpriteCurve(std::string path, std::string type,
                                             const std::vector<std::pair<float, std::shared_ptr<Sprite>>>& keys) {
    std::vector<ObjectKeyframe> k;
    for (const auto& [t, sprite] : keys) k.push_back({t, std::static_pointer_cast<void>(sprite)});
    return AddObjectCurve(std::move(path), std::move(type), "sprite", std::move(k));
}

void AnimationClip::InsertEvent(AnimationEvent e) {
    // Lands after events of equal time, so those stay in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, Value parameter) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    e.parameter = std::move(parameter);
    InsertEvent(std::move(e));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::shared_ptr<Object> asset) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    // Must come before the move below, which empties asset.
    e.parameter = Ref<Object>(asset.get());
    e.asset = std::move(asset);
    InsertEvent(std::move(e));
    return *this;
}

AnimationClip& AnimationClip::AddObjectEvent(float time, std::string functionName, std::string path) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    e.objectPath = std::move(path);
    // A flag rather than a test for a non-empty path, since "" names the animated object itself.
    e.passesObjectAtPath = true;
    InsertEvent(std::move(e));
    return *this;
}

}  // namespace engine
