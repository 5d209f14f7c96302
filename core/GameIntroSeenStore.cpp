/*
 * Turns a clip into its preference key, so clips with the same address share one mark.
 */
#include "core/GameIntroSeenStore.h"

namespace game {

bool GameIntroSeenStore::IsSeen(const GameIntroData& data) { return GetValue(kKeyPrefix + data.url, 0) != 0; }

void GameIntroSeenStore::SetSeen(const GameIntroData& data) { SetValue(kKeyPrefix + data.url, 1); }

}  // namespace game
