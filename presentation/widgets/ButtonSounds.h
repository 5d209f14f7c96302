#pragma once
// Click feedback for buttons: `ButtonController` plays the shared click effect (and a haptic pulse
// when the player allows vibration); `ButtonSound` plays one of three effects chosen per button.
// Both hang their handler on the button of their own object when they start.

#include "engine/Component.h"

namespace game {

class ButtonController : public engine::ComponentOf<ButtonController> {
public:
    static constexpr const char* kClickSound = "clickText";

    void Start() override;
    void OnClick();
};

// The values name the effect clips.
enum class ButtonSoundType { se_bt = 0, se_bt_ok = 1, se_bt_cancel = 2 };

const char* ButtonSoundName(ButtonSoundType type);

class ButtonSound : public engine::ComponentOf<ButtonSound> {
public:
    ButtonSoundType buttonType = ButtonSoundType::se_bt;

    void Start() override;
    // Overridable, so a button that wants something else on its click keeps the hook-up.
    virtual void OnClick();
};

}  // namespace game
