#pragma once
// A goal the player collects once, forever, when an activity of the right kind passes all of its
// filters.

#include <memory>
#include <string>

#include "progression/AchievementProgress.h"
#include "progression/GameActivity.h"

namespace engine {
class Sprite;
}

namespace game {

class IAchievement {
public:
    virtual ~IAchievement() = default;
    virtual const std::string& Id() const = 0;
    virtual std::shared_ptr<engine::Sprite> Icon() const = 0;
    // The avatar icon; ask only when UseAvatarAchievementFilter holds (otherwise an error line
    // and no sprite).
    virtual std::shared_ptr<engine::Sprite> SecondaryIcon() = 0;
    virtual std::string Title() = 0;
    virtual std::string Content() = 0;
    virtual bool Collected() const = 0;
    // Tests the activity and, when it passes, marks the achievement collected.
    virtual bool Match(const IGameActivity* activity) = 0;
    virtual AchievementProgress Progress() = 0;
    virtual bool UseAvatarAchievementFilter() const = 0;
};

}  // namespace game
