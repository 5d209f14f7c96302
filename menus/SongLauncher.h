#pragma once
// The first screen until the menus are built: a button for every song of the catalogue at each
// difficulty. A choice plays the song the way a stage is tried from a scene of its own: in free
// play, with the game scene loaded at once (no loading screen and no advert in between). Buttons
// answer taps and the mouse; on a keyboard the arrows move a highlight, Return or Space plays the
// highlighted choice and Escape quits. A song served from an asset pack is played once its pack
// has arrived.

#include <string>
#include <vector>

#include "core/GameMode.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class SongLauncher : public engine::ComponentOf<SongLauncher> {
public:
    ENGINE_OPERATIONS;

    struct Choice {
        std::string songId;
        Difficulty difficulty = Difficulty::normal;
        // Shown while the keyboard's highlight is on this choice.
        engine::Ref<engine::GameObject> focusMark;
    };
    // In reading order: a row per song, a column per difficulty.
    std::vector<Choice> choices;
    int columns = 3;
    int focused = 0;
    engine::Ref<engine::ScrollRect> scroller;  // the cards' scroll view, when they scroll

    void Start() override;
    void Update() override;

    // The button of choice `index` was pressed.
    void Choose(int index);
    // Starts the song in free play; a song served from an asset pack waits for its pack first.
    void Play(const std::string& songId, Difficulty difficulty);
    // Moves the highlight by columns and rows, stopping at the edges.
    void MoveFocus(int columnStep, int rowStep);

private:
    void ShowFocus();
    // Scrolls the cards so that the highlighted choice shows whole.
    void KeepFocusInView();
    void EnterGame(const std::string& songId, Difficulty difficulty);
    bool leaving_ = false;  // a song is on its way: later presses wait for the next visit
};

}  // namespace game
