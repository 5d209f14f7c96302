/*
 * Implements the handle side of tweens: creating records and changing or reading them, while
 * TweenManager stores and finds them. Each control looks its record up afresh from the handle and
 * does nothing, or answers a neutral value, when the lookup gives null. Creation reduces a typed
 * value to float channels, reached either through stored get and set functions or through a
 * PropertyAccess on a target object. Functions in the tween namespace that take a key act on the
 * matching records instead of one handle.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenChannels.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenManager;
using detail::TweenRecord;

// --- Settings and controls -----------------------------------------------------------------

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    // Keeps the overshoot and period from an earlier call; the overload below replaces both.
    if (TweenRecord* r = TweenManager::Lookup(handle_)) r->ease = ease;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) {
        r->ease = ease;
        r->easeParams = {overshootOrAmplitude, period};
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) {
        // The record has one value for endless, so -5 becomes -1; 0 becomes a single pass.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    // Fixed once the tween has started, because position counts the delay in: a later change would
    // shift what Elapsed works out as position minus delay.
    if (TweenRecord* r = TweenManager::Lookup(handle_); r && !r->started) r->delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(TweenId id) {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) r->id.AssignFrom(id);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) {
        // A shorthand tween still writes to the object it was made for.
        r->hasTarget = target != nullptr;
        r->target = target ? target->handle() : ObjectHandle{};
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUnscaled(bool unscaled) {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) r->unscaled = unscaled;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) r->autoKill = autoKill;
    return self();
}

// Defines one setter per callback. A record has a single slot per event, so a second OnComplete
// replaces the first rather than adding to it.
#define TAPLINE_TWEEN_CALLBACK(Name, member)                          \
    template <class Self>                                             \
    Self& TweenControls<Self>::Name(Callback fn) {                    \
        if (TweenRecord* r = TweenManager::Lookup(handle_))           \
            r->member = std::move(fn);                                \
        return self();                                                \
    }
TAPLINE_TWEEN_CALLBACK(OnStart, onStart)
TAPLINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
TAPLINE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
TAPLINE_TWEEN_CALLBACK(OnComplete, onComplete)
TAPLINE_TWEEN_CALLBACK(OnKill, onKill)
#undef TAPLINE_TWEEN_CALLBACK

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) TweenManager::Kill(*r, complete);
}

template <class Self>
void TweenControls<Self>::Complete() const {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) TweenManager::Complete(*r);
}

template <class Self>
void TweenControls<Self>::Pause() const {
    // A part owned by a sequence ignores this, so it cannot stall while the timeline around it
    // goes on.
    if (TweenRecord* r = TweenManager::Lookup(handle_); r && !r->owned) r->paused = true;
}

template <class Self>
void TweenControls<Self>::Play() const {
    if (TweenRecord* r = TweenManager::Lookup(handle_); r && !r->owned) r->paused = false;
}

template <class Self>
void TweenControls<Self>::Goto(float seconds, bool andPlay) const {
    if (TweenRecord* r = TweenManager::Lookup(handle_)) TweenManager::Goto(*r, std::max(0.0f, seconds), andPlay);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return TweenManager::Lookup(handle_) != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenRecord* r = TweenManager::Lookup(handle_);
    // The started flag is not looked at, so a tween still waiting out its delay counts as playing.
    return r && !r->paused && !r->completed;
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    const TweenRecord* r = TweenManager::Lookup(handle_);
    return r && r->completed;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const TweenRecord* r = TweenManager::Lookup(handle_);
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    // The stored duration covers one pass: 0.3 seconds with 10 loops gives 3.
    return r->loops < 0 ? -1.0f : r->duration * static_cast<float>(r->loops);
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    const TweenRecord* r = TweenManager::Lookup(handle_);
    if (!r) return 0;
    // position includes the delay, so the difference is below 0 while waiting and is held at 0.
    // With delay 1, duration 2, position 4.5 and one completed loop, elapsed is 3.5 in total and
    // 3.5 - 2 = 1.5 within the pass.
    double elapsed = std::max(0.0, r->position - r->delay);
    if (!includeLoops && r->duration > 0) elapsed = std::min<double>(elapsed - r->completedLoops * r->duration, r->duration);
    return static_cast<float>(std::max(0.0, elapsed));
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    const TweenRecord* r = TweenManager::Lookup(handle_);
    return r ? r->completedLoops : 0;
}

// The member templates are defined in this file and the header declares these two extern, so
// another class deriving from TweenControls would need its own instantiation here to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// --- Sequences ---------------------------------------------------------------------------------

namespace {
// A Sequence can be constructed from the handle of a plain tween, so the kind is checked before
// parts are added; a mismatch gives null and the call does nothing.
TweenRecord* SequenceRecord(detail::TweenHandle h) {
    TweenRecord* r = TweenManager::Lookup(h);
    return r && r->isSequence ? r : nullptr;
}
}  // namespace

// Append, Prepend and Join send a time of 0, as their place follows from what the sequence already
// holds; Insert passes the caller's.
Sequence& Sequence::Append(const Tween& tween) {
    if (TweenRecord* r = SequenceRecord(handle_))
        TweenManager::AddToSequence(*r, tween.handle(), TweenManager::Placement::Append, 0);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (TweenRecord* r = SequenceRecord(handle_))
        TweenManager::AddToSequence(*r, tween.handle(), TweenManager::Placement::Prepend, 0);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (TweenRecord* r = SequenceRecord(handle_))
        TweenManager::AddToSequence(*r, tween.handle(), TweenManager::Placement::Insert, atSeconds);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (TweenRecord* r = SequenceRecord(handle_))
        TweenManager::AddToSequence(*r, tween.handle(), TweenManager::Placement::Join, 0);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRecord* r = SequenceRecord(handle_)) TweenManager::AddInterval(*r, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRecord* r = SequenceRecord(handle_)) TweenManager::AddInterval(*r, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    // Appending is inserting at the current length: after 2 seconds of parts the callback goes in
    // at 2.
    if (TweenRecord* r = SequenceRecord(handle_)) TweenManager::AddCallback(*r, r->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback fn) {
    if (TweenRecord* r = SequenceRecord(handle_)) TweenManager::AddCallback(*r, atSeconds, std::move(fn));
    return *this;
}

// --- Creation ----------------------------------------------------------------------------------

namespace detail {
namespace {

// The record was created a line earlier, so the lookup is not tested for null. Negative durations
// become 0.
TweenRecord& NewValueTween(float duration) {
    TweenHandle h = TweenManager::Create(false);
    TweenRecord& r = *TweenManager::Lookup(h);
    r.duration = std::max(0.0f, duration);
    return r;
}

// Adapts typed functions to the float buffers the record works with: Channels<T> splits a value
// into floats and joins them again. The end value is written at once, but the getter is merely
// stored, so the start value is read later.
template <class T>
Tween FunctionTween(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    TweenRecord& r = NewValueTween(duration);
    r.channels = Channels<T>::count;
    Channels<T>::Put(end, r.to);
    // Calling an empty std::function throws, so a missing getter leaves the buffer as it was and a
    // missing setter drops the value.
    r.getValue = [get = std::move(get)](float* out) {
        if (get) Channels<T>::Put(get(), out);
    };
    r.setValue = [set = std::move(set)](const float* in) {
        if (set) set(Channels<T>::Take(in));
    };
    return Tween(TweenManager::HandleOf(r));
}

}  // namespace

Tween MakeFunctionTween(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return FunctionTween<float>(std::move(get), std::move(set), end, duration);
}
Tween MakeFunctionTween(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    return FunctionTween<int>(std::move(get), std::move(set), end, duration);
}
Tween MakeFunctionTween(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return FunctionTween<Vector2>(std::move(get), std::move(set), end, duration);
}
Tween MakeFunctionTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return FunctionTween<Vector3>(std::move(get), std::move(set), end, duration);
}
Tween MakeFunctionTween(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return FunctionTween<Color>(std::move(get), std::move(set), end, duration);
}
Tween MakeFunctionTween(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end,
                        float duration) {
    Tween t = FunctionTween<Quaternion>(std::move(get), std::move(set), end, duration);
    // The shared template knows nothing of rotations, so spherical interpolation is switched on
    // afterwards.
    if (TweenRecord* r = TweenManager::Lookup(t.handle())) r->slerp = true;
    return t;
}

namespace {
// A tween that writes through a property of its target.
TweenRecord& NewTargetTween(Object& target, const PropertyAccess& access, TweenMode mode, float duration) {
    TweenRecord& r = NewValueTween(duration);
    // Kept by address, so the access has to outlive the tween.
    r.access = &access;
    r.mode = mode;
    r.hasTarget = true;
    // Both start out equal, but SetTarget later changes target alone, so the object being written
    // stays the same.
    r.target = r.subject = target.handle();
    r.channels = std::clamp(access.channels, 1, 4);
    return r;
}
}  // namespace

// end must hold as many floats as the access has channels; they are copied, so the caller's array
// may go out of scope. A null target gives an empty handle.
Tween MakePropertyTween(Object* target, const PropertyAccess& access, const float* end, float duration, TweenMode mode) {
    if (!target) return {};
    TweenRecord& r = NewTargetTween(*target, access, mode, duration);
    for (int i = 0; i < r.channels; ++i) r.to[i] = end[i];
    return Tween(TweenManager::HandleOf(r));
}

// No end value is set, since the vibration settings describe the motion. A vibrato of -3 is stored
// as 0 and an elasticity of 1.5 as 1.
Tween MakeVibrationTween(Object* target, const PropertyAccess& access, TweenMode mode, const Vibration& vibration,
                         float duration) {
    if (!target) return {};
    TweenRecord& r = NewTargetTween(*target, access, mode, duration);
    r.vibration = vibration;
    r.vibration.vibrato = std::max(0, vibration.vibrato);
    r.vibration.elasticity = Mathf::Clamp01(vibration.elasticity);
    return Tween(TweenManager::HandleOf(r));
}

// The string is moved into the record instead of filling end channels. The ease set here is a
// default, as a SetEase chained on the result replaces it.
Tween MakeTextTween(Object* target, const PropertyAccess& access, std::string text, float duration, bool richText) {
    if (!target) return {};
    TweenRecord& r = NewTargetTween(*target, access, TweenMode::Text, duration);
    r.ease = Ease::Linear;  // typing at an even pace
    r.text = std::move(text);
    r.richText = richText;
    return Tween(TweenManager::HandleOf(r));
}

}  // namespace detail

// --- Global controls ----------------------------------------------------------------------------

namespace tween {

Sequence NewSequence() { return Sequence(TweenManager::Create(true)); }

// A sequence record without parts, given its length by hand. It comes back as a Tween, so Append
// and its kin are not offered on it.
Tween Delay(float seconds) {
    TweenRecord& r = *TweenManager::Lookup(TweenManager::Create(true));
    r.duration = std::max(0.0f, seconds);
    return Tween(TweenManager::HandleOf(r));
}

int Kill(const TweenId& key, bool complete) {
    return TweenManager::ForEachMatching(key, [complete](TweenRecord& r) { TweenManager::Kill(r, complete); });
}

int Complete(const TweenId& key) {
    return TweenManager::ForEachMatching(key, [](TweenRecord& r) { TweenManager::Complete(r); });
}

// The visitor has no say in the count, so tweens that were already paused are counted too.
int Pause(const TweenId& key) {
    return TweenManager::ForEachMatching(key, [](TweenRecord& r) { r.paused = true; });
}

int Play(const TweenId& key) {
    return TweenManager::ForEachMatching(key, [](TweenRecord& r) { r.paused = false; });
}

// An empty visitor leaves just the count. Paused tweens are found as well, since Play relies on
// the same search to resume them.
bool IsTweening(const TweenId& key) { return TweenManager::ForEachMatching(key, [](TweenRecord&) {}) > 0; }

void KillAll(bool complete) {
    TweenManager::KillAll(complete);
}

int ActiveCount() { return TweenManager::ActiveCount(); }

void Reserve(int tweens, int sequences, int itemsPerSequence) {
    TweenManager::Reserve(tweens, sequences, itemsPerSequence);
}

}  // namespace tween
}  // namespace engine
