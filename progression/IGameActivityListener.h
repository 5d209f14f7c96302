#pragma once
// Listeners of the activity bus, and how a listener class declares the activity types it takes.
//
//   class AchievementEventHandler : public engine::ComponentOf<AchievementEventHandler>,
//                                   public game::IGameActivityListener {
//   public:
//       ACTIVITY_HANDLER(AchievementEventHandler, FinishedSongActivity, MatchResultActivity,
//                        AnimationActionEvent);
//       ...
//   };
//
// A declaration counts for the class that makes it only: a subclass without its own declaration
// receives nothing. Types are matched by their simple names.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "progression/GameActivity.h"

namespace game {

class ActivityHandlerAttribute {
public:
    ActivityHandlerAttribute(const std::type_info& declaringClass, std::vector<std::string> activityTypes)
        : declaringClass_(declaringClass), activityTypes(std::move(activityTypes)) {}

    template <class Listener, class... Activities>
    static ActivityHandlerAttribute Of() {
        return ActivityHandlerAttribute(typeid(Listener), {engine::TypeNameOf<Activities>()...});
    }

    // True when some declared type has the same simple name.
    bool CanHandle(std::string_view activityTypeName) const;
    bool DeclaredBy(const std::type_info& listenerClass) const { return declaringClass_ == listenerClass; }

private:
    std::type_index declaringClass_;

public:
    const std::vector<std::string> activityTypes;
};

class IGameActivityListener {
public:
    virtual ~IGameActivityListener() = default;
    virtual const std::string& Id() const = 0;
    virtual void Handle(const std::shared_ptr<IGameActivity>& activity) = 0;
    // Unregisters from the bus; listeners call it when they are destroyed.
    virtual void Dispose() = 0;
    // The class's declaration; ACTIVITY_HANDLER provides it.
    virtual const ActivityHandlerAttribute* ActivityHandler() const { return nullptr; }
};

}  // namespace game

#define ACTIVITY_HANDLER(ListenerClass, ...)                                                         \
    const ::game::ActivityHandlerAttribute* ActivityHandler() const override {                      \
        static const ::game::ActivityHandlerAttribute declared =                                    \
            ::game::ActivityHandlerAttribute::Of<ListenerClass, __VA_ARGS__>();                      \
        return &declared;                                                                           \
    }
