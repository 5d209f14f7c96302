#pragma once
// An animation clip: keyframe curves of properties of an object and of objects below it, plus
// events that call named operations at given times. Content builds clips in code:
//
//   auto clip = engine::AnimationClip::Create("Sing0", 0.5f);
//   clip->AddVectorCurve("", "Transform", "localScale", {{0, {1, 1, 1}}, {0.1f, {1.1f, 0.9f, 1}}, {0.5f, {1, 1, 1}}});
//   clip->AddSpriteCurve("body", "SpriteRenderer", {{0, frame0}, {0.25f, frame1}});
//   clip->AddEvent(0.4f, "ChangeMainPlayerHealth", -3);   // an int argument
//
// Paths name objects below the animated one ("body/arm"); "" is the animated object itself. The
// property names are those of AnimationBindings ("localPosition.x", "color.a", "active", ...).
// A clip is an engine object, so an animation event can pass one as its argument.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Value.h"

namespace engine {

class Sprite;
struct FloatBinding;
struct ObjectBinding;

struct Keyframe {
    float time = 0;
    float value = 0;
};

enum class CurveInterpolation {
    Linear,    // straight lines between keys
    Constant,  // each key holds until the next (flags, sprites)
};

struct FloatCurve {
    std::string path;
    std::string type;      // component type name, or "GameObject"
    std::string property;  // one float channel, e.g. "localPosition.y"
    std::vector<Keyframe> keys;  // sorted by time
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    float Evaluate(float time) const;

    // The binding, looked up once (and again when bindings were registered since).
    mutable const FloatBinding* binding = nullptr;
    mutable int bindingVersion = -1;
};

struct ObjectKeyframe {
    float time = 0;
    std::shared_ptr<void> value;
};

// A curve of object references (sprites); each key holds until the next.
struct ObjectCurve {
    std::string path;
    std::string type;
    std::string property;
    std::vector<ObjectKeyframe> keys;
    const std::shared_ptr<void>* Evaluate(float time) const;

    mutable const ObjectBinding* binding = nullptr;
    mutable int bindingVersion = -1;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    // None, int, float, text, bool, or an object reference. An int and a float reach different
    // forms of an operation of the same name.
    Value parameter;
    // When set, the argument is the object at this path below the animated object, or below the
    // top of its hierarchy for a path starting with "/" (found when the event fires), so a clip
    // shared by copies of a prefab points at each copy's own object.
    std::string objectPath;
    bool passesObjectAtPath = false;
    // Keeps an asset argument (a controller, a clip) alive as long as the clip.
    std::shared_ptr<Object> asset;
};

class AnimationClip : public Object, public std::enable_shared_from_this<AnimationClip> {
public:
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);

    std::string name;
    float length = 0;   // seconds
    bool loop = false;  // plays on from the start when it ends
    std::vector<FloatCurve> curves;
    std::vector<ObjectCurve> objectCurves;
    std::vector<AnimationEvent> events;  // sorted by time

    AnimationClip& AddCurve(std::string path, std::string type, std::string property, std::vector<Keyframe> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Linear);
    // Three curves, property + ".x", ".y", ".z".
    AnimationClip& AddVectorCurve(std::string path, std::string type, const std::string& property,
                                  const std::vector<std::pair<float, Vector3>>& keys);
    // Four curves "color.r" to "color.a" of the given renderer or graphic type.
    AnimationClip& AddColorCurve(std::string path, std::string type, const std::vector<std::pair<float, Color>>& keys);
    AnimationClip& AddActiveCurve(std::string path, const std::vector<std::pair<float, bool>>& keys);
    AnimationClip& AddObjectCurve(std::string path, std::string type, std::string property, std::vector<ObjectKeyframe> keys);
    // "sprite" of a SpriteRenderer or an Image.
    AnimationClip& AddSpriteCurve(std::string path, std::string type,
                                  const std::vector<std::pair<float, std::shared_ptr<Sprite>>>& keys);

    AnimationClip& AddEvent(float time, std::string functionName, Value parameter = {});
    // An asset argument, kept alive by the clip.
    AnimationClip& AddEvent(float time, std::string functionName, std::shared_ptr<Object> asset);
    // The object at `path` below the animated object ("/a/b": below the top of its hierarchy),
    // found when the event fires; none when nothing is there.
    AnimationClip& AddObjectEvent(float time, std::string functionName, std::string path);

private:
    AnimationClip() = default;
    void InsertEvent(AnimationEvent e);
};

}  // namespace engine
