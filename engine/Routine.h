#pragma once
// Resumable per-frame routines on C++20 coroutines.
//
//   engine::Routine Blink() {
//       co_await engine::Wait(0.5f);      // scaled game time
//       co_await engine::NextFrame();
//       co_await OtherRoutine();          // runs a child routine to its end
//   }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait. It belongs to the component that started it
// and stops when that component's object is deactivated or destroyed.
//
// Beware of g++ 12: a lambda written inside a co_await expression (co_await WaitUntil([op] {...}))
// (tests/engine/SourceRulesTest checks the whole tree for this)
// is destroyed twice when the routine is stopped while it waits there, so captures with
// destructors (shared_ptr, std::string, std::function) are freed twice. Capture only plain values
// there, or build the awaiter first: auto until = WaitUntil(...); co_await until;

#include <coroutine>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Component;
class AsyncOperation;
struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another runs it as a child: the parent resumes when the child ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & { return {handle_}; }
    ChildAwaiter operator co_await() && { return {handle_}; }

private:
    Handle handle_;
};

// What a suspended routine waits for.
struct WaitSpec {
    enum class Kind { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until, Async, Other };
    Kind kind = Kind::None;
    double until = 0;
    int frame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::weak_ptr<RoutineState> other;
};

// The handle StartCoroutine answers; stop a routine with it, or await it from another routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

    struct Awaiter {
        std::weak_ptr<RoutineState> other;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return {state_}; }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled game time; never finishes while the time scale is 0.
detail::WaitAwaiter Wait(float seconds);
// Waits `seconds` of real time since start-up, whatever the time scale.
detail::WaitAwaiter WaitRealtime(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter EndOfFrame();
detail::WaitAwaiter FixedStep();
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
detail::WaitAwaiter Await(std::shared_ptr<AsyncOperation> operation);

// Scheduler entry points used by the engine and by Component.
class Routines {
public:
    static Coroutine Start(Component* host, Routine routine);
    static void Stop(const Coroutine& c);
    static void StopAll(const Component* host);
    static void ResumeReady(WaitSpec::Kind phase);  // runs routines whose wait is over
    static void StopEverything();
    static int RunningCount();
};

}  // namespace engine
