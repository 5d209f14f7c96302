#pragma once
// A long operation that reports progress and completion, awaitable from a routine.

#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress = 0.0f;
    bool allowSceneActivation = true;
    int priority = 0;

    virtual bool isDone() const { return done_; }
    void AddCompleted(std::function<void(AsyncOperation&)> fn) { completed_.push_back(std::move(fn)); }

    // Engine side: ends the operation and runs the completion callbacks once.
    void Complete() {
        if (done_) return;
        done_ = true;
        progress = 1.0f;
        auto callbacks = std::move(completed_);
        for (auto& fn : callbacks) fn(*this);
    }
    bool cancelled = false;

protected:
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
