#pragma once
// The character test's song clock: no music plays, so its time is the sum of the frame times while
// it runs. The chart is fed and the beats counted on that time as the song clock does on music
// time. The song ends one second after the last row's first note has run its length; a chart
// without a row ends the song as soon as the clock runs.

#include <memory>

#include "chart/MusicController.h"

namespace game {

class CharacterSimulatorMusicController
    : public engine::ComponentOf<CharacterSimulatorMusicController, MusicController> {
public:
    static constexpr float kEndPadSeconds = 1.0f;

    bool isRunning = false;
    float playTime = 0.0f;

    void Init(std::shared_ptr<Song> song, IMatchLink* match) override;
    // Nothing to load: the game may start at once.
    void LoadMusic(std::shared_ptr<Song> song) override;
    void PlayMusic() override { isRunning = true; }
    void PauseMusic() override { isRunning = false; }
    void SetTimePlayMusic(float time) override { playTime = time; }
    float GetCurrentTimePlay() const override { return playTime; }
    bool CheckEndSong() override { return totalTime < playTime; }
    void Update() override;

    // `totalTime` from the chart: the last row's first note's start and length, and the pad.
    void ComputeSongEndTime();
};

}  // namespace game
