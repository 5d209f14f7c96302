#pragma once
// The song-time bar of the HUD: the time left, the progress through the song on a slider, the
// elapsed seconds for developers, and a developer button that jumps ahead. It reads the match's
// song clock once per frame while the song plays; otherwise the labels keep their last values.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MusicController;

class MusicTimeBar : public engine::ComponentOf<MusicTimeBar> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::Slider> sliderTime;
    engine::Ref<engine::Text> txtTimeLeft;
    // Elapsed seconds with one decimal; a developer's label, kept hidden in the game.
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Button> buttonSkipTime;
    float timeSkip = 10.0f;

    void Start() override;
    void Update() override;
    void OnBtnSkipTimeClick();

    // The elapsed time and the length the bar measures against, both after the song's start time;
    // false when the clock cannot tell (no song player or no clip).
    static bool Measure(const MusicController& clock, float& elapsed, float& length);
};

}  // namespace game
