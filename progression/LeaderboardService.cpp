/*
 * Owns one board per mode with an online leaderboard and finds it by the mode the board reports.
 * The constructor fills the list through Clear, so it is complete at first use, and a static reset
 * calls Clear again to start with fresh boards.
 */
#include "progression/LeaderboardService.h"

#include "core/GameStatics.h"
#include "progression/GameModeLeaderboard.h"

namespace game {

namespace {
// The comma expression makes the registration during static initialisation and then yields true;
// the constant exists just to trigger that call.
const bool kResetRegistered = (RegisterStaticReset([] { LeaderboardService::Instance().Clear(); }), true);
// A mode added here also needs a case in MakeBoard; otherwise it gets an empty board reporting
// FreePlay, which a lookup by the new mode does not find.
constexpr GameMode kBoardModes[] = {GameMode::StoryMode, GameMode::FreePlay, GameMode::FreePlayNoteUp,
                                    GameMode::PebblonFreePlay};
}  // namespace

LeaderboardService& LeaderboardService::Instance() {
    static LeaderboardService service;
    return service;
}

std::shared_ptr<IGameModeLeaderboard> LeaderboardService::MakeBoard(GameMode mode) {
    switch (mode) {
        case GameMode::StoryMode: return std::make_shared<StoryModeLeaderboard>();
        case GameMode::FreePlay: return std::make_shared<FreePlayLeaderboard>();
        case GameMode::FreePlayNoteUp: return std::make_shared<NoteUpLeaderboard>();
        case GameMode::PebblonFreePlay: return std::make_shared<PebblonFreePlayLeaderboard>();
        default: return std::make_shared<EmptyGameModeLeaderboard>();
    }
}

void LeaderboardService::Clear() {
    boards_.clear();
    for (GameMode mode : kBoardModes) boards_.push_back(MakeBoard(mode));
}

std::shared_ptr<IGameModeLeaderboard> LeaderboardService::GetGameModeLeaderboard(GameMode mode) {
    for (const auto& board : boards_)
        if (board->GetGameMode() == mode) return board;
    return std::make_shared<EmptyGameModeLeaderboard>();
}

void LeaderboardService::SetGameModeLeaderboard(GameMode mode, std::shared_ptr<IGameModeLeaderboard> board) {
    if (!board) board = MakeBoard(mode);
    for (auto& held : boards_)
        if (held->GetGameMode() == mode) {
            held = std::move(board);
            return;
        }
    // Reached when no held board reports this mode. Later lookups go by the added board's own
    // mode, not by the argument.
    boards_.push_back(std::move(board));
}

}  // namespace game
