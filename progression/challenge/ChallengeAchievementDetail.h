#pragma once
// The detail of one goal on the road map: its title, its conditions, the modes it can be played in
// (a tab each) and Play, which starts the goal's song in the chosen challenge mode. A goal passed
// by a rewarded advert asks for another advert before each play and skips the interstitial.
//
// Play is taken once: the first tap starts the goal, and later taps do nothing until a start ends
// without leaving the road map (no advert, no network, a pack that cannot be had).

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseChallenge;
class ChallengeAchievement;
class TabHeader;
enum class GameMode;

class ChallengeAchievementDetail : public engine::ComponentOf<ChallengeAchievementDetail> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kNoNetworkToast = "Network is not available, please try again later!";
    static constexpr const char* kPackFailToast = "Load asset fail, please try again!";

    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::GameObject> adsIcon;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<TabHeader> noteDownButton;
    engine::Ref<TabHeader> noteUpButton;
    engine::Ref<TabHeader> pebblonButton;
    engine::Ref<TabHeader> shootingGameButton;
    std::shared_ptr<BaseChallenge> challenge;
    std::shared_ptr<ChallengeAchievement> goal;

    void Show(std::shared_ptr<BaseChallenge> node, std::shared_ptr<ChallengeAchievement> shown);
    void Hide();
    void SelectNoteDownMode();
    void SelectNoteUpMode();
    void SelectPebblonMode();
    void SelectShootingGameMode();
    void OnPlayButtonClicked();
    // A start is under way: Play is not taken again.
    bool IsStarting() const { return starting_; }

private:
    void SelectMode(GameMode mode);
    void PlayGoal();
    void PlaySong();
    void StartSelectedSong();
    engine::Routine EnterGameCor(std::string songId);
    void LoadGameScene();
    // A start that ends on the road map gives Play back.
    void GiveBack(const char* toast);

    bool starting_ = false;
};

}  // namespace game
