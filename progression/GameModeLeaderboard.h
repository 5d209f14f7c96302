#pragma once
// The boards of the four modes with an online leaderboard, and the empty board of every other.
//
// Rules:
// - Players() is the cache ordered by score, highest first, keeping the backend's order among
//   equal scores. The cache is filled by the first load or post and kept for the run.
// - A score is posted only when it beats the best posted from this device (kept under
//   "Leaderboard" + the mode's name) and, on a board already loaded, would enter it (a board of
//   fewer than 100 players takes any score above 0; a full one a score above its lowest).
// - While a post is on its way, a post of no higher score is skipped, so the result and game-over
//   panels of one song post once.
// - Only a post the backend accepted stores the best; a failed one is tried again next time.
// - Boards are made with std::make_shared: an answer that comes after its board was replaced
//   (an engine restart in tests) is dropped.

#include <memory>
#include <string>
#include <vector>

#include "progression/IGameModeLeaderboard.h"

namespace game {

class GameModeLeaderboard : public IGameModeLeaderboard, public std::enable_shared_from_this<GameModeLeaderboard> {
public:
    static constexpr size_t kFullBoard = 100;

    const std::vector<LeaderboardPlayer>& Players() const override { return players_; }
    void LoadLeaderboard(PlayersAction onSuccess, Action onFailed) override;
    void PostScore(int score, PlayersAction onSuccess, Action onFailed) override;

    // 0 while the board has fewer than 100 players, else its lowest score.
    int MinimumScore() const;
    bool IsQualified(int score) const;
    std::string BestScoreKey() const;
    int BestScore() const;

private:
    void Replace(std::vector<LeaderboardPlayer> players);
    std::vector<LeaderboardPlayer> players_;  // ordered highest first
    int scoreOnTheWay_ = 0;                   // the post in flight, 0 when none
};

class StoryModeLeaderboard final : public GameModeLeaderboard {
public:
    GameMode GetGameMode() const override { return GameMode::StoryMode; }
};

class FreePlayLeaderboard final : public GameModeLeaderboard {
public:
    GameMode GetGameMode() const override { return GameMode::FreePlay; }
};

class NoteUpLeaderboard final : public GameModeLeaderboard {
public:
    GameMode GetGameMode() const override { return GameMode::FreePlayNoteUp; }
};

class PebblonFreePlayLeaderboard final : public GameModeLeaderboard {
public:
    GameMode GetGameMode() const override { return GameMode::PebblonFreePlay; }
};

// The board of a mode without one: never loads anything and posts nowhere; its mode reads FreePlay.
class EmptyGameModeLeaderboard final : public IGameModeLeaderboard {
public:
    GameMode GetGameMode() const override { return mode_; }
    const std::vector<LeaderboardPlayer>& Players() const override { return players_; }
    void LoadLeaderboard(PlayersAction onSuccess, Action onFailed) override;
    void PostScore(int, PlayersAction, Action) override {}

private:
    GameMode mode_ = GameMode::FreePlay;
    std::vector<LeaderboardPlayer> players_;
};

}  // namespace game
