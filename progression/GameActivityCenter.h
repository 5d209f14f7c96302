#pragma once
// The activity bus. Producers push activities; once per frame, in every scene, the bus hands each
// queued activity to every registered listener whose class declares the activity's type, in
// registration order, and then removes it. An activity that nobody takes stays queued for a
// listener of a later scene, unless it is one to drop when unhandled.
//
// Listeners that are scene components are held by weak reference, so one that is destroyed
// without unregistering is skipped and forgotten; other listeners must unregister (Dispose) before
// they go.

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "progression/GameActivity.h"
#include "progression/IGameActivityListener.h"

namespace game {

class GameActivityCenter : public Singleton<GameActivityCenter> {
public:
    // Queues the activity unless one with the same id is queued already.
    void PushActivity(std::shared_ptr<GameActivity> activity);
    // Pushes to the bus of the run; without one (a scene tried on its own) the activity is dropped.
    static void Post(std::shared_ptr<GameActivity> activity);
    // Adds the listener unless one with the same id is registered already.
    void Register(IGameActivityListener* listener);
    void Unregister(const IGameActivityListener* listener);

    void Update() override { Dispatch(); }
    // One pass over the queue (the frame step).
    void Dispatch();

    const std::vector<std::shared_ptr<GameActivity>>& activities() const { return activities_; }
    size_t listenerCount() const;

private:
    struct Entry {
        std::string id;
        IGameActivityListener* listener = nullptr;
        engine::Ref<engine::Component> component;  // set when the listener is a scene component
        bool isComponent = false;
        IGameActivityListener* Get() const;
    };
    std::vector<Entry> ReceiversOf(const GameActivity& activity) const;

    std::vector<std::shared_ptr<GameActivity>> activities_;
    std::vector<Entry> listeners_;
};

}  // namespace game
