#pragma once
// The panel of a broken challenge run: the goal's live texts at the moment it broke, a replay,
// and the pass by rewarded advert when the node has no passed goal yet and leads further.

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace game {

class BaseChallenge;
class BrokeChallengeContext;
class ChallengeAchievement;
class ChallengeController;

class ChallengeBrokenGameResult : public engine::ComponentOf<ChallengeBrokenGameResult> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::Text> txtContent;
    engine::Ref<engine::GameObject> btnUnlockWithAds;
    engine::Ref<ChallengeController> challengeController;
    std::shared_ptr<BaseChallenge> challenge;
    std::shared_ptr<ChallengeAchievement> goal;

    void Show(std::shared_ptr<BaseChallenge> node, std::shared_ptr<ChallengeAchievement> shown,
              const std::shared_ptr<BrokeChallengeContext>& context);
    void OnUnlockByAdsButtonClicked();
    void OnClickBtnReplay();
};

}  // namespace game
