/*
 * Runs the title screen as one coroutine, with the player's tap and the advert's callback arriving
 * from outside it. PreloadAll picks the next scene, waits for the intro on a first visit, holds
 * the scene in the background and then waits for the advert. The three sides meet in a few flags:
 * adReady ends the advert wait early, titleReady stops a late advert from showing, and entered_
 * stops the preload from starting after a tap.
 */
#include "menus/HomeController.h"

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "menus/GameIntroController.h"
#include "menus/SceneLoading.h"
#include "menus/SettingController.h"
#include "presentation/audio/AudioManager2.h"
#include "services/AppOpenAdsManager.h"

namespace game {
namespace {

// The hold point of a background load whose activation is held back.
constexpr float kHeldProgress = 0.9f;

// A scene with no intro controller counts as preloaded, otherwise the wait in PreloadAll would not
// end if the controller went away.
bool IntroPreloaded() {
    const GameIntroController* intro = GameIntroController::ins.get();
    return !intro || intro->IsPreloaded();
}

}  // namespace

const engine::OperationTable* HomeController::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("EnterGame", &HomeController::EnterGame)});
    return &table;
}

void HomeController::Start() {
    Super::Start();
    SettingController::ApplySetting();
    StartCoroutine(PreloadAll());
}

engine::Routine HomeController::PreloadAll() {
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    // The default has to be set before CountFirstVisit, which may replace it with the game scene.
    nextScene = SCENE_MODE_SELECT;
    if (PlayerStatsStore::firstHomeVisitPending) {
        CountFirstVisit();
        if (GameIntroController* intro = GameIntroController::ins.get()) {
            // The advert request has already gone out in CountFirstVisit, so advert and intro load
            // side by side.
            intro->PreloadGameIntro();
            co_await engine::WaitUntil(IntroPreloaded);
        }
    } else {
        adReady = true;
    }
    // The player has tapped through already and mode select is on its way.
    if (entered_) co_return;
    co_await HoldNextScene();
    co_await WaitForAdvert();
}

// The count is raised before it is read, so 1 means the very first launch. The pending flag is
// static and outlives this controller; clearing it sends later visits down the short path in
// PreloadAll.
void HomeController::CountFirstVisit() {
    PlayerStatsStore::IncrementSessionCount();
    if (PlayerStatsStore::GetSessionCount() == 1 && GameConfig::firstSessionStartsGame == 1)
        nextScene = LevelController::GetSceneGameName();
    PlayerStatsStore::firstHomeVisitPending = false;
    // The advert may finish loading after the home scene is gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<HomeController> self(this);
    if (AppOpenAdsManager* appOpen = AppOpenAdsManager::Instance()) {
        appOpen->AppOpen_LoadAds([self] {
            if (HomeController* home = self.get()) home->OnAppOpenLoaded();
        });
    } else {
        adReady = true;  // the game is shutting down: no advert will come
    }
}

engine::Routine HomeController::HoldNextScene() {
    pendingLoad = engine::SceneManager::LoadSceneAsync(nextScene);
    if (!pendingLoad) co_return;
    // With activation held back the load stops at 0.9 and does not reach 1, which is why the wait
    // below tests kHeldProgress. A load that is cancelled or dropped ends the wait too.
    pendingLoad->allowSceneActivation = false;
    co_await engine::WaitUntil(
        [this] { return !pendingLoad || pendingLoad->cancelled || pendingLoad->progress >= kHeldProgress; });
    engine::Debug::Log("Home: " + nextScene + " is held ready at frame " + std::to_string(engine::Time::frameCount));
}

engine::Routine HomeController::WaitForAdvert() {
    for (int i = 0;; ++i) {
        // The test comes before the one-second wait: with a limit of 5 and no advert the title
        // ends after five waits, and with adReady already set it ends at once.
        if (i >= GameConfig::appOpenAdWaitTime || adReady) {
            EndTitleWait();
            co_return;
        }
        co_await engine::Wait(1.0f);
    }
}

void HomeController::EndTitleWait() {
    // From here on OnAppOpenLoaded no longer shows an advert, so one that arrives late cannot
    // cover the intro or the title.
    titleReady = true;
    if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
    engine::Debug::Log("Home: the title wait is over at frame " + std::to_string(engine::Time::frameCount));
    GameIntroController* intro = GameIntroController::ins.get();
    if (intro && intro->IsPreloaded()) intro->PlayGameIntro();
}

void HomeController::OnAppOpenLoaded() {
    adReady = true;
    // adReady is set before this test, so WaitForAdvert can end whether or not the advert is
    // shown.
    if (engine::SceneManager::GetActiveScene().name != SCENE_HOME || titleReady) return;
    if (AppOpenAdsManager* appOpen = AppOpenAdsManager::Instance()) appOpen->AppOpen_ShowAdIfAvailable(false);
}

void HomeController::EnterGame() {
    if (entered_) return;
    entered_ = true;
    engine::Debug::Log("Home: the player enters " + (pendingLoad ? nextScene : std::string(SCENE_MODE_SELECT)));
    // A pending load means nextScene is already on its way, and releasing it is enough. Without
    // one the tap goes to mode select, even if nextScene names the game scene.
    if (pendingLoad) {
        pendingLoad->allowSceneActivation = true;
        if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kEnterSound, "", -1.0f);
        return;
    }
    LoadScene(SCENE_MODE_SELECT);
}

}  // namespace game
