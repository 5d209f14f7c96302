#pragma once
// Fades and locks a whole subtree of the interface: alpha multiplies every graphic below it,
// interactable false disables its widgets, blocksRaycasts false lets pointers pass through.
// Groups nest (alphas multiply) unless ignoreParentGroups is set.

#include "engine/Component.h"

namespace engine {

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the groups above an object (itself included) add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
class GameObject;
GroupState GroupStateOf(const GameObject* go);

}  // namespace engine
