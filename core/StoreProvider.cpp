/*
 * Builds each store the first time it is asked for and returns that same object afterwards,
 * through its interface. The provider keeps ownership, so callers must not delete what they get.
 */
#include "core/StoreProvider.h"

namespace game {

// Starts with empty pointers only; no store is built until a method asks for it.
StoreProvider StoreProvider::instance;

IPlayerProfileStore& StoreProvider::PlayerProfileStore() {
    // The game:: prefix is needed because inside this class the plain name means the method, not
    // the store type.
    if (!profileStore_) profileStore_ = std::make_unique<game::PlayerProfileStore>();
    return *profileStore_;
}

IFileSystem& StoreProvider::FileSystem() {
    if (!fileSystem_) fileSystem_ = std::make_unique<LocalFileSystemB>();
    return *fileSystem_;
}

IHardModeUnlockStore& StoreProvider::HardModeUnlockStore() {
    if (!hardModeStore_) hardModeStore_ = std::make_unique<game::HardModeUnlockStore>();
    return *hardModeStore_;
}

IGameIntroSeenStore& StoreProvider::GameIntroSeenStore() {
    if (!introSeenStore_) introSeenStore_ = std::make_unique<game::GameIntroSeenStore>();
    return *introSeenStore_;
}

IChallengeStore& StoreProvider::ChallengeStore() {
    if (!challengeStore_) challengeStore_ = std::make_unique<game::ChallengeStore>();
    return *challengeStore_;
}

IAchievementStore& StoreProvider::AchievementStore() {
    if (!achievementStore_) achievementStore_ = std::make_unique<game::AchievementStore>();
    return *achievementStore_;
}

}  // namespace game
