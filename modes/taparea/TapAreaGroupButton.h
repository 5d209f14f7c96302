#pragma once
// Two groups of on-screen buttons, one for the left pair of lanes (0 and 1) and one for the right
// pair (2 and 3). The match shows a group while a pair of linked notes is near the tap line on its
// side of the screen (GameController::CheckAndUpdateTapAreaButtonGroup).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class TapAreaGroupButton : public engine::ComponentOf<TapAreaGroupButton> {
  public:
    static inline engine::Ref<TapAreaGroupButton> ins;

    engine::Ref<engine::GameObject> groupButtonLeft;
    engine::Ref<engine::GameObject> groupButtonRight;

    void Awake() override {
        ins = this;
        SetGroupLeftActive(false);
        SetGroupRightActive(false);
    }
    void SetGroupLeftActive(bool active) { Show(groupButtonLeft.get(), active); }
    void SetGroupRightActive(bool active) { Show(groupButtonRight.get(), active); }

  private:
    // The match asks every frame; a group already in that state is left alone.
    static void Show(engine::GameObject* group, bool active) {
        if (group && group->activeSelf() != active) group->SetActive(active);
    }
};

}  // namespace game
