/*
 * Turns presses on a sprite into events and a message, and holds back the match's note touches
 * during a low press. OnMouseDown clears canTouchedNote on the match and records that in
 * blockingNotes_. The release, or the sprite being disabled or destroyed first, sets the match's
 * flag back.
 */
#include "presentation/widgets/OnTapSprite.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "match/GameController.h"
#include "menus/SettingController.h"
#include "platform/Haptics.h"

namespace game {

void OnTapSprite::OnMouseDown() {
    engine::Debug::Log("Sprite Clicked Down" + gameObject()->name);
    onTap.Invoke();
    if (engine::GameObject* target = messageObject.get())
        target->SendMessage(kTapMessage, engine::Value(engine::Ref<engine::Object>(this)));
    GameController* match = GameController::THIS.get();
    // World height 0 still counts as low: y = 0 or -2 blocks note touches, y = 0.5 does not.
    if (transform()->position().y <= 0.0f && match && isPreventTouchNoteBehide) {
        match->canTouchedNote = false;
        blockingNotes_ = true;
    }
    if (SettingController::isVibration()) platform::Haptics::MediumImpact();
}

void OnTapSprite::OnMouseUp() {
    engine::Debug::Log("Sprite Clicked Up" + gameObject()->name);
    onTapUp.Invoke();
    if (GameController* match = GameController::THIS.get()) match->canTouchedNote = true;
    blockingNotes_ = false;
}

void OnTapSprite::OnDisable() { ReleaseNotes(); }

void OnTapSprite::OnDestroy() { ReleaseNotes(); }

// A release never comes to a sprite that went away while pressed.
void OnTapSprite::ReleaseNotes() {
    // Without this check, hiding an idle sprite would lift a block that another pressed sprite
    // still holds.
    if (!blockingNotes_) return;
    blockingNotes_ = false;
    if (GameController* match = GameController::THIS.get()) match->canTouchedNote = true;
}

}  // namespace game
