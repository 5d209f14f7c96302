/*
 * Keeps each board as a map of players plus a set ordered by negated score, and turns the first
 * entries of that set into JSON text after each post. Posting finds or makes the board, updates
 * the player's entry and rank under the board's own lock, then swaps in the new text. boardsMutex_
 * guards just the map of boards and is released before a board's mutex is taken. Board pointers
 * stay good after that, because boards are held by unique_ptr and never erased here.
 */
#include "backend/Leaderboard.h"

#include <nlohmann/json.hpp>

namespace backend {

Leaderboard::Board* Leaderboard::Find(const std::string& board) const {
    std::shared_lock lock(boardsMutex_);
    auto it = boards_.find(board);
    return it == boards_.end() ? nullptr : it->second.get();
}

Leaderboard::Board& Leaderboard::FindOrMake(const std::string& board) {
    if (Board* found = Find(board)) return *found;
    std::unique_lock lock(boardsMutex_);
    // Two threads may both miss in Find; the second to get this lock finds the slot already filled
    // and keeps that board.
    auto& slot = boards_[board];
    if (!slot) slot = std::make_unique<Board>();
    return *slot;
}

bool Leaderboard::Post(const std::string& board, const BoardEntry& entry) {
    Board& b = FindOrMake(board);
    std::unique_lock lock(b.mutex);
    auto it = b.players.find(entry.playerId);
    bool changed = false;
    if (it == b.players.end()) {
        b.players.emplace(entry.playerId, entry);
        b.order[entry.playerId] = ++b.sequence;
        // Ascending order puts high scores first and, on a tie, the earlier sequence: A then B
        // with 50 give (-50, 1, A), (-50, 2, B).
        b.ranked.emplace(-entry.score, b.sequence, entry.playerId);
        changed = true;
    } else {
        BoardEntry& kept = it->second;
        kept.name = entry.name;
        kept.gamePackageId = entry.gamePackageId;
        if (entry.score > kept.score) {
            uint64_t& seq = b.order[entry.playerId];
            // The set needs the exact old tuple, so this comes before the score and sequence
            // change. If A goes from 50 to 70, (-50, 1, A) leaves and (-70, 3, A) enters.
            b.ranked.erase({-kept.score, seq, entry.playerId});
            kept.score = entry.score;
            seq = ++b.sequence;
            b.ranked.emplace(-kept.score, seq, entry.playerId);
            changed = true;
        }
    }
    // Runs even when the score stands, since the name or package may have changed.
    b.topJson = BuildTopJson(b);
    return changed;
}

std::shared_ptr<const std::string> Leaderboard::BuildTopJson(const Board& b) {
    nlohmann::json top = nlohmann::json::array();
    size_t n = 0;
    for (const auto& [negScore, seq, id] : b.ranked) {
        if (n++ == kTopCount) break;
        const BoardEntry& e = b.players.at(id);
        top.push_back({{"name", e.name}, {"playerId", e.playerId}, {"gamePackageId", e.gamePackageId},
                       {"score", e.score}});
    }
    // A new string each time, so readers still holding the previous one are undisturbed.
    return std::make_shared<const std::string>(top.dump());
}

std::shared_ptr<const std::string> Leaderboard::TopJson(const std::string& board) const {
    static const auto empty = std::make_shared<const std::string>("[]");
    Board* b = Find(board);
    if (!b) return empty;
    std::shared_lock lock(b->mutex);
    // Null when a reader arrives after FindOrMake but before the first Post has finished.
    return b->topJson ? b->topJson : empty;
}

std::vector<BoardEntry> Leaderboard::Top(const std::string& board, size_t count) const {
    std::vector<BoardEntry> out;
    Board* b = Find(board);
    if (!b) return out;
    std::shared_lock lock(b->mutex);
    for (const auto& [negScore, seq, id] : b->ranked) {
        if (out.size() == count) break;
        out.push_back(b->players.at(id));
    }
    return out;
}

size_t Leaderboard::PlayerCount(const std::string& board) const {
    Board* b = Find(board);
    if (!b) return 0;
    std::shared_lock lock(b->mutex);
    return b->players.size();
}

}  // namespace backend
