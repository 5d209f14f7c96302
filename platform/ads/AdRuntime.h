#pragma once
// The machinery behind both simulated advert networks (internal to platform/ads): timers on real
// time, the primary network's own thread that delivers its callbacks, and the queue that hands
// work back to the main thread (the "main-thread executor" an SDK offers).
//
// Once per frame, right after input, the pump (1) runs what was posted to the main thread before
// this frame, in arrival order, (2) runs the networks' timers that are due, and (3) hands the
// callbacks the primary network raised meanwhile to its thread and waits until that thread has
// run them, so a run repeats exactly while the callbacks still arrive on a thread of their own.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Ref.h"
#include "platform/ads/AdSimulation.h"

namespace platform::detail {

// The primary network's own thread: runs batches of callbacks in order.
class SdkThread {
public:
    SdkThread();
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    // Runs every callback of the batch on the thread, in order, and returns when all have run.
    // Answers the messages of callbacks that threw (they do not stop the others).
    std::vector<std::string> RunAndWait(std::vector<std::function<void()>> batch);
    std::thread::id id() const { return thread_.get_id(); }

private:
    void Loop();
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::function<void()>> work_;
    std::vector<std::string> failures_;
    bool hasWork_ = false;
    bool stop_ = false;
    std::thread thread_;
};

class AdRuntime {
public:
    // The runtime of this engine run; its frame hook is added on first use.
    static AdRuntime& Get();

    const AdSettings& settings();
    void UseSettings(const AdSettings& s);

    // Runs fn on the main thread in the first pump at or after `seconds` of real time from now.
    void After(double seconds, std::function<void()> fn);
    // Raises a callback of the primary network on its own thread (with the next pump).
    void RaiseOnSdkThread(std::function<void()> fn);
    // Safe from any thread: runs fn on the main thread in the next frame's pump.
    void PostToMainThread(std::function<void()> fn);

    void Script(AdNetwork network, AdFormat format, AdOutcome outcome);
    void ClearScripts();
    // The scripted outcome for the next load (NoFill) or show (the others), taken off the queue.
    std::optional<AdOutcome> TakeLoadScript(AdNetwork network, AdFormat format);
    std::optional<AdOutcome> TakeShowScript(AdNetwork network, AdFormat format);
    // Whether a request of the network is filled, by the settings' switches and fill rate.
    bool Fills(AdNetwork network);

    // What the two networks keep between calls, for this engine run.
    struct Placement {
        bool loading = false;
        bool loaded = false;
    };
    struct Networks {
        bool primaryStarting = false;
        bool primaryReady = false;
        float applicationVolume = 1.0f;
        bool fallbackStarting = false;
        bool fallbackReady = false;
        bool fallbackTestMode = false;
        std::map<std::string, Placement> fallbackPlacements;
    } networks;

    engine::Ref<AdScreen> screen;
    int screensOpened = 0;
    std::thread::id sdkThreadId();

    void Pump();
    void Shutdown();

private:
    AdRuntime() = default;
    struct Timer {
        double due;
        uint64_t order;
        std::function<void()> fn;
    };
    struct Scripted {
        AdNetwork network;
        AdFormat format;
        AdOutcome outcome;
    };
    std::optional<AdOutcome> Take(AdNetwork network, AdFormat format, bool load);
    void RunDueTimers();
    void SendRaised();

    std::optional<AdSettings> settings_;
    std::vector<Timer> timers_;
    uint64_t nextOrder_ = 0;
    std::vector<std::function<void()>> raised_;
    std::mutex mainMutex_;
    std::vector<std::function<void()>> mainQueue_;
    std::vector<Scripted> scripts_;
    std::mt19937 random_{0x5eed};
    std::unique_ptr<SdkThread> thread_;
    int hook_ = 0;
    int shutdownHook_ = 0;
    friend struct RuntimeAccess;
};

}  // namespace platform::detail
