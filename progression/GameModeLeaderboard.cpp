/*
 * Caches one mode's top players and decides which scores are worth sending to the backend. Loading
 * and posting both end in Replace, which sorts the answer into the cache that the qualification
 * test reads. The backend callbacks hold the board weakly, so a request does not keep it alive.
 */
#include "progression/GameModeLeaderboard.h"

#include <algorithm>
#include <memory>

#include "engine/PlayerPrefs.h"
#include "services/cloud/ApplicationClient.h"

namespace game {

namespace {
LeaderboardClient& Client() { return ApplicationClient::Instance()->Leaderboard(); }
}  // namespace

void GameModeLeaderboard::Replace(std::vector<LeaderboardPlayer> players) {
    std::stable_sort(players.begin(), players.end(),
                     [](const LeaderboardPlayer& a, const LeaderboardPlayer& b) { return a.score > b.score; });
    players_ = std::move(players);
}

// Relies on the order Replace leaves: the last player has the lowest score. With 100 players
// ending at 250, a score of 251 qualifies and 250 does not; with 40 players, 1 does.
int GameModeLeaderboard::MinimumScore() const {
    if (players_.size() < kFullBoard) return 0;
    return players_.back().score;
}

bool GameModeLeaderboard::IsQualified(int score) const {
    if (score >= 1 && players_.empty()) return true;
    return MinimumScore() < score;
}

std::string GameModeLeaderboard::BestScoreKey() const { return std::string("Leaderboard") + ToString(GetGameMode()); }

int GameModeLeaderboard::BestScore() const { return engine::PlayerPrefs::GetInt(BestScoreKey(), 0); }

void GameModeLeaderboard::LoadLeaderboard(PlayersAction onSuccess, Action onFailed) {
    // A filled cache answers before this call returns. An empty answer leaves the cache empty, so
    // the next load asks the backend again.
    if (!players_.empty()) {
        if (onSuccess) onSuccess(players_);
        return;
    }
    GetGameModeLeaderboardRequest request;
    request.SetGameMode(GetGameMode());
    Client().GetGameModeLeaderboard(
        request,
        [self = weak_from_this(), onSuccess](GetGameModeLeaderboardResponse response) {
            auto board = self.lock();
            if (!board) return;
            board->Replace(std::move(response.topPlayers));
            if (onSuccess) onSuccess(board->players_);
        },
        [onFailed] {
            if (onFailed) onFailed();
        });
}

void GameModeLeaderboard::PostScore(int score, PlayersAction onSuccess, Action onFailed) {
    // A score stopped by one of these three checks calls neither action. With nothing stored the
    // best is 0, so a score of 0 ends here. An empty cache skips the board test, since it cannot
    // show what would enter. With 500 in flight, 400 and 500 are skipped and 600 is sent.
    if (BestScore() >= score) return;
    if (!players_.empty() && !IsQualified(score)) return;
    if (scoreOnTheWay_ >= score) return;
    scoreOnTheWay_ = score;
    PostGameModeScoreRequest request;
    request.SetGameMode(GetGameMode());
    request.score = score;
    Client().PostGameModeScore(
        request,
        [self = weak_from_this(), score, onSuccess](PostGameModeScoreResponse response) {
            auto board = self.lock();
            if (!board) return;
            board->scoreOnTheWay_ = 0;
            board->Replace(std::move(response.topPlayers));
            // Stored before onSuccess runs, because the leaderboard screen posts the same score
            // again from that callback and this value is what stops it.
            engine::PlayerPrefs::SetInt(board->BestScoreKey(), score);
            if (onSuccess) onSuccess(board->players_);
        },
        [self = weak_from_this(), onFailed] {
            // Clearing the mark lets the same score be posted again after a failure.
            if (auto board = self.lock()) board->scoreOnTheWay_ = 0;
            if (onFailed) onFailed();
        });
}

// Answers at once with an empty list as a success, so a caller waiting to end its loading state is
// not left hanging.
void EmptyGameModeLeaderboard::LoadLeaderboard(PlayersAction onSuccess, Action) {
    if (onSuccess) onSuccess(players_);
}

}  // namespace game
