#pragma once
// The old in-song menu switch: closing the menu plays its "Close" animation and brings the game
// interface up. Content reaches it through scene events only.

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace game {

class UIManager : public Singleton<UIManager> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kCloseTrigger = "Close";

    engine::Ref<engine::GameObject> HUDPanel;
    engine::Ref<engine::Animator> menuAnim;
    engine::Ref<engine::GameObject> gameUI;
    engine::Ref<engine::Text> bestScoreText;

    void CloseMenu();
    // Kept for the scene events that call it; the HUD is shown by the in-song interface now.
    void ShowHUD(bool show);
};

}  // namespace game
