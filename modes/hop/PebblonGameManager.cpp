/*
 * Resets a run, holds the ball back until the song reaches the chart's start, and scores landings.
 * ResetMatch must finish before StartGame, since the wait compares the clock with the start time
 * it was rewound to. From then on the ball calls AddScore on each hit, and the score itself is
 * kept by the match.
 */
#include "modes/hop/PebblonGameManager.h"

#include "engine/GameObject.h"
#include "modes/hop/GameTheme.h"
#include "modes/hop/HopModeConfig.h"
#include "modes/hop/IHopMatch.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Player.h"
#include "modes/hop/Pool.h"
#include "presentation/widgets/RoundRingEffect.h"

namespace game {

IHopMatch* PebblonGameManager::match() const { return dynamic_cast<IHopMatch*>(gameController.get()); }

void PebblonGameManager::Awake() { ins = this; }

// The road is set up before the ball, because Player::Reset places the ball on the road's first
// platform.
void PebblonGameManager::ResetMatch() {
    score = 0;
    star = 0;
    if (PebblonMusicController* clock = musicController.get()) clock->resetData();
    isRevival = false;
    perfectCount = 0;
    revivalTime = 0.0f;
    if (LevelGenerator* road = levelGenerator.get()) road->Init();
    if (Player* ball = player.get()) ball->Reset();
    if (GameTheme* theme = gameTheme.get()) theme->RandomTheme();
}

void PebblonGameManager::StartGame() { StartCoroutine(StartRunCor()); }

// The wait checks once per frame; without a clock the test stays false and the ball never starts.
engine::Routine PebblonGameManager::StartRunCor() {
    if (PebblonMusicController* clock = musicController.get()) clock->PlayMusic();
    while (!IsPastFirstNote()) co_await engine::NextFrame();
    if (Player* ball = player.get()) ball->StartMoving();
}

bool PebblonGameManager::IsPastFirstNote() const {
    const PebblonMusicController* clock = musicController.get();
    // Strictly greater, so a clock just rewound to the start time does not count as past it.
    return clock && clock->GetCurrentTimePlay() > clock->startTime();
}

void PebblonGameManager::AddScore(float distance) {
    if (Pool* rings = roundRingPool.get())
        if (engine::GameObject* go = rings->GetItem())
            if (auto* ring = go->GetComponent<RoundRingEffect>()) {
                const GameTheme* theme = gameTheme.get();
                ring->Init(rings, theme ? GameTheme::GetColor(theme->currentGameColor, -1.0f) : engine::Color::white());
            }
    const RatingKind rating = HopModeConfig::RateLanding(distance);
    IHopMatch* m = match();
    if (!m) return;
    // updateScore gets the new total, not the gain: a score of 300 with a bonus of 50 passes 350.
    m->updateScore(m->CurrentScore() + m->GetScoreTouchedBonus(rating));
    m->PlayBoxTouchedEffectTextByState(rating);
}

}  // namespace game
