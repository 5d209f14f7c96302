/*
 * Fills one goal's entry from the goal's state on a given node and hands a tap on to the event's
 * listeners. Show stores the goal and the node id, then sets icon, marks and title from them;
 * OnClick later sends the stored goal, so a tap does nothing until Show has been given one.
 */
#include "progression/challenge/ChallengeAchievementItemController.h"

#include "core/LevelController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/layout/ImageFitHelpers.h"
#include "progression/challenge/ChallengeAchievement.h"

namespace game {

const engine::OperationTable* ChallengeAchievementItemController::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnClick", &ChallengeAchievementItemController::OnClick)});
    return &table;
}

void ChallengeAchievementItemController::Show(std::shared_ptr<ChallengeAchievement> shown, const std::string& nodeId) {
    goal = std::move(shown);
    challengeId = nodeId;
    if (!goal) return;
    const bool passed = goal->IsPassed(challengeId);
    // True only together with passed, so at most one mark shows: by-passed for an advert,
    // collected for a played pass, neither for an open goal.
    const bool byAds = passed && goal->IsPassedByAds(challengeId);
    if (engine::Image* image = icon.get()) {
        const LevelController* level = LevelController::ins.get();
        const std::shared_ptr<Song> song = level ? level->GetSong(goal->SongId()) : nullptr;
        image->sprite = song ? song->opCharacterIcon : nullptr;
        ImageFitHelpers::FitImageToSprite(image);
        image->color = engine::Color(1, 1, 1, passed ? 1.0f : kUnpassedIconAlpha);
    }
    if (engine::GameObject* mark = collectedIcon.get()) mark->SetActive(passed && !byAds);
    if (engine::GameObject* mark = byPassIcon.get()) mark->SetActive(byAds);
    if (engine::Text* title = txtTitle.get()) title->text = goal->Title();
}

void ChallengeAchievementItemController::OnClick() {
    if (goal) OnPlayingChallengeEvent.Invoke(goal);
}

}  // namespace game
