/*
 * Runs coroutines in slices: Routines::Start runs a new one at once up to its first wait, and
 * ResumeReady later resumes those whose wait is over in the given phase. Each co_await that
 * suspends writes a WaitSpec into the RoutineState, which Ready reads back. Awaited child routines
 * share their parent's state, with `current` naming the innermost one. A finished state stays in
 * the list until ResumeReady sweeps it out after its loop, so indexes hold while routines start
 * and stop one another.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/Assert.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

struct RoutineState {
    ObjectHandle host;
    Routine::Handle top;                // owned; destroying it destroys awaited children too
    std::coroutine_handle<> current;    // the innermost routine, the one to resume
    WaitSpec wait;
    // Step count when the wait began. A FixedStep wait needs a higher one, so a routine that waits
    // during step 7 resumes in step 8.
    int fixedStepAtWait = 0;
    bool finished = false;
    // Set when an exception leaves any routine of the chain; the awaiting parents are then not
    // resumed.
    bool failed = false;
    // True while the coroutine is executing. Its frame must not be destroyed then, so a stop is
    // noted in stopRequested and carried out by Resume.
    bool running = false;
    bool stopRequested = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> states;
    int fixedSteps = 0;
};

// Never deleted, so it stays usable for destructors that run at program exit.
Scheduler& S() {
    static Scheduler* s = new Scheduler();
    return *s;
}

// Marks the state finished before destroying the frame, because the destructors of the routine's
// locals may call back into Stop or StopAll, which then skip it. Emptying `top` first keeps the
// frame from being destroyed twice.
void Finish(RoutineState& s) {
    s.finished = true;
    s.wait = {};
    if (s.top) {
        auto top = std::exchange(s.top, {});
        top.destroy();
    }
}

void Resume(const std::shared_ptr<RoutineState>& s) {
    s->running = true;
    // Cleared before resuming: the routine writes its next wait during resume(), and clearing
    // afterwards would erase it.
    s->wait = {};
    s->current.resume();
    s->running = false;
    if (s->finished || s->stopRequested) Finish(*s);
}

// EndOfFrame and FixedStep waits answer only to their own phase; the other kinds are tested in the
// remaining phases.
bool Ready(RoutineState& s, WaitSpec::Kind phase) {
    const WaitSpec& w = s.wait;
    using K = WaitSpec::Kind;
    if (phase == K::EndOfFrame) return w.kind == K::EndOfFrame;
    if (phase == K::FixedStep) return w.kind == K::FixedStep && S().fixedSteps > s.fixedStepAtWait;
    // A wait begun in frame 10 is over in frame 11 at the earliest, so even Wait(0) gives up the
    // rest of the frame.
    if (Time::frameCount <= w.frame) return false;
    switch (w.kind) {
        case K::NextFrame: return true;
        case K::Seconds: return Time::timeAsDouble >= w.until;
        case K::Realtime: return Time::realtimeAsDouble >= w.until;
        case K::Until: return !w.predicate || w.predicate();
        // A null operation counts as done, so awaiting the null that LoadSceneAsync returns for an
        // unknown name doesn't hang.
        case K::Async: return !w.operation || w.operation->isDone();
        case K::Other: {
            auto other = w.other.lock();
            return !other || other->finished;
        }
        default: return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- Routine

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this check a self-move would destroy the frame and keep the dead handle.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Empty after release(), so the frame of a started routine is left to Finish.
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to find its type. Both handlers swallow it, so the coroutine goes on to
        // its final suspend, where FinalAwaiter reads `failed`.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown error");
    }
    if (state) state->failed = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // Returning the parent's handle resumes it directly, in the same slice. After a failure the
    // whole chain ends here instead.
    if (p.state && p.parent && !p.state->failed) {
        p.state->current = p.parent;
        return p.parent;
    }
    if (p.state) p.state->finished = true;
    // Hands control back to Resume, which sees `finished` and destroys the frames.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    // With the shared state, a wait inside the child suspends the whole chain as one entry.
    child.promise().state = parent.promise().state;
    child.promise().parent = parent;
    if (auto* s = parent.promise().state) s->current = child;
    return child;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = h.promise().state;
    if (!s) return;  // a routine resumed outside the scheduler simply stays suspended
    s->current = h;
    s->wait = spec;
    // Stamped at the co_await, so an awaiter built in an earlier frame still waits for a later
    // one.
    s->wait.frame = Time::frameCount;
    s->fixedStepAtWait = S().fixedSteps;
}

bool Coroutine::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

bool Coroutine::Awaiter::await_ready() const noexcept {
    auto s = other.lock();
    return !s || s->finished;
}

// Goes through WaitAwaiter for the same stamping, so the waiter resumes in a later frame even if
// the other routine ends in this one.
void Coroutine::Awaiter::await_suspend(Routine::Handle h) noexcept {
    WaitSpec spec;
    spec.kind = WaitSpec::Kind::Other;
    spec.other = other;
    detail::WaitAwaiter{spec}.await_suspend(h);
}

// ---------------------------------------------------------------- awaitables

namespace {
detail::WaitAwaiter Make(WaitSpec::Kind k) {
    WaitSpec s;
    s.kind = k;
    return {s};
}
}  // namespace

detail::WaitAwaiter Wait(float seconds) {
    auto a = Make(WaitSpec::Kind::Seconds);
    // The deadline is set by the call, not by the co_await: at time 10.0, Wait(0.5f) ends in the
    // first frame at or past 10.5.
    a.spec.until = Time::timeAsDouble + seconds;
    return a;
}

detail::WaitAwaiter WaitRealtime(float seconds) {
    auto a = Make(WaitSpec::Kind::Realtime);
    a.spec.until = Time::realtimeAsDouble + seconds;
    return a;
}

detail::WaitAwaiter NextFrame() { return Make(WaitSpec::Kind::NextFrame); }
detail::WaitAwaiter EndOfFrame() { return Make(WaitSpec::Kind::EndOfFrame); }
detail::WaitAwaiter FixedStep() { return Make(WaitSpec::Kind::FixedStep); }

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    auto a = Make(WaitSpec::Kind::Until);
    a.spec.predicate = std::move(predicate);
    return a;
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

detail::WaitAwaiter Await(std::shared_ptr<AsyncOperation> operation) {
    auto a = Make(WaitSpec::Kind::Async);
    a.spec.operation = std::move(operation);
    return a;
}

// ---------------------------------------------------------------- scheduler

Coroutine Routines::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    ENGINE_ASSERT(host && host->gameObject(),
                  "StartCoroutine on a component that no object holds: made by hand instead of AddComponent");
    // On refusal the `routine` parameter still owns the frame and destroys it on return, without
    // having run any of it.
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy() || host->gameObject()->isTemplate()) {
        std::string name = host && host->gameObject() ? host->gameObject()->name : std::string("(none)");
        Debug::LogError("Coroutine couldn't be started because the game object '" + name + "' is inactive!");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->host = host->handle();
    s->top = routine.release();
    // Must be set before the first resume, as the awaiters reach the scheduler only through the
    // promise.
    s->top.promise().state = s.get();
    s->current = s->top;
    // Listed before it runs, so a StopAll called from its first slice finds it.
    S().states.push_back(s);
    Resume(s);
    return Coroutine(s);
}

void Routines::Stop(const Coroutine& c) {
    auto s = c.state().lock();
    if (!s || s->finished) return;
    // The routine is stopping itself, directly or through code it called. It runs on to its next
    // suspension, where Resume finishes it.
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    Finish(*s);
}

void Routines::StopAll(const Component* host) {
    if (!host) return;
    ObjectHandle h = host->handle();
    auto& states = S().states;
    // Called on every deactivation (pooled notes too), so no copy of the list: index loop with a
    // held pointer, as finishing a routine runs its locals' destructors, which may start others.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i]->finished || !(states[i]->host == h)) continue;
        std::shared_ptr<RoutineState> s = states[i];
        if (s->running) s->stopRequested = true;
        else Finish(*s);
    }
}

void Routines::ResumeReady(WaitSpec::Kind phase) {
    auto& states = S().states;
    if (phase == WaitSpec::Kind::FixedStep) ++S().fixedSteps;
    // Routines started during this pass have already run to their first wait, so they are left for
    // a later pass. The second loop bound covers a list that shrinks meanwhile.
    size_t n = states.size();
    for (size_t i = 0; i < n && i < states.size(); ++i) {
        // The copy keeps the state alive when a routine started by this one makes the vector
        // reallocate.
        std::shared_ptr<RoutineState> s = states[i];
        if (s->finished || s->running || s->stopRequested) continue;
        if (Ready(*s, phase)) Resume(s);
    }
    states.erase(std::remove_if(states.begin(), states.end(), [](auto& s) { return s->finished; }), states.end());
}

void Routines::StopEverything() {
    // Moved out first, so destructors that start routines add to a different list from the one
    // being walked.
    auto states = std::move(S().states);
    S().states.clear();
    for (auto& s : states)
        if (!s->finished && !s->running) Finish(*s);
    S().fixedSteps = 0;
}

int Routines::RunningCount() {
    return static_cast<int>(
        std::count_if(S().states.begin(), S().states.end(), [](auto& s) { return !s->finished; }));
}

}  // namespace engine
