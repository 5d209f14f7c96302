#pragma once
// Hands out one instance of each store, created on first request and kept for the run.
// The banner store joins this list with the feature that owns its keys.

#include <memory>

#include "core/ChallengeStore.h"
#include "core/FileSystem.h"
#include "core/GameIntroSeenStore.h"
#include "core/HardModeUnlockStore.h"
#include "core/PlayerProfileStore.h"
#include "progression/AchievementStore.h"

namespace game {

class StoreProvider {
public:
    static StoreProvider instance;

    IPlayerProfileStore& PlayerProfileStore();
    IFileSystem& FileSystem();
    IHardModeUnlockStore& HardModeUnlockStore();
    IGameIntroSeenStore& GameIntroSeenStore();
    IChallengeStore& ChallengeStore();
    IAchievementStore& AchievementStore();

private:
    std::unique_ptr<game::PlayerProfileStore> profileStore_;
    std::unique_ptr<LocalFileSystemB> fileSystem_;
    std::unique_ptr<game::HardModeUnlockStore> hardModeStore_;
    std::unique_ptr<game::GameIntroSeenStore> introSeenStore_;
    std::unique_ptr<game::ChallengeStore> challengeStore_;
    std::unique_ptr<game::AchievementStore> achievementStore_;
};

}  // namespace game
