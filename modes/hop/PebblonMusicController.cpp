#include "modes/hop/PebblonMusicController.h"

namespace game {

void PebblonMusicController::LoadLevelData(std::shared_ptr<Song> song) {
    hopData = song ? std::make_shared<HopLevelData>(song->id, ChartFileName(*song)) : std::make_shared<HopLevelData>();
    levelData = hopData;
    // The ball-hop mode makes no bonus rows; the budget is kept as the base keeps it.
    maxNoteBonus = BonusBudget(hopData->noteTotal);
}

void PebblonMusicController::resetData() {
    canGenerateNextNote = true;
    SetTimePlayMusic(startTime());
    if (hopData) feed.Reset(hopData->tiles, hopData->startTime);
    currentNoteIndex = feed.currentNoteIndex;
    canStartGame = true;
}

}  // namespace game
