#pragma once
// Names of the game scenes that the play state picks by game mode; scene switching uses the same
// constants.

namespace game {

struct SceneNames {
    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_GAME_PEBBLON = "PebblonGame";
    static constexpr const char* SCENE_GAME_SHOTTING_GAME = "ShottingGame";
    static constexpr const char* SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
    static constexpr const char* SCENE_GAME_NOTE_UP = "GameDownToUp";
    static constexpr const char* SCENE_GAME_TWO_JONDAL = "GameTwoJondal";
    static constexpr const char* SCENE_GAME_CHALLENGE = "GameChallenge";
    static constexpr const char* SCENE_GAME_CHALLENGE_PEBBLON = "GameChallengePebblon";
    static constexpr const char* SCENE_GAME_CHALLENGE_SHOOTING = "GameChallengeShooting";
    static constexpr const char* SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";
};

}  // namespace game
