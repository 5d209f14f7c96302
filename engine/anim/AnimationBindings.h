#pragma once
// What clip curves can animate: a (type, property) pair names a float channel or an object slot
// of a component (or of the object itself, type "GameObject"). The engine's own are built in:
//
//   Transform       localPosition.x/y/z, localScale.x/y/z, localEulerAngles.x/y/z
//   GameObject      active (above 0.5: active)
//   SpriteRenderer  color.r/g/b/a, sprite
//   Image           color.r/g/b/a, fillAmount, sprite
//   Text            color.r/g/b/a
//   CanvasGroup     alpha
//
// Game components add their own float fields with RegisterFloatField.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace engine {

struct FloatBinding {
    // The object the curve writes to, on the object found by the curve's path (null: none there).
    std::function<Object*(GameObject&)> resolve;
    std::function<void(Object&, float)> set;
};

struct ObjectBinding {
    std::function<Object*(GameObject&)> resolve;
    std::function<void(Object&, const std::shared_ptr<void>&)> set;
};

class AnimationBindings {
public:
    static void RegisterFloat(std::string type, std::string property, FloatBinding binding);
    static void RegisterObject(std::string type, std::string property, ObjectBinding binding);
    static const FloatBinding* FindFloat(std::string_view type, std::string_view property);
    static const ObjectBinding* FindObject(std::string_view type, std::string_view property);
    // Goes up with every registration, so curves know when to look their binding up again.
    static int version();

    // A float field of a component type T.
    template <class T>
    static void RegisterFloatField(std::string type, std::string property, float T::*field) {
        RegisterFloat(std::move(type), std::move(property),
                      {[](GameObject& go) -> Object* { return go.GetComponent<T>(); },
                       [field](Object& o, float v) { static_cast<T&>(o).*field = v; }});
    }
};

}  // namespace engine
