#pragma once
// The boosts switched on for the next song, and the factors they imply. They last one song:
// Reset runs at the end of a won song, at game over and when the player leaves or replays.

namespace game {

class GameModifiers {
public:
    // One flag per BoostType, in its order.
    static inline bool healthBoost = false;
    static inline bool speedDown = false;
    static inline bool speedUp = false;
    static inline bool ghostTap = false;
    static inline bool luckyStar = false;

    // Note speed and short-note score factor: speedDownFactor and/or speedUpFactor, else 1.
    static float PlayFactor();
    // Health bar maximum factor: healthBoostFactor with the health boost, else 1.
    static float HealthFactor();
    static void Reset();
};

}  // namespace game
