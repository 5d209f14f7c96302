/*
 * Gives the play enumerations their fixed names through switches that have no default case, so a
 * compiler can warn when a new enumerator is left out.
 */
#include "core/GameMode.h"

namespace game {

const char* ToString(GameMode mode) {
    switch (mode) {
        case GameMode::FreePlay: return "FreePlay";
        case GameMode::StoryMode: return "StoryMode";
        case GameMode::EventMode: return "EventMode";
        case GameMode::Challenge: return "Challenge";
        case GameMode::PebblonFreePlay: return "PebblonFreePlay";
        case GameMode::FreePlayShottingGame: return "FreePlayShottingGame";
        case GameMode::CharacterTest: return "CharacterTest";
        case GameMode::FreePlayNoteUp: return "FreePlayNoteUp";
        case GameMode::StoryModeNoteUp: return "StoryModeNoteUp";
        case GameMode::TwoJondal: return "TwoJondal";
    }
    // Reached only by a number outside the enumeration, such as a cast of 12, which then reads as
    // free play.
    return "FreePlay";
}

const char* ToString(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy: return "easy";
        case Difficulty::normal: return "normal";
        case Difficulty::hard: return "hard";
    }
    // A number outside 0 to 2 is named like the middle difficulty, not like the first one.
    return "normal";
}

}  // namespace game
