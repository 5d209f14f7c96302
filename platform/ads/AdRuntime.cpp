/*
 * Simulates the timing and threading of an advert SDK. A hook in the engine's input phase pumps
 * the runtime: it runs work posted to the main thread, then due timers, then hands the raised
 * callbacks to a worker thread and blocks until they finish. Callbacks thus run on another thread,
 * yet never alongside the thread that pumps. Scripted outcomes and the fill rate decide what a
 * load or show results in. Shutdown clears the state, and the next Get with a running engine hooks
 * it up again.
 */
#include "platform/ads/AdRuntime.h"

#include <algorithm>
#include <exception>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/ads/AdScreen.h"

namespace platform::detail {

SdkThread::SdkThread() : thread_([this] { Loop(); }) {}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

// Hands the batch over and sleeps until the worker clears hasWork_. It returns one message for
// each callback that threw.
std::vector<std::string> SdkThread::RunAndWait(std::vector<std::function<void()>> batch) {
    std::unique_lock lock(mutex_);
    work_ = std::move(batch);
    failures_.clear();
    hasWork_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return !hasWork_; });
    std::vector<std::function<void()>> finished = std::move(work_);
    work_.clear();
    std::vector<std::string> failures = std::move(failures_);
    lock.unlock();
    // Destroyed after the unlock, so destructors of captured objects run on the calling thread
    // without the mutex held.
    finished.clear();
    return failures;
}

void SdkThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        cv_.wait(lock, [this] { return hasWork_ || stop_; });
        if (stop_) return;
        std::vector<std::function<void()>> work = std::move(work_);
        // The callbacks run unlocked; the caller stays blocked through hasWork_, not through the
        // mutex.
        lock.unlock();
        std::vector<std::string> failures;
        for (auto& fn : work) {
            // Caught one by one, so a failure does not stop the rest of the batch; an exception
            // leaving the thread function would end the process.
            try {
                fn();
            } catch (const std::exception& e) {
                failures.emplace_back(e.what());
            } catch (...) {
                failures.emplace_back("unknown exception");
            }
        }
        lock.lock();
        // The callbacks go back to the main thread to be destroyed there: the last owner of an
        // advert object may be among their captures.
        work_ = std::move(work);
        failures_ = std::move(failures);
        hasWork_ = false;
        cv_.notify_all();
    }
}

AdRuntime& AdRuntime::Get() {
    // Allocated once and never deleted, so no destructor runs at process exit.
    static AdRuntime* runtime = new AdRuntime();
    AdRuntime& r = *runtime;
    // Never while the engine shuts down: its hooks are about to go.
    if (r.hook_ == 0 && engine::Engine::initialized() && !engine::Application::isQuitting()) {
        r.hook_ = engine::Engine::AddHook(engine::Phase::Input, [] { AdRuntime::Get().Pump(); });
        r.shutdownHook_ = engine::Engine::AddHook(engine::Phase::Shutdown, [] { AdRuntime::Get().Shutdown(); });
    }
    return r;
}

const AdSettings& AdRuntime::settings() {
    if (!settings_) settings_ = AdSettings::Load();
    return *settings_;
}

void AdRuntime::UseSettings(const AdSettings& s) { settings_ = s; }

void AdRuntime::After(double seconds, std::function<void()> fn) {
    // A negative delay counts as zero. The running number keeps timers with the same due time in
    // the order they were added.
    timers_.push_back({engine::Time::realtimeAsDouble + std::max(0.0, seconds), nextOrder_++, std::move(fn)});
}

// No lock guards this list, unlike the main queue below.
void AdRuntime::RaiseOnSdkThread(std::function<void()> fn) { raised_.push_back(std::move(fn)); }

void AdRuntime::PostToMainThread(std::function<void()> fn) {
    // Locked because callbacks on the worker thread may post here too.
    std::lock_guard lock(mainMutex_);
    mainQueue_.push_back(std::move(fn));
}

void AdRuntime::Script(AdNetwork network, AdFormat format, AdOutcome outcome) {
    scripts_.push_back({network, format, outcome});
}

void AdRuntime::ClearScripts() { scripts_.clear(); }

