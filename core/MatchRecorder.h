#pragma once
// The record of one match: created when the level is set up, filled while and after the song is
// played, then read by the result scene, the activity bus, achievements, challenges and
// leaderboards.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/GameMode.h"

namespace game {

class MatchRecorder {
public:
    // Room for the four lanes' first presses, taken with the record at set-up rather than at a hit.
    MatchRecorder() { pressedLanes_.reserve(4); }
    virtual ~MatchRecorder() = default;

    int Score = 0;
    int PerfectCount = 0;
    int GoodCount = 0;
    int CoolCount = 0;
    int MissCount = 0;
    int TopPercent = 0;
    std::optional<std::chrono::system_clock::time_point> Date;
    Difficulty DifficultMode = Difficulty::easy;
    int Week = 0;
    std::string WeekId;
    bool IsClearWeek = false;
    bool IsTryWeek = false;
    std::string SongId;
    float Accuracy = 0.0f;
    bool IsWin = true;

    virtual std::string ToString() const;
    virtual GameMode GetGameMode() const { return gameMode_; }
    void SetGameMode(GameMode mode) { gameMode_ = mode; }

    // Counts a lane the first time it is pressed.
    void OnPressedLane(int lane);
    int PressedLaneCount() const { return static_cast<int>(pressedLanes_.size()); }

private:
    GameMode gameMode_ = GameMode::FreePlay;
    std::vector<int> pressedLanes_;
};

}  // namespace game
