#include "presentation/widgets/ButtonSounds.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "menus/SettingController.h"
#include "platform/Haptics.h"
#include "presentation/audio/AudioManager2.h"

namespace game {

namespace {

// At the stored effects volume (a volume of 0 or less asks for it).
void PlayEffect(const char* name) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", -1.0f);
}

// The listener reaches the component through a weak reference, so a destroyed sound component
// left on a living button does nothing.
template <class T>
void HookClick(T* self) {
    auto* button = self->template GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<T> ref(self);
    button->onClick.AddListener([ref] {
        if (T* t = ref.get()) t->OnClick();
    });
}

}  // namespace

void ButtonController::Start() { HookClick(this); }

void ButtonController::OnClick() {
    PlayEffect(kClickSound);
    if (SettingController::isVibration()) platform::Haptics::MediumImpact();
}

const char* ButtonSoundName(ButtonSoundType type) {
    switch (type) {
        case ButtonSoundType::se_bt_ok: return "se_bt_ok";
        case ButtonSoundType::se_bt_cancel: return "se_bt_cancel";
        case ButtonSoundType::se_bt: break;
    }
    return "se_bt";
}

void ButtonSound::Start() { HookClick(this); }

void ButtonSound::OnClick() { PlayEffect(ButtonSoundName(buttonType)); }

}  // namespace game