std::optional<AdOutcome> AdRuntime::Take(AdNetwork network, AdFormat format, bool load) {
    for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
        // NoFill is the one outcome that belongs to a load; all others belong to a show. A show
        // lookup therefore passes over a waiting NoFill and leaves it for the next load.
        bool forLoad = it->outcome == AdOutcome::NoFill;
        if (it->network == network && it->format == format && forLoad == load) {
            AdOutcome outcome = it->outcome;
            // Each script is used once, the oldest match first.
            scripts_.erase(it);
            return outcome;
        }
    }
    return std::nullopt;
}

std::optional<AdOutcome> AdRuntime::TakeLoadScript(AdNetwork network, AdFormat format) {
    return Take(network, format, true);
}

std::optional<AdOutcome> AdRuntime::TakeShowScript(AdNetwork network, AdFormat format) {
    return Take(network, format, false);
}

bool AdRuntime::Fills(AdNetwork network) {
    const AdSettings& s = settings();
    const AdNetworkSettings& n = network == AdNetwork::Primary ? s.primary : s.fallback;
    if (!s.enabled || !n.enabled) return false;
    // A full rate returns before drawing, so it does not advance the random sequence.
    if (n.fillRate >= 1.0) return true;
    // The draw lies from 0 up to but not including 1: a rate of 0.25 fills about one time in four,
    // and a rate of 0 never does.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < n.fillRate;
}

std::thread::id AdRuntime::sdkThreadId() {
    // Starts the thread if need be, so its id can be asked for before the first callback is
    // raised.
    if (!thread_) thread_ = std::make_unique<SdkThread>();
    return thread_->id();
}

void AdRuntime::RunDueTimers() {
    const double now = engine::Time::realtimeAsDouble;
    // Timers added while these run wait for the next pump, even when already due.
    std::vector<Timer> due;
    // Due timers are moved out before any runs, because a callback may call After and change
    // timers_ during the loop.
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& t : due) t.fn();
}

void AdRuntime::SendRaised() {
    if (raised_.empty()) return;
    if (!thread_) thread_ = std::make_unique<SdkThread>();
    std::vector<std::function<void()>> batch = std::move(raised_);
    // Emptied before the batch runs, so whatever is raised from now on goes out with a later pump.
    raised_.clear();
    for (const std::string& failure : thread_->RunAndWait(std::move(batch)))
        engine::Debug::LogError("An advert callback failed on the advert SDK's thread: " + failure);
}

void AdRuntime::Pump() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(mainMutex_);
        // Swapped out under the lock and run without it, so a posted function can post again
        // without a deadlock; the new one waits for the next pump.
        posted.swap(mainQueue_);
    }
    for (auto& fn : posted) fn();
    RunDueTimers();
    // Last, so callbacks raised by posted work or timers go out in the same pump, while anything
    // they post to the main thread waits for the next.
    SendRaised();
}

void AdRuntime::Shutdown() {
    // Hooks go with the engine run; what was pending belongs to the run that ended.
    hook_ = 0;
    // Zero in hook_ is also what lets Get install both hooks again for a new engine run.
    shutdownHook_ = 0;
    timers_.clear();
    raised_.clear();
    {
        std::lock_guard lock(mainMutex_);
        mainQueue_.clear();
    }
    scripts_.clear();
    // The next use loads the settings afresh, which also drops those given through UseSettings.
    settings_.reset();
    networks = Networks{};
    screen = nullptr;
    screensOpened = 0;
    // A fixed seed makes the fill draws repeat in the same order after every shutdown.
    random_.seed(0x5eed);
    // Joins the worker; a new one is started when it is next needed.
    thread_.reset();
}

}  // namespace platform::detail

namespace platform {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded interstitial";
        case AdFormat::AppOpen: return "app open";
    }
    // Reached only by a value outside the enumeration.
    return "advert";
}

const char* ToString(AdNetwork network) { return network == AdNetwork::Primary ? "primary" : "fallback"; }

const AdSettings& AdSimulation::settings() { return detail::AdRuntime::Get().settings(); }
void AdSimulation::UseSettings(const AdSettings& s) { detail::AdRuntime::Get().UseSettings(s); }
void AdSimulation::Script(AdNetwork network, AdFormat format, AdOutcome outcome) {
    detail::AdRuntime::Get().Script(network, format, outcome);
}
void AdSimulation::ClearScripts() { detail::AdRuntime::Get().ClearScripts(); }
AdScreen* AdSimulation::CurrentScreen() { return detail::AdRuntime::Get().screen.get(); }
int AdSimulation::ScreensOpened() { return detail::AdRuntime::Get().screensOpened; }

}  // namespace platform
