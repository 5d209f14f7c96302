#pragma once
// Hears won songs, lost songs and stage action events on the activity bus, collects the
// achievements they earn and shows those on the notification panel.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/IGameActivityListener.h"
#include "progression/achievements/AchievementCollection.h"
#include "progression/achievements/AchievementNotificationController.h"

namespace game {

class AchievementEventHandler : public engine::ComponentOf<AchievementEventHandler>, public IGameActivityListener {
public:
    ACTIVITY_HANDLER(AchievementEventHandler, FinishedSongActivity, MatchResultActivity, AnimationActionEvent)

    engine::Ref<AchievementNotificationController> achievementNotificationController;
    std::shared_ptr<AchievementCollection> achievementCollection;
    std::string id = GameActivity::NewGuid();

    AchievementEventHandler() = default;
    // A copy is another listener.
    AchievementEventHandler(const AchievementEventHandler& other);

    void Start() override;
    void OnDestroy() override { Dispose(); }

    const std::string& Id() const override { return id; }
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;
    void Dispose() override;
};

}  // namespace game
