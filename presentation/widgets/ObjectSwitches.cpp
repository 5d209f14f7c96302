/*
 * Switches two groups of objects to opposite states through one shared routine, and offers Show
 * and Hide by name in an operation table that extends the base class's own.
 */
#include "presentation/widgets/ObjectSwitches.h"

#include "engine/Operations.h"

namespace game {

const engine::OperationTable* ObjectDisplayController::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("Show", &ObjectDisplayController::Show),
                                                                    engine::Op("Hide", &ObjectDisplayController::Hide)});
    return &table;
}

void ObjectDisplayController::Show() { Apply(true); }

void ObjectDisplayController::Hide() { Apply(false); }

void ObjectDisplayController::Apply(bool show) {
    gameObject()->SetActive(show);
    for (auto& go : listObjectsEnable)
        if (go) go->SetActive(show);
    // This list goes last, so an object in both lists ends up hidden by Show and shown by Hide.
    for (auto& go : listObjectsDisable)
        if (go) go->SetActive(!show);
}

void HideOnDisable::OnDisable() { gameObject()->SetActive(false); }

}  // namespace game
