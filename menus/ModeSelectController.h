#pragma once
// The mode-select scene's controller ("ModeSelect2"), the hub the title screen leads to: the
// difficulty picker, an entry per play mode, home, and the two story sub-screens (story and
// note-up story) that show the week selector and start the shown week, normally or as a try week
// after a rewarded advert. Entries of modes not earned yet sit behind mode lockers, which replace
// the entry's click; this controller only sees the clicks that get through.
//
// One scene change at a time: `isStarting` is set by the first guarded entry or week start. A
// start that ends without a load (no network, a try-week advert failed or skipped) clears it, so
// the screen takes another try.

#include <functional>
#include <memory>
#include <string>

#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "menus/SelectMode.h"

namespace game {

class WeekSelect;

class ModeSelectController : public engine::ComponentOf<ModeSelectController, SceneController> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* SUBSCENE_STORY_MODE = "StoryMode";
    static constexpr const char* SUBSCENE_STORY_MODE_NOTE_UP = "StoryModeNoteUp";
    static constexpr const char* kHardWarningText =
        "You are selecting the hard mode but it is not unlocked, please unlock hard mode or play normal mode";
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kSkipToast = "You skip ads! Finish ads to unlock character!";
    static constexpr const char* kNoNetworkToast = "Network is not available, please try again later!";
    static constexpr const char* kComingSoonToast = "This mode is coming soon!";

    engine::Ref<SelectMode> selectMode;
    engine::Ref<WeekSelect> weekSelect;  // inactive until a story sub-screen opens
    engine::Ref<engine::GameObject> gCharacterButton;
    engine::Ref<engine::GameObject> achievement;  // hidden whenever a sub-screen opens
    bool isStarting = false;  // a scene change or a week start is under way

    void Awake() override;
    void Start() override;
    void OpenSubScreen(const std::string& name) override;

    void OnClickFreePlay();
    void OnClickFreePlayTwoJondal();
    void OnClickFreePlayPebblon();
    void OnClickFreePlayShottingGame();
    void OnClickCharacterTestMode();
    void OnChallengeMenuClicked();
    void OnClickEvent(const std::string& sceneName);
    void OnClickHome();
    void OnClickStoryMode();
    void OnClickStoryModeNoteUp();
    void OnClickStartStoryMode();
    void OnClickTryWeekWithAds();

    void CheckNetworkAndStartStoryMode(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb);
    void ActivateTryWeekScene();

private:
    void EnterGuarded(const char* scene, const char* label);
    static bool SceneExists(const std::string& scene);
    void StartWeek(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb);
    void OnTryWeekSceneLoaded();
    // The try-week advert did not pay: drop the held game scene and give the screen back.
    void AbandonTryWeek(const char* toast);
    void ShowHardWarning(std::function<void()> afterUnlock, std::function<void()> playNormal);
    void SetDifficulty(Difficulty difficulty);
    static void Label(const std::string& label);
};

}  // namespace game
