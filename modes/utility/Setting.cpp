/*
 * Restores a stored switch when the scene starts and writes it back on each flip. Start sets only
 * what is shown; the sound manager is told in ChangeSetting alone.
 */
#include "modes/utility/Setting.h"

#include "engine/PlayerPrefs.h"
#include "presentation/audio/SoundManager.h"

namespace game {

const engine::OperationTable* Setting::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("ChangeSetting", &Setting::ChangeSetting)});
    return &table;
}

void Setting::Start() {
    // A stored value other than 1 reads as off; a missing one takes the default 1.
    isOn_ = engine::PlayerPrefs::GetInt(settingName, 1) == 1;
    Show();
}

void Setting::ChangeSetting() {
    isOn_ = !isOn_;
    Show();
    engine::PlayerPrefs::SetInt(settingName, isOn_ ? 1 : 0);
    engine::PlayerPrefs::Save();
    SoundManager::Instance()->Sounds(isOn_);
}

void Setting::Show() {
    if (engine::GameObject* shown = on.get()) shown->SetActive(isOn_);
    if (engine::GameObject* shown = off.get()) shown->SetActive(!isOn_);
}

}  // namespace game
