/*
 * Both methods build the same key, so the suffix must change in both together.
 */
#include "core/HardModeUnlockStore.h"

namespace game {

void HardModeUnlockStore::Set(const std::string& key, int value) { SetValue(key + "-hard-mode-unlock", value); }

bool HardModeUnlockStore::IsUnlocked(const std::string& key) { return GetValue(key + "-hard-mode-unlock", 0) == 1; }

}  // namespace game
