/*
 * Init and Toggle set isEnable and leave the drawing to RefreshView, which swaps the two
 * animations.
 */
#include "presentation/widgets/CheckBoxAnimation.h"

#include "engine/GameObject.h"

namespace game {

const engine::OperationTable* CheckBoxAnimation::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("Toggle", &CheckBoxAnimation::Toggle), engine::Op("Init", &CheckBoxAnimation::Init)});
    return &table;
}

void CheckBoxAnimation::Init(bool state) {
    isEnable = state;
    RefreshView(false);
}

void CheckBoxAnimation::Toggle() {
    isEnable = !isEnable;
    RefreshView(true);
}

void CheckBoxAnimation::RefreshView(bool animate) {
    ImageAnimate* shown = (isEnable ? enable : disable).get();
    ImageAnimate* hidden = (isEnable ? disable : enable).get();
    if (shown) {
        // Play starts from the first frame, while Stop jumps to the last sprite, the pose the
        // animation would have ended in.
        if (animate) shown->Play();
        else shown->Stop();
        shown->gameObject()->SetActive(true);
    }
    if (hidden) {
        hidden->gameObject()->SetActive(false);
        // Rewound while hidden: Play draws nothing until one frame time has passed, so the old
        // last sprite would otherwise show first.
        hidden->UpdateSprite(0);
    }
}

}  // namespace game
