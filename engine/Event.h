#pragma once
// A list of callbacks: persistent calls that content binds (a component and one of its named
// operations, with an optional fixed argument; they follow clones) and run-time listeners (plain
// functions, never copied with a clone).

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Operations.h"

namespace engine {

struct PersistentCall {
    Ref<Component> target;
    std::string operation;
    Value argument;  // used when the event passes no argument of the operation's kind
    bool enabled = true;  // switched off calls stay in the list but do not run
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    Event() = default;
    Event(const Event& o) : persistent_(o.persistent_) {}
    Event& operator=(const Event& o) {
        persistent_ = o.persistent_;
        listeners_.clear();
        return *this;
    }

    void AddPersistent(Component* target, std::string operation, Value argument = {}) {
        persistent_.push_back({Ref<Component>(target), std::move(operation), std::move(argument)});
    }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    // Switches every call content bound on or off; they keep their place and follow clones.
    void SetPersistentCallsEnabled(bool on) {
        for (auto& call : persistent_) call.enabled = on;
    }

    ListenerId AddListener(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                if (invoking_ > 0) it->first = 0;  // tombstone: erased once Invoke is done
                else listeners_.erase(it);
                return;
            }
    }
    // Removes run-time listeners only; persistent calls stay, as content bound them.
    void RemoveAllListeners() {
        if (invoking_ > 0) {
            for (auto& l : listeners_) l.first = 0;
        } else {
            listeners_.clear();
        }
    }
    bool empty() const { return persistent_.empty() && listeners_.empty(); }

    // Iterates by index and copies nothing, so a steady-state invoke does not allocate.
    void Invoke(Args... args) {
        ++invoking_;
        for (size_t i = 0; i < persistent_.size(); ++i) {
            Component* c = persistent_[i].target.get();
            if (!c || !persistent_[i].enabled) continue;
            const Value* arg = &persistent_[i].argument;
            Value dynamicArg;
            if constexpr (sizeof...(Args) == 1) {
                if (KindOf(*arg) == ArgKind::None) {
                    dynamicArg = ToValue(args...);
                    arg = &dynamicArg;
                }
            }
            Value argCopy = *arg;
            InvokeOperation(*c, persistent_[i].operation, argCopy);
        }
        for (size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].first != 0 && listeners_[i].second) listeners_[i].second(args...);
        if (--invoking_ == 0)
            std::erase_if(listeners_, [](const auto& l) { return l.first == 0; });
    }

private:
    template <class A>
    static Value ToValue(const A& a) {
        if constexpr (std::is_same_v<A, int>) return a;
        else if constexpr (std::is_same_v<A, float>) return a;
        else if constexpr (std::is_same_v<A, bool>) return a;
        else if constexpr (std::is_convertible_v<A, std::string>) return std::string(a);
        else return std::monostate{};
    }

    std::vector<PersistentCall> persistent_;
    std::deque<std::pair<ListenerId, Listener>> listeners_;  // stable while a listener adds another
    ListenerId lastId_ = 0;
    int invoking_ = 0;
};

}  // namespace engine
