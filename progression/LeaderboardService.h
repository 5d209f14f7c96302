#pragma once
// The per-mode leaderboards. Until the game talks to a leaderboard backend every mode answers an
// empty board that loads nothing and posts nowhere (it writes what it was asked to the log).

#include <map>
#include <memory>

#include "core/GameMode.h"
#include "progression/IGameModeLeaderboard.h"

namespace game {

// A board with no players that posts nowhere.
class EmptyGameModeLeaderboard final : public IGameModeLeaderboard {
public:
    explicit EmptyGameModeLeaderboard(GameMode mode) : mode_(mode) {}
    const std::vector<LeaderboardPlayer>& Players() const override { return players_; }
    void PostScore(int score, Action onSuccess, Action onFailure) override;

private:
    GameMode mode_;
    std::vector<LeaderboardPlayer> players_;
};

class LeaderboardService {
public:
    // The service of the whole run.
    static LeaderboardService& Instance();

    // That mode's board; an empty board when the mode has none.
    IGameModeLeaderboard& GetGameModeLeaderboard(GameMode mode);
    // Puts a board in place for a mode (a backend's board, or a test's); none goes back to empty.
    void SetGameModeLeaderboard(GameMode mode, std::shared_ptr<IGameModeLeaderboard> board);
    void Clear() { boards_.clear(); }

private:
    std::map<GameMode, std::shared_ptr<IGameModeLeaderboard>> boards_;
};

}  // namespace game
