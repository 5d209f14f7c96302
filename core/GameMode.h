#pragma once
// The play state's enumerations that every subsystem reads.

namespace game {

enum class GameMode {
    FreePlay = 0,
    StoryMode = 1,
    EventMode = 2,
    Challenge = 3,
    PebblonFreePlay = 4,
    FreePlayShottingGame = 5,
    CharacterTest = 6,
    FreePlayNoteUp = 7,
    StoryModeNoteUp = 8,
    TwoJondal = 9,
};

enum class Difficulty { easy = 0, normal = 1, hard = 2 };

enum class NoteDirection { UP_TO_DOWN = 0, DOWN_TO_UP = 1 };

// Either story mode: falling or rising notes.
constexpr bool IsStoryGameMode(GameMode mode) {
    return mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp;
}

// The enumeration names, as logs and records show them ("FreePlay", "normal").
const char* ToString(GameMode mode);
const char* ToString(Difficulty difficulty);

}  // namespace game
