#include "progression/LeaderboardService.h"

#include <string>

#include "core/GameStatics.h"
#include "engine/Log.h"

namespace game {

namespace {
const bool kResetRegistered = (RegisterStaticReset([] { LeaderboardService::Instance().Clear(); }), true);
}  // namespace

void EmptyGameModeLeaderboard::PostScore(int score, Action, Action) {
    engine::Debug::Log(std::string("Leaderboard of ") + ToString(mode_) + " has no backend; score " +
                       std::to_string(score) + " not posted");
}

LeaderboardService& LeaderboardService::Instance() {
    static LeaderboardService service;
    return service;
}

IGameModeLeaderboard& LeaderboardService::GetGameModeLeaderboard(GameMode mode) {
    auto& board = boards_[mode];
    if (!board) board = std::make_shared<EmptyGameModeLeaderboard>(mode);
    return *board;
}

void LeaderboardService::SetGameModeLeaderboard(GameMode mode, std::shared_ptr<IGameModeLeaderboard> board) {
    if (board) boards_[mode] = std::move(board);
    else boards_.erase(mode);
}

}  // namespace game
