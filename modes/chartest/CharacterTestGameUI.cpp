/*
 * Builds the score line out of the level's carried score and the running match, either of which
 * may be absent: without a match it shows 100% accuracy and speed 1, without a song an empty name.
 */
#include "modes/chartest/CharacterTestGameUI.h"

#include <cmath>

#include "core/LevelController.h"
#include "core/NumberText.h"
#include "core/StringUtils.h"
#include "match/GameController.h"

namespace game {

std::string CharacterTestGameUI::FormatScoreLine(int score, float accuracy, std::string_view songName,
                                                 float speedRate) {
    std::string out(songName);
    out.append(" | Speed:x").append(FormatOneDecimal(speedRate));
    out.append("\n Score:").append(StringUtils::getNumberDot(score));
    // A NaN or infinite accuracy is printed as 0.
    out.append(" | Accuracy:").append(NumberText::Float(std::isfinite(accuracy) ? accuracy : 0.0f)).append("%");
    return out;
}

void CharacterTestGameUI::UpdateScoreInfo() {
    // Without a text slot there is nothing to refresh.
    engine::Text* line = textInfo.get();
    if (!line) return;
    const GameController* match = GameController::THIS.get();
    const LevelController* level = LevelController::ins.get();
    const auto song = level ? level->GetCurrentSong() : nullptr;
    // The level's score is added to the match's: 1200 carried and 300 in this match show as 1500.
    const int carried = level ? level->currentScore : 0;
    line->text = FormatScoreLine(carried + (match ? match->score : 0), match ? match->GetAccuracy() : 100.0f,
                                 song ? std::string_view(song->songName) : std::string_view(),
                                 match ? match->GetSpeedRate() : 1.0f);
}

}  // namespace game
