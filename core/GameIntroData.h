#pragma once
// One clip of the home intro: its address at the online video service and the part of it that
// plays (seconds handed to the video player as the clip's start and end; an end of 0 or less is
// the clip's own end).

#include <string>

namespace game {

struct GameIntroData {
    std::string url;
    int startTime = 0;
    int endTime = 0;
};

}  // namespace game
