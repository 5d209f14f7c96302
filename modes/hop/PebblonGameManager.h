#pragma once
// Ties a ball-hop run together: resets the song clock, the road, the ball and the theme for a new
// run, starts the ball once the music runs past the chart's start, and turns each landing
// distance into a rating and a score on the match.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class GameTheme;
class IHopMatch;
class LevelGenerator;
class PebblonMusicController;
class Player;
class Pool;

class PebblonGameManager : public engine::ComponentOf<PebblonGameManager> {
public:
    static inline engine::Ref<PebblonGameManager> ins;

    engine::Ref<Player> player;
    engine::Ref<LevelGenerator> levelGenerator;
    engine::Ref<GameTheme> gameTheme;
    engine::Ref<Pool> roundRingPool;
    engine::Ref<PebblonMusicController> musicController;
    // The match, as the component that implements IHopMatch.
    engine::Ref<engine::Component> gameController;
    int score = 0, star = 0, perfectCount = 0;
    bool isRevival = false;
    float revivalTime = 0.0f;

    void Awake() override;
    void InitGame() { ResetMatch(); }
    void Replay() { ResetMatch(); }
    void ResetMatch();
    void StartGame();
    engine::Routine StartRunCor();
    bool IsPastFirstNote() const;
    void AddScore(float distance);

private:
    IHopMatch* match() const;
};

}  // namespace game
