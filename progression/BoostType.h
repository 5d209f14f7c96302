#pragma once
// The one-song boosts a player can switch on; GameModifiers keeps one flag per kind, in this order.

namespace game {

enum class BoostType { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3, LuckyStar = 4 };

}  // namespace game
