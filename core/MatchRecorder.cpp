/*
 * Turns a match record into one line of text for logs and notes which lanes were pressed at least
 * once.
 */
#include "core/MatchRecorder.h"

#include <algorithm>
#include <ctime>

#include "core/NumberText.h"

namespace game {
namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Local date and time, for logs.
std::string DateText(const std::optional<std::chrono::system_clock::time_point>& date) {
    if (!date) return "";
    std::time_t t = std::chrono::system_clock::to_time_t(*date);
    std::tm local{};
    // localtime_r writes into the caller's struct, avoiding the static buffer that localtime
    // shares.
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

}  // namespace

std::string MatchRecorder::ToString() const {
    // The mode is read through the virtual GetGameMode so that an override shows up here. The
    // game:: prefix is needed because the member ToString hides the free functions.
    return "accuracy: " + NumberText::Float(Accuracy) + ", miss " + std::to_string(MissCount) + ", rating " +
           std::to_string(TopPercent) + ", date " + DateText(Date) + ", difficulty " + game::ToString(DifficultMode) +
           ", week " + std::to_string(Week) + ", game mode " + game::ToString(GetGameMode()) + ", clear week " +
           TrueFalse(IsClearWeek) + ", song id " + SongId + ", pressed lane " + std::to_string(PressedLaneCount()) +
           ", try week " + TrueFalse(IsTryWeek);
}

void MatchRecorder::OnPressedLane(int lane) {
    // Presses on lanes 2, 0, 2 leave two entries.
    if (std::find(pressedLanes_.begin(), pressedLanes_.end(), lane) == pressedLanes_.end())
        pressedLanes_.push_back(lane);
}

}  // namespace game
