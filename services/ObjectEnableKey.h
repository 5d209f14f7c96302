#pragma once
// Features switched on and off by the remote configuration, read on demand by their key text.

namespace game {

enum class ObjectEnableKey {
    Default,
    NoteUp,
    TwoPlayer,
    Challenge,
    BallHop,
    Shooting,
    CharacterTest,
    LuckyStarBoost,
    CloudApi,
};

// The remote key of the switch ("ODEFAULT", "ONOTEUP", ..., "OLSBT", "ISCLLAPI").
const char* GetDescription(ObjectEnableKey key);

}  // namespace game
