#pragma once
// The game-over panel of a lost song (in the result scene, and inside the game scene): replay,
// or for a free-play song still locked, unlock by an advert and replay; the badge of a boost the
// next song uses for free; the story score sent to the leaderboard. It plays the stage's own
// game-over animation when the game scene handed one over, and destroys it when it goes.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "progression/BoostType.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class GameOverController : public engine::ComponentOf<GameOverController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kHealthBadge = "ItemBoostUseAuto";
    static constexpr const char* kGhostTapBadge = "ItemGhostTappingBoostUseAuto";
    static constexpr const char* kLuckyStarBadge = "ItemLuckyStarBoostUseAuto";

    // The panel's own game-over visuals; hidden while a stage's own animation plays instead.
    std::vector<engine::Ref<engine::GameObject>> listGameOverObject;
    engine::Ref<engine::Animator> animator;
    // A replay has been started from this panel (repeated taps start no second one).
    bool isReplayPress = false;
    engine::Ref<engine::GameObject> btnReplay;
    engine::Ref<engine::GameObject> btnUnlockAndReplay;
    engine::Ref<engine::Text> txtNumAdsRemain;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnBtnReplayClick();
    void OnClickBtnUnlockAndReplay();
    void ReplayLevel();
    void ShowBoostItemAutoUse(BoostType boost);
    bool IsReplayPress() const { return isReplayPress; }

protected:
    engine::Routine ReplayRoutine();
    void RefreshButtons();
};

}  // namespace game
