#pragma once
// An on/off switch kept in the preferences under `settingName` (1 on, 0 off; on when nothing is
// stored), showing its `on` or `off` object. Flipping it also turns the music on or off through
// the sound manager.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class Setting : public engine::ComponentOf<Setting> {
  public:
    ENGINE_OPERATIONS;

    std::string settingName;
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;

    void Start() override;
    // The button: flips, shows, stores and tells the sound manager.
    void ChangeSetting();

    bool isOn() const { return isOn_; }

  private:
    void Show();

    bool isOn_ = true;
};

}  // namespace game
