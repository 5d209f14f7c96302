/*
 * Maps each switch to the exact text its remote value is stored under. The spelling is the key
 * itself, so changing one letter here would read another key.
 */
#include "services/ObjectEnableKey.h"

namespace game {

const char* GetDescription(ObjectEnableKey key) {
    switch (key) {
        case ObjectEnableKey::Default: return "ODEFAULT";
        case ObjectEnableKey::NoteUp: return "ONOTEUP";
        case ObjectEnableKey::TwoPlayer: return "OTWOJD";
        case ObjectEnableKey::Challenge: return "OCHALLEGE";
        case ObjectEnableKey::BallHop: return "OPEBBLON";
        case ObjectEnableKey::Shooting: return "OSHOOTINGG";
        case ObjectEnableKey::CharacterTest: return "OCHARTEST";
        case ObjectEnableKey::LuckyStarBoost: return "OLSBT";
        case ObjectEnableKey::CloudApi: return "ISCLLAPI";
    }
    // Reached only by a value outside the enum.
    return "ODEFAULT";
}

}  // namespace game
