/*
 * Connects a clip's curves to the objects below a root and writes their values at a given time.
 * Bind does the lookups by type, property and path once, and Sample then walks the bound lists.
 * Targets are held as handles and resolved at each sample, so objects may go away in between.
 * SendEvent is separate from both and uses just its arguments.
 */
#include "engine/anim/ClipPlayback.h"

#include "engine/Log.h"
#include "engine/anim/AnimationBindings.h"

namespace engine {
namespace {

template <class Curve, class Binding>
const Binding* BindingOf(const Curve& curve, const Binding* (*find)(std::string_view, std::string_view)) {
    // The lookup result is cached on the curve, a failed one included, and is repeated once the
    // version of the bindings changes.
    int version = AnimationBindings::version();
    if (curve.bindingVersion != version) {
        curve.binding = find(curve.type, curve.property);
        curve.bindingVersion = version;
    }
    return curve.binding;
}

GameObject* AtPath(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void ClipPlayback::Clear() {
    clip_.reset();
    floats_.clear();
    objects_.clear();
}

// Bound entries point at curves inside the clip, which clip_ keeps alive, so the lists are emptied
// before it is replaced. Curves without a binding or target are skipped silently and tried again
// at the next Bind.
void ClipPlayback::Bind(std::shared_ptr<AnimationClip> clip, GameObject& root) {
    floats_.clear();
    objects_.clear();
    clip_ = std::move(clip);
    if (!clip_) return;
    for (const FloatCurve& curve : clip_->curves) {
        const FloatBinding* binding = BindingOf(curve, &AnimationBindings::FindFloat);
        GameObject* go = binding ? AtPath(root, curve.path) : nullptr;
        Object* target = go && binding->resolve ? binding->resolve(*go) : nullptr;
        if (target) floats_.push_back({&curve, binding, target->handle()});
    }
    for (const ObjectCurve& curve : clip_->objectCurves) {
        const ObjectBinding* binding = BindingOf(curve, &AnimationBindings::FindObject);
        GameObject* go = binding ? AtPath(root, curve.path) : nullptr;
        Object* target = go && binding->resolve ? binding->resolve(*go) : nullptr;
        if (target) objects_.push_back({&curve, binding, target->handle()});
    }
}

void ClipPlayback::Sample(double time) const {
    if (!clip_) return;
    const double length = clip_->length;
    double t = std::max(0.0, time);
    // With a looping length of 2, time 5 samples at 1 and time 4 at 2, but time 0 stays at 0.
    if (clip_->loop && length > 0) {
        double wrapped = std::fmod(t, length);
        t = (wrapped == 0.0 && t > 0.0) ? length : wrapped;  // the end of a pass shows its last pose
    } else {
        t = std::min(t, length);
    }
    const float at = static_cast<float>(t);
    for (const BoundFloat& b : floats_)
        if (Object* target = Object::Resolve(b.target)) b.binding->set(*target, b.curve->Evaluate(at));
    // When Evaluate returns null, the property keeps its present value.
    for (const BoundObject& b : objects_)
        if (Object* target = Object::Resolve(b.target))
            if (const std::shared_ptr<void>* value = b.curve->Evaluate(at)) b.binding->set(*target, *value);
}

// An event's object path: below the animated object, or below the top of its hierarchy when it
// starts with "/" (a stage animation pointing at another part of the stage).
GameObject* EventObject(GameObject& root, const std::string& path) {
    // The empty test must come first, as front() needs a character. A lone "/" leaves an empty
    // path and so means the top itself.
    if (path.empty() || path.front() != '/') return AtPath(root, path);
    Transform* top = root.transform()->root();
    return top ? AtPath(*top->gameObject(), path.substr(1)) : nullptr;
}

void ClipPlayback::SendEvent(const AnimationEvent& e, const AnimationClip& clip, GameObject& root) {
    bool received;
    // If no object is found at the path, the message still goes out, with an empty reference.
    if (e.passesObjectAtPath) {
        GameObject* arg = EventObject(root, e.objectPath);
        received = root.SendMessage(e.functionName, Value(Ref<Object>(arg)));
    } else {
        received = root.SendMessage(e.functionName, e.parameter);
    }
    if (!received)
        Debug::LogWarning("Animation event " + e.functionName + " of clip " + clip.name + " found no receiver on " +
                          root.name);
}

}  // namespace engine
