#pragma once
// Rich-text colours of a challenge goal's line: met or missed by the finished song.

namespace game {

struct ChallengeColorTags {
    static constexpr const char* failedColor = "#FF0000";
    static constexpr const char* passedColor = "#00FF00";
};

}  // namespace game
