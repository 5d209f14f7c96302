#pragma once
// The ball-hop scene's song clock: plays and beats like its base, but loads the ball-hop chart (a
// flat list of tiles) and hands the tiles out through the feed's cursors: the road takes the
// player's, the match the opponent's once the clock has passed them.

#include <memory>

#include "chart/HopLevelData.h"
#include "chart/MusicController.h"
#include "modes/hop/HopTileFeed.h"

namespace game {

class PebblonMusicController : public engine::ComponentOf<PebblonMusicController, MusicController> {
public:
    std::shared_ptr<HopLevelData> hopData;
    HopTileFeed feed;

    // The chart of the song at the current difficulty; an unreadable one leaves no tiles (the
    // road then lays only its tile-less platforms).
    void LoadLevelData(std::shared_ptr<Song> song) override;
    // Every tile can be handed out again, the clock goes back to the chart's start, and the match
    // may start.
    void resetData() override;

    HopTile* GetNextNote(bool mustHit) { return hopData ? feed.GetNextNote(hopData->tiles, mustHit) : nullptr; }
    HopTile* GetNextNoteTemp(bool mustHit) { return hopData ? feed.GetNextNoteTemp(hopData->tiles, mustHit) : nullptr; }
    HopTile* GetOpNoteByTime(float time, bool mustHit) {
        return hopData ? feed.GetOpNoteByTime(hopData->tiles, time, mustHit) : nullptr;
    }
    float startTime() const { return hopData ? hopData->startTime : 0.0f; }
};

}  // namespace game
