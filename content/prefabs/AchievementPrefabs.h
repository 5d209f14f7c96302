#pragma once
// The achievement screens built into scenes: the list panel that mode select opens, the panel that
// pops up newly collected achievements, and the handler that feeds it from the activity bus.

#include <memory>

namespace engine {
class Transform;
}
namespace game {
class AchievementCenterController;
class AchievementCollection;
class AchievementEventHandler;
class AchievementNotificationController;
}  // namespace game

namespace content {

struct AchievementPrefabs {
    static constexpr const char* kListPanel = "AchievementList";
    static constexpr const char* kItemName = "AchievementItem";
    static constexpr const char* kNotificationPanel = "AchievementNotification";
    static constexpr const char* kNotificationItemName = "CollectedAchievement";
    static constexpr const char* kOpenButton = "Achievements";
    static constexpr const char* kCloseButton = "Close";
};

// The list panel on the canvas (hidden until opened), over the collection.
game::AchievementCenterController* BuildAchievementList(engine::Transform* canvas,
                                                        std::shared_ptr<game::AchievementCollection> collection);
// The notification panel along the top of the canvas, hidden until something is collected.
game::AchievementNotificationController* BuildAchievementNotifications(engine::Transform* canvas);
// The bus listener of the scene, over the authored collection, showing on `panel`.
game::AchievementEventHandler* PlaceAchievementHandler(game::AchievementNotificationController* panel);

}  // namespace content
