#pragma once
// A world sprite the player presses through its 2D collider (the word puzzle's letter tiles). A
// press below the middle of the screen would also reach the notes under it, so while it is held
// the match ignores note touches; hiding or destroying the sprite mid-press gives them back.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class OnTapSprite : public engine::ComponentOf<OnTapSprite>, public engine::IMouseHandler {
public:
    static constexpr const char* kTapMessage = "OnLetterTapped";

    engine::Event<> onTap;
    engine::Event<> onTapUp;
    engine::Ref<engine::GameObject> messageObject;  // told of every press, with this component
    bool isPreventTouchNoteBehide = true;            // block note touches while held low enough

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool blockingNotes_ = false;  // this press turned the match's note touches off
    void ReleaseNotes();
};

}  // namespace game
