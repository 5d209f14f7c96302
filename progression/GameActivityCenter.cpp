/*
 * Keeps a queue of activities and a list of listeners, and brings the two together in passes.
 * PushActivity and Register fill them, refusing an id already held. Dispatch walks a copy of the
 * queue, asks ReceiversOf who takes each activity, calls those listeners and erases the handled
 * ids at the end, so an id stays taken until its pass is over.
 */
#include "progression/GameActivityCenter.h"

#include <algorithm>
#include <unordered_set>

namespace game {

bool ActivityHandlerAttribute::CanHandle(std::string_view activityTypeName) const {
    return std::find(activityTypes.begin(), activityTypes.end(), activityTypeName) != activityTypes.end();
}

// The raw pointer says nothing about whether a component still exists, so for components the weak
// reference decides; other listeners are returned as registered.
IGameActivityListener* GameActivityCenter::Entry::Get() const {
    if (!isComponent) return listener;
    return component ? listener : nullptr;
}

void GameActivityCenter::Post(std::shared_ptr<GameActivity> activity) {
    if (GameActivityCenter* bus = Instance()) bus->PushActivity(std::move(activity));
}

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivity> activity) {
    if (!activity) return;
    for (const auto& queued : activities_)
        if (queued->Id() == activity->Id()) return;
    activities_.push_back(std::move(activity));
}

void GameActivityCenter::Register(IGameActivityListener* listener) {
    if (!listener) return;
    // Dead components go before the duplicate check, otherwise a new listener with the id of a
    // destroyed one would be refused.
    std::erase_if(listeners_, [](const Entry& e) { return e.isComponent && !e.component; });
    for (const Entry& e : listeners_)
        if (e.id == listener->Id()) return;
    Entry entry{listener->Id(), listener, {}, false};
    // A cross-cast: the listener interface is unrelated to Component, so the object's real class
    // decides whether it is held weakly.
    if (auto* component = dynamic_cast<engine::Component*>(listener)) {
        entry.component = component;
        entry.isComponent = true;
    }
    listeners_.push_back(std::move(entry));
}

void GameActivityCenter::Unregister(const IGameActivityListener* listener) {
    if (!listener) return;
    const std::string id = listener->Id();
    std::vector<Entry> kept;
    for (const Entry& e : listeners_)
        if (e.id != id) kept.push_back(e);
    listeners_ = std::move(kept);
}

size_t GameActivityCenter::listenerCount() const {
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.Get() != nullptr; }));
}

std::vector<GameActivityCenter::Entry> GameActivityCenter::ReceiversOf(const GameActivity& activity) const {
    const std::string type = activity.TypeName();
    std::vector<Entry> receivers;
    for (const Entry& e : listeners_) {
        IGameActivityListener* listener = e.Get();
        if (!listener) continue;
        const ActivityHandlerAttribute* declared = listener->ActivityHandler();
        // typeid of the dereferenced pointer gives the most derived class, so a declaration merely
        // inherited from a base class does not match.
        if (declared && declared->DeclaredBy(typeid(*listener)) && declared->CanHandle(type)) receivers.push_back(e);
    }
    return receivers;
}

void GameActivityCenter::Dispatch() {
    std::erase_if(listeners_, [](const Entry& e) { return e.isComponent && !e.component; });
    // With no listeners the whole queue is kept, including activities that are dropped when
    // unhandled.
    if (activities_.empty() || listeners_.empty()) return;
    std::unordered_set<std::string> handled;
    // Handle may push and so reallocate activities_; the copy keeps the loop valid, and new
    // activities wait for the next pass.
    const auto snapshot = activities_;
    for (const auto& activity : snapshot) {
        // Fixed before any receiver runs: a listener (un)registered by Handle joins from the next one.
        std::vector<Entry> receivers = ReceiversOf(*activity);
        // Counted as handled before the calls, so it leaves the queue even if a receiver is
        // destroyed before its turn.
        if (!receivers.empty() || activity->DropWhenUnhandled()) handled.insert(activity->Id());
        for (const Entry& receiver : receivers) {
            // A receiver destroyed by an earlier Handle call of this pass is skipped.
            if (IGameActivityListener* listener = receiver.Get()) listener->Handle(activity);
        }
    }
    std::erase_if(activities_, [&](const auto& a) { return handled.count(a->Id()) > 0; });
}

}  // namespace game
