/*
 * Chooses the result panel by the game result stored in DataTransaction and gives it the playing
 * node and goal from BaseChallenge. With no handover nothing is shown. Loading the next level is
 * passed to ChallengeRun with the challenge scene's name.
 */
#include "progression/challenge/ChallengeGameResultController.h"

#include "core/DataTransaction.h"
#include "core/LevelController.h"
#include "engine/anim/Animator.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeBrokenGameResult.h"
#include "progression/challenge/ChallengeGameResult.h"
#include "progression/challenge/ChallengeRun.h"

namespace game {

void ChallengeGameResultController::ShowOutcomeScreen() {
    DataTransaction* handover = DataTransaction::Instance();
    if (!handover) return;
    switch (handover->gameResult) {
        case GameResultKind::CHALLENGE_BROKEN:
            if (ChallengeBrokenGameResult* panel = challengeBrokenGameResult.get())
                panel->Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement,
                            handover->onBrokeChallengeContext);
            break;
        // WIN means only that the song was won. The panel itself checks whether the goal was met,
        // so it may still show LOSE.
        case GameResultKind::WIN:
            if (ChallengeGameResult* panel = challengeGameResult.get())
                panel->Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement,
                            handover->onFinishedSongActivity);
            break;
        // Any other result opens the game over screen with the custom animator from the handover.
        default:
            ShowGameOverScreen(engine::Ref<engine::Object>(handover->animCustomGameOver.get()));
            break;
    }
}

void ChallengeGameResultController::StartLoadNextLevel() {
    ChallengeRun::HoldReplayLoad(pendingLoad, LevelController::GetSceneGameChallengeName());
}

}  // namespace game
