#pragma once
// Tweens: values that move from where they are to an end value over a duration, driven once per
// frame by the engine (after routines, before LateUpdate).
//
//   auto t = engine::tween::LocalMoveY(transform(), -0.5f, 0.3f)
//                .SetEase(engine::Ease::InOutBounce)
//                .SetLoops(10, engine::LoopType::Yoyo)
//                .OnComplete([self = engine::Ref<Hand>(this)] { if (self) self->HideHand(); });
//
// A Tween is a small handle; once its tween has finished or was killed every call on it does
// nothing, so holding one for later is always safe. Start values are read when the tween starts
// (after its delay), so tweens queued one after another on the same property chain smoothly.
// Tweens run in scaled game time unless SetUnscaled is asked for; a time scale of 0 holds them.
// A tween whose target object is destroyed ends silently, without its callbacks.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

enum class LoopType {
    Restart,      // every pass starts again from the start value
    Yoyo,         // passes alternate forwards and backwards
    Incremental,  // every pass continues from where the previous one ended
};

namespace detail {
struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: empty
};
}  // namespace detail

class Tween;
class Sequence;

// The settings and controls every tween and sequence offers. Setters answer the handle itself so
// they chain; settings made after a tween has started still apply from its next frame on.
template <class Self>
class TweenControls {
public:
    using Callback = std::function<void()>;

    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.3f);
    // loops: the number of passes; -1 repeats for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetDelay(float seconds);
    Self& SetId(TweenId id);
    // The object the tween is about: Kill/Complete/IsTweening of that object find the tween, and the
    // tween ends when the object is destroyed. Shorthand tweens start with the component they move
    // (and still end when that one goes, whatever target is set).
    Self& SetTarget(const Object* target);
    template <class T>
    Self& SetTarget(const Ref<T>& target) {
        return SetTarget(static_cast<const Object*>(target.get()));
    }
    // Runs on unscaled time, so slow motion and a paused game do not hold it.
    Self& SetUnscaled(bool unscaled = true);
    // By default a tween goes once it completes; one that stays can be restarted with Goto.
    Self& SetAutoKill(bool autoKill);

    Self& OnStart(Callback fn);         // once, when it first starts (after its delay)
    Self& OnUpdate(Callback fn);        // every frame it advances
    Self& OnStepComplete(Callback fn);  // at the end of every pass
    Self& OnComplete(Callback fn);      // at the end of the last pass
    Self& OnKill(Callback fn);          // when it goes (killed, or done)

    // Ends the tween; with complete, it first jumps to its end and runs its completion callbacks.
    void Kill(bool complete = false) const;
    // Jumps to the end (of the current pass, for endless loops) and completes.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Moves to a time (delay and passes included) without running callbacks.
    void Goto(float seconds, bool andPlay = false) const;

    bool IsActive() const;   // still exists (running, paused or waiting)
    bool IsPlaying() const;  // exists, not paused and not complete
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;  // without the delay; -1 for endless loops
    float Elapsed(bool includeLoops = true) const;   // without the delay
    int CompletedLoops() const;

    detail::TweenHandle handle() const { return handle_; }
    explicit operator bool() const { return IsActive(); }

protected:
    TweenControls() = default;
    explicit TweenControls(detail::TweenHandle h) : handle_(h) {}
    Self& self() { return static_cast<Self&>(*this); }
    detail::TweenHandle handle_;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(detail::TweenHandle h) : TweenControls(h) {}
};

// A timeline of tweens and callbacks that plays as one tween. Tweens added to it are no longer
// driven on their own and cannot be controlled apart from it; add them before it starts.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenHandle h) : TweenControls(h) {}
    operator Tween() const { return Tween(handle_); }

    Sequence& Append(const Tween& tween);            // after everything so far
    Sequence& Prepend(const Tween& tween);           // before everything, which moves later
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Join(const Tween& tween);              // at the start of the last one added
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float atSeconds, Callback fn);
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

namespace detail {
Tween MakeFunctionTween(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween MakeFunctionTween(std::function<int()> get, std::function<void(int)> set, int end, float duration);
Tween MakeFunctionTween(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
Tween MakeFunctionTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
Tween MakeFunctionTween(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// Quaternions take the shortest way round (spherical interpolation).
Tween MakeFunctionTween(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end,
                        float duration);
}  // namespace detail

namespace tween {

// A tween of any value through a getter and a setter. The value type is the getter's: float, int
// (rounded to the nearest), Vector2, Vector3, Color or Quaternion. It has no target unless one is set.
template <class Get, class Set>
Tween To(Get&& get, Set&& set, std::decay_t<std::invoke_result_t<Get&>> end, float duration) {
    using T = std::decay_t<std::invoke_result_t<Get&>>;
    return detail::MakeFunctionTween(std::function<T()>(std::forward<Get>(get)),
                                     std::function<void(T)>(std::forward<Set>(set)), end, duration);
}

Sequence NewSequence();
// A tween that only waits; useful for a delayed callback that Kill can stop.
Tween Delay(float seconds);

// Each of these acts on every tween whose target or id equals the key, and answers how many.
int Kill(const TweenId& targetOrId, bool complete = false);
int Complete(const TweenId& targetOrId);
int Pause(const TweenId& targetOrId);
int Play(const TweenId& targetOrId);
bool IsTweening(const TweenId& targetOrId);
void KillAll(bool complete = false);
// Tweens alive now (sequences count once, their parts not at all).
int ActiveCount();
// Makes room at set-up for this many tweens and sequences alive at once (each sequence with room
// for `itemsPerSequence` parts), so play that stays within it creates them without allocating.
void Reserve(int tweens, int sequences, int itemsPerSequence);

}  // namespace tween
}  // namespace engine
