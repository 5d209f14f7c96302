#pragma once

namespace content {

// "Leaderboard": the top players of one mode's board (the player's row highlighted), the name
// popup asked first of a nameless player, the name button, the warning of a failed load and Back.
void RegisterLeaderboardScene();

}  // namespace content
