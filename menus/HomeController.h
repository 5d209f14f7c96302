#pragma once
// The home scene's controller: the title screen. While the title is shown it counts the launch,
// decides where the player goes (mode select, or the game scene of the current song on the very
// first launch when GameConfig::firstSessionStartsGame allows it), loads that scene in the
// background with its activation held back, gives the app-open advert up to
// GameConfig::appOpenAdWaitTime seconds to load and show, and then lets the player tap to enter.
// The launch count, the first-launch jump, the advert and the intro happen on the first home
// visit of a run only; a later visit just holds mode select behind the title.
//
// The title's tap is taken once: the first tap wins and later ones do nothing. A tap before the
// next scene is held loads mode select at once, and the background load is then not started.
//
// Two info lines carry frame numbers, so a run's log shows how long the title waited: the held
// scene reaching its hold point, and the end of the title wait.

#include <memory>
#include <string>

#include "core/SceneController.h"
#include "engine/Routine.h"

namespace game {

class HomeController : public engine::ComponentOf<HomeController, SceneController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kEnterSound = "clickText";

    bool titleReady = false;  // the title wait has ended (the loading screen is gone)
    bool adReady = false;     // the app-open advert has loaded, or none is awaited on this visit
    std::string nextScene;    // the scene held behind the title

    void Start() override;

    engine::Routine PreloadAll();
    // The title's tap area.
    void EnterGame();
    // The app-open advert has loaded.
    void OnAppOpenLoaded();

    bool entered() const { return entered_; }

private:
    void CountFirstVisit();
    engine::Routine HoldNextScene();
    engine::Routine WaitForAdvert();
    void EndTitleWait();

    bool entered_ = false;
};

}  // namespace game
