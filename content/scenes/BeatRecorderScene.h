#pragma once

namespace content {
// "BeatRecorder": a developer's tool, reached only by name (`tapline --scene BeatRecorder`). Start
// plays a demo song and records the beats its analysis hears; Finish stops and saves the times
// as "<song id>.dat" in the data folder.
constexpr const char* kBeatRecorderScene = "BeatRecorder";
constexpr const char* kBeatRecorderSong = "demo-sunrise";
void RegisterBeatRecorderScene();
}  // namespace content
