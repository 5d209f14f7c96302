/*
 * Keeps the song's length and its running time for a match played in silence. Init takes the
 * length from the chart, LoadMusic opens the gates and asks the match to start, and Update counts
 * beats on playTime while PlayMusic lets it grow.
 */
#include "modes/chartest/CharacterSimulatorMusicController.h"

#include "chart/IMatchLink.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace game {

void CharacterSimulatorMusicController::Init(std::shared_ptr<Song> song, IMatchLink* match_) {
    MusicController::Init(std::move(song), match_);
    ComputeSongEndTime();
}

// With a last row whose first note starts at 60 s and lasts 0.5 s, totalTime becomes 61.5.
void CharacterSimulatorMusicController::ComputeSongEndTime() {
    // The last row that has a section; rows without one are passed over by the feed as well.
    if (levelData)
        for (auto segment = levelData->segments.rbegin(); segment != levelData->segments.rend(); ++segment)
            for (auto row = segment->notes.rbegin(); row != segment->notes.rend(); ++row)
                if (*row && !(*row)->empty()) {
                    const ChartSection& first = (*row)->front();
                    totalTime = first.start_time + first.length + kEndPadSeconds;
                    return;
                }
    engine::Debug::LogWarning("The character test's chart " + (levelData ? levelData->songId : std::string("?")) +
                              " has no notes; the song ends as soon as it starts");
    totalTime = 0.0f;
}

void CharacterSimulatorMusicController::LoadMusic(std::shared_ptr<Song>) {
    canStartGame = true;
    canGenerateNextNote = true;
    engine::Debug::Log("SongAudioLoadFinished");
    if (IMatchLink* link = match()) link->startGame(1);
    musicBeatIndex = 0;
    levelBeatIndex = 0;
}

void CharacterSimulatorMusicController::Update() {
    // Beats are stepped on the time before this frame is added, so the first running frame still
    // counts from the old playTime.
    StepBeats(playTime, totalTime);
    if (isRunning) playTime += engine::Time::deltaTime;
}

}  // namespace game
