/*
 * Registers on the activity bus in Start, leaves it in Dispose, and in between passes each
 * activity to the collection and the resulting achievements to the notification panel.
 */
#include "progression/achievements/AchievementEventHandler.h"

#include "engine/Log.h"
#include "progression/GameActivityCenter.h"

namespace game {

// The id is left out on purpose of the list: its initializer then gives the copy a new one.
AchievementEventHandler::AchievementEventHandler(const AchievementEventHandler& other)
    : ComponentOf(other),
      IGameActivityListener(other),
      achievementNotificationController(other.achievementNotificationController),
      achievementCollection(other.achievementCollection) {}

void AchievementEventHandler::Start() {
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
}

void AchievementEventHandler::Handle(const std::shared_ptr<IGameActivity>& activity) {
    if (!activity) return;
    auto* typed = dynamic_cast<const GameActivity*>(activity.get());
    engine::Debug::Log("Handle activity: " + activity->Id() + ", type: " + (typed ? typed->TypeName() : std::string()));
    if (!achievementCollection) return;
    auto collected = achievementCollection->Match(activity.get());
    // A vector of BaseAchievement pointers does not convert to one of IAchievement pointers, so
    // the elements are copied over. The panel is called even when the list is empty.
    std::vector<std::shared_ptr<IAchievement>> shown(collected.begin(), collected.end());
    if (AchievementNotificationController* panel = achievementNotificationController.get())
        panel->Show(shown);
}

void AchievementEventHandler::Dispose() {
    // Only a bus that still exists: none is made while the game shuts down.
    if (GameActivityCenter* bus = GameActivityCenter::instance.get()) bus->Unregister(this);
}

}  // namespace game
