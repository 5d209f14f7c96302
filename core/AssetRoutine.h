#pragma once
// Asset loads that run step by step. A load is a routine that yields one value per step:
// `AssetFound` (holding the loaded component) or `AssetNotFound` end it; anything else is a wait
// of one frame. The caller steps it with Next, inside a routine of its own or through RunSteps.

#include <coroutine>
#include <exception>
#include <utility>
#include <variant>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

struct AssetFound {
    engine::Ref<engine::Component> asset;
};
struct AssetNotFound {};
// Any other value: the load goes on at a later frame.
struct AssetWait {};

using AssetStep = std::variant<AssetWait, AssetFound, AssetNotFound>;

inline bool IsFound(const AssetStep& s) {
    return std::holds_alternative<AssetFound>(s);
}
inline bool IsNotFound(const AssetStep& s) {
    return std::holds_alternative<AssetNotFound>(s);
}
// The component a found step holds, as a T; none for any other step.
template <class T>
T* FoundAsset(const AssetStep& s) {
    const auto* found = std::get_if<AssetFound>(&s);
    return found ? dynamic_cast<T*>(found->asset.get()) : nullptr;
}

class AssetRoutine {
  public:
    struct promise_type {
        AssetStep current;
        AssetRoutine get_return_object() { return AssetRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(AssetStep step) {
            current = std::move(step);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    AssetRoutine() = default;
    explicit AssetRoutine(Handle h) : handle_(h) {}
    AssetRoutine(AssetRoutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    AssetRoutine& operator=(AssetRoutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    AssetRoutine(const AssetRoutine&) = delete;
    AssetRoutine& operator=(const AssetRoutine&) = delete;
    ~AssetRoutine() {
        if (handle_) handle_.destroy();
    }

    // Runs the load to its next value; false once it has ended.
    bool Next() {
        if (!handle_ || handle_.done()) return false;
        handle_.resume();
        return !handle_.done();
    }
    const AssetStep& Current() const { return handle_.promise().current; }

    // Steps a load to its end, one value per frame, ignoring the values.
    static engine::Routine RunSteps(AssetRoutine load);

  private:
    Handle handle_;
};

}  // namespace game
