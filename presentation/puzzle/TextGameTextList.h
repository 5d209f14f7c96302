#pragma once
// One entry of the word puzzle's word list, edited in the stage: candidate words that take
// `time` seconds, drawn with the weight `percent` when the stage allows at least that long.

#include <string>
#include <vector>

namespace game {

struct TextGameTextList {
    float time = 0.0f;     // the words' time limit, and the least time the stage must allow
    float percent = 0.0f;  // weight of the entry in the draw
    std::vector<std::string> listText;
};

}  // namespace game
