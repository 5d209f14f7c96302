#pragma once
// One note of a chart section: when it falls, its lane id, loudness, hold length and the flag the
// song clock uses to hand each row out only once.

namespace game {

class ChartNote {
public:
    ChartNote() = default;
    ChartNote(int noteId, float volume, float startTime, float length, int offsetTime, float subSizeY)
        : startTime(startTime), noteId(noteId), volume(volume), length(length), offsetTime(offsetTime),
          subSizeY(subSizeY) {}
    ChartNote(int noteId, float volume, float startTime, float length, int offsetTime)
        : ChartNote(noteId, volume, startTime, length, offsetTime, 0.0f) {}
    ChartNote(int noteId, float volume, float startTime, float length)
        : ChartNote(noteId, volume, startTime, length, 0, 0.0f) {}

    float startTime = 0.0f;
    int noteId = 0;
    float volume = 0.0f;
    float length = 0.0f;
    int offsetTime = 0;
    float subSizeY = 0.0f;
    bool isHandedOut = false;

    void ResetFlags() { isHandedOut = false; }
};

}  // namespace game
