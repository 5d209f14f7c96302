#pragma once
// The challenge scenes.
//
// "Challenge": the road map screen (a ChallengeController over the road map view of
// content/prefabs/ChallengePrefabs), reached from the mode select's CHALLENGE entry.
// "GameChallenge": the game scene around a ChallengeGameController, with the run's
// ChallengeEventHandler and the goal's live line (ChallengeGameLiveUpdate) on the HUD.
// "ChallengeGameResult": where every challenge run ends: the broken-run panel, the finished-run
// panel, the ordinary game-over panel, and the road map view, hidden until a goal is passed there
// by advert.

#include "content/scenes/GameScene.h"

namespace content {

void RegisterChallengeScenes();

// A challenge match's scene: its mode's game scene around the challenge match `addMatch` makes,
// the run's judge (ChallengeEventHandler) and the goal's live line on the HUD; answers the match.
game::GameController* BuildChallengeMatchScene(MatchFactory addMatch, const MatchLayout& layout);

}  // namespace content
