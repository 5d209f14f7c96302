/*
 * Builds the HUD the tests in this folder drive, on a match that records requests instead of
 * carrying them out. The match comes first, then the HUD objects are created and hung both into
 * the GameUI's own fields and into the returned struct, so a test can act through one and look
 * through the other. Panels, skip button and countdown start switched off, so a test that finds
 * one shown knows the code under test showed it.
 */
#include "tests/presentation/hud/HudFixtures.h"

#include "core/GameStatic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/GameOverController.h"

namespace hud_test {

Hud Hud::Make() {
    Hud h;
    // Fills h.match while the bare match is being made, so it is set before the HUD code below
    // uses it.
    h.bare = testing_support::BareMatch::Make([&h](engine::GameObject& root) -> game::GameController* {
        h.match = root.AddComponent<RecordingMatch>();
        auto* statics = root.AddComponent<game::GameStatic>();
        statics->currentScreen = game::ScreenKind::GAME_SCREEN;
        statics->gameController = h.match;
        return h.match;
    });
    engine::ConstructionScope scope;
    engine::GameObject* root = engine::GameObject::Create("HUD");
    h.ui = root->AddComponent<game::GameUI>();
    h.match->gameUI = h.ui;

    h.line = Child("TextInfo", root);
    h.line->AddComponent<engine::RectTransform>();
    h.ui->textInfo = h.line->AddComponent<engine::Text>();

    h.countdownRoot = Child("Countdown", root, false);
    h.ui->gStartGameCountDown = h.countdownRoot;
    // The order sets the indices the countdown test expects: Three is 0 and Go is 3.
    for (const char* name : {"Three", "Two", "One", "Go"}) {
        h.countdownImages.push_back(Child(name, h.countdownRoot, false));
        h.ui->listCountDown.emplace_back(h.countdownImages.back());
    }
    h.skip = Child("Skip", root, false);
    h.ui->gButtonSkip = h.skip;

    h.replay = Child("Replay", root, false);
    h.plain = h.replay->AddComponent<game::ReplayGame>();
    // Switched on itself, but out of sight as long as its panel is off.
    h.freeButton = Child("Free", h.replay);
    h.paidButton = Child("Paid", h.replay);
    h.plain->btnFreeRevival = h.freeButton;
    h.plain->btnRevival = h.paidButton;
    h.ui->gReplayScreen = h.replay;

    h.replayAuto = Child("ReplayAuto", root, false);
    h.automatic = h.replayAuto->AddComponent<game::ReplayGame>();
    engine::GameObject* count = Child("Count", h.replayAuto);
    count->AddComponent<engine::RectTransform>();
    count->AddComponent<engine::Text>();
    h.autoCount = count->AddComponent<game::TimeCountDown>();
    h.automatic->txtCountDown = h.autoCount;
    h.ui->gReplayAutoScreen = h.replayAuto;

    h.gameOver = Child("GameOver", root, false);
    h.gameOver->AddComponent<game::GameOverController>();
    h.ui->gGameOver = h.gameOver;
    h.match->gGameOver = h.gameOver;
    return h;
}

}  // namespace hud_test
