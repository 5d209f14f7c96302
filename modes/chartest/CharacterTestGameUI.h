#pragma once
// The character test's HUD: the score line names the song and the speed, then the score and the
// accuracy (no misses: the test counts none).

#include <string>
#include <string_view>

#include "presentation/GameUI.h"

namespace game {

class CharacterTestGameUI : public engine::ComponentOf<CharacterTestGameUI, GameUI> {
public:
    void UpdateScoreInfo() override;

    // "<song> | Speed:x<speed>\n Score:<score> | Accuracy:<accuracy>%", the score grouped as
    // the game's other scores are (StringUtils::getNumberDot) and the speed with at most one decimal.
    static std::string FormatScoreLine(int score, float accuracy, std::string_view songName, float speedRate);
};

}  // namespace game
