#pragma once
// The achievement list: every listed achievement (Show), collected ones first, each group in
// collection order. Rebuilt from scratch on every Show.

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "progression/achievements/AchievementCollection.h"
#include "progression/achievements/AchievementItemController.h"

namespace game {

class AchievementListController : public engine::ComponentOf<AchievementListController> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<AchievementItemController> achievementItemTemplate;
    engine::Ref<engine::Transform> achievementContainer;
    std::shared_ptr<AchievementCollection> achievementCollection;

    void Show();
    AchievementItemController* BindToUI(std::shared_ptr<IAchievement> achievement);
};

// Destroys the objects of every T under the container, taking them out of its layout at once
// (the destruction itself waits for the end of the frame).
template <class T>
void ClearItems(engine::Transform* container) {
    if (!container) return;
    for (T* item : container->gameObject()->template GetComponentsInChildren<T>(true)) {
        item->gameObject()->SetActive(false);
        engine::Destroy(item->gameObject());
    }
}

}  // namespace game
