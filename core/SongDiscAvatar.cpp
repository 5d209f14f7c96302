/*
 * Picks a disc picture by searching the song id for each listed id in turn.
 */
#include "core/SongDiscAvatar.h"

#include "core/GameStatics.h"
#include "engine/Log.h"

namespace game {
namespace {
// The comma expression registers the reset during static initialisation and yields true for the
// constant.
const bool kResetRegistered = (RegisterStaticReset([] { SongDiscAvatar::ins = nullptr; }), true);
}  // namespace

void SongDiscAvatar::Awake() { ins = this; }

std::shared_ptr<engine::Sprite> SongDiscAvatar::getAvatar(const std::string& songId) const {
    size_t index = 0;
    // The first match wins, so a longer id must be listed before a shorter one it contains.
    for (size_t i = 0; i < listId.size(); ++i)
        if (songId.find(listId[i]) != std::string::npos) {
            index = i;
            break;
        }
    if (index >= listAvatar.size()) {
        engine::Debug::LogError("SongDiscAvatar has no picture for " + songId + " (fewer pictures than ids)");
        return nullptr;
    }
    return listAvatar[index];
}

}  // namespace game
