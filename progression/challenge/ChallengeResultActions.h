#pragma once
// What both challenge result panels do alike: offer to pass the goal by a rewarded advert (when
// the node has no passed goal yet and leads further), pass it and show the road map again, and
// replay the goal's song.

#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class BaseChallenge;
class ChallengeAchievement;
class ChallengeController;

class ChallengeResultActions {
public:
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr float kReplayDelay = 1.0f;

    // No goal of the node is passed and the node leads further.
    static bool OffersUnlock(const BaseChallenge& challenge);
    // A rewarded advert; its reward passes the goal by advert and shows the road map again. No
    // advert: a toast, and the panel stays as it was.
    static void UnlockWithAdvert(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
                                 engine::Ref<ChallengeController> map);
    static void UnlockByAds(BaseChallenge& challenge, ChallengeAchievement& goal, ChallengeController* map);
    static void NoAdvert();
    // The challenge game scene held in the background, a second, then the replay of the song.
    static engine::Routine ReplayCor();
};

}  // namespace game
