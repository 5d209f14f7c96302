/*
 * Maps (type, property) names to pairs of functions: resolve finds the target on a game object,
 * set writes a value to it. One process-wide registry holds float and object bindings in separate
 * lists, filled with the built-in ones on first use and extended by the Register functions.
 * Lookups hand out pointers into these lists, and the version counter tells holders when to look
 * up again.
 */
#include "engine/anim/AnimationBindings.h"

#include <deque>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <class B>
struct Entry {
    std::string type;
    std::string property;
    B binding;
};

struct Registry {
    // Deques: bindings never move, so curves may keep pointers to them.
    std::deque<Entry<FloatBinding>> floats;
    std::deque<Entry<ObjectBinding>> objects;
    // Stays 0 through the built-in entries; a new curve's bindingVersion is -1, so the two differ
    // before the curve's first lookup.
    int version = 0;
};

// Gives the component as a plain Object*, so bindings of all types share one signature. The
// setters cast it back without a check, so a binding's set must only get what its own resolve
// returned.
template <class T>
Object* ComponentOn(GameObject& go) {
    return go.GetComponent<T>();
}

float& Channel(Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }
float& Axis(Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

void AddTransformVector(Registry& r, const char* name, Vector3 (Transform::*get)() const,
                        void (Transform::*set)(Vector3)) {
    static const char* const kAxes[3] = {".x", ".y", ".z"};
    for (int i = 0; i < 3; ++i)
        r.floats.push_back({"Transform", std::string(name) + kAxes[i],
                            {ComponentOn<Transform>, [get, set, i](Object& o, float v) {
                                 auto& t = static_cast<Transform&>(o);
                                 // The transform takes a whole vector, so the other two axes are
                                 // read back first: with (1, 2, 3) and i = 1, a value of 5 writes
                                 // (1, 5, 3).
                                 Vector3 value = (t.*get)();
                                 Axis(value, i) = v;
                                 (t.*set)(value);
                             }}});
}

template <class T>
void AddColor(Registry& r, const char* type) {
    static const char* const kNames[4] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i)
        r.floats.push_back({type, kNames[i], {ComponentOn<T>, [i](Object& o, float v) {
                                                  Channel(static_cast<T&>(o).color, i) = v;
                                              }}});
}

template <class T>
void AddSprite(Registry& r, const char* type) {
    // The void pointer must have been made from a shared_ptr<Sprite>, as AddSpriteCurve does;
    // casting back anything else is undefined behaviour.
    r.objects.push_back({type, "sprite", {ComponentOn<T>, [](Object& o, const std::shared_ptr<void>& v) {
                                              static_cast<T&>(o).sprite = std::static_pointer_cast<Sprite>(v);
                                          }}});
}

// The built-in entries are pushed straight into *r: going through Register would call R() again
// while its static is still being initialised. The registry is never deleted, so pointers from
// Find hold until the process ends.
Registry& R() {
    static Registry* registry = [] {
        auto* r = new Registry();
        AddTransformVector(*r, "localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
        AddTransformVector(*r, "localScale", &Transform::localScale, &Transform::SetLocalScale);
        AddTransformVector(*r, "localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
        r->floats.push_back({"GameObject", "active",
                             {[](GameObject& go) -> Object* { return &go; },
                              [](Object& o, float v) { static_cast<GameObject&>(o).SetActive(v > 0.5f); }}});
        AddColor<SpriteRenderer>(*r, "SpriteRenderer");
        AddColor<Image>(*r, "Image");
        AddColor<Text>(*r, "Text");
        r->floats.push_back({"Image", "fillAmount",
                             {ComponentOn<Image>, [](Object& o, float v) { static_cast<Image&>(o).fillAmount = v; }}});
        r->floats.push_back({"CanvasGroup", "alpha", {ComponentOn<CanvasGroup>, [](Object& o, float v) {
                                                           static_cast<CanvasGroup&>(o).alpha = v;
                                                       }}});
        AddSprite<SpriteRenderer>(*r, "SpriteRenderer");
        AddSprite<Image>(*r, "Image");
        return r;
    }();
    return *registry;
}

// A linear search by exact name; null for a pair that was not registered.
template <class B>
const B* Find(const std::deque<Entry<B>>& list, std::string_view type, std::string_view property) {
    for (const auto& e : list)
        if (e.type == type && e.property == property) return &e.binding;
    return nullptr;
}

template <class B>
void Register(std::deque<Entry<B>>& list, std::string type, std::string property, B binding) {
    // Registering a pair again (content registers at every engine start) replaces it in place.
    for (auto& e : list)
        if (e.type == type && e.property == property) {
            // Overwrites at the same address, so pointers held by curves now reach the new
            // functions.
            e.binding = std::move(binding);
            ++R().version;
            return;
        }
    list.push_back({std::move(type), std::move(property), std::move(binding)});
    ++R().version;
}

}  // namespace

void AnimationBindings::RegisterFloat(std::string type, std::string property, FloatBinding binding) {
    Register(R().floats, std::move(type), std::move(property), std::move(binding));
}

void AnimationBindings::RegisterObject(std::string type, std::string property, ObjectBinding binding) {
    Register(R().objects, std::move(type), std::move(property), std::move(binding));
}

const FloatBinding* AnimationBindings::FindFloat(std::string_view type, std::string_view property) {
    return Find(R().floats, type, property);
}

const ObjectBinding* AnimationBindings::FindObject(std::string_view type, std::string_view property) {
    return Find(R().objects, type, property);
}

int AnimationBindings::version() { return R().version; }

}  // namespace engine
