#pragma once
// The boards of the whole run, held in this order: story, free play, note-up, ball-hop. A mode
// without a board gets a fresh empty one on every call.

#include <memory>
#include <vector>

#include "core/GameMode.h"
#include "progression/IGameModeLeaderboard.h"

namespace game {

class LeaderboardService {
public:
    static LeaderboardService& Instance();

    std::shared_ptr<IGameModeLeaderboard> GetGameModeLeaderboard(GameMode mode);
    // Puts a board in place of the held one of its mode (tests); none puts the mode's own back.
    void SetGameModeLeaderboard(GameMode mode, std::shared_ptr<IGameModeLeaderboard> board);
    // Fresh boards with empty caches.
    void Clear();

private:
    LeaderboardService() { Clear(); }
    static std::shared_ptr<IGameModeLeaderboard> MakeBoard(GameMode mode);
    std::vector<std::shared_ptr<IGameModeLeaderboard>> boards_;
};

}  // namespace game
