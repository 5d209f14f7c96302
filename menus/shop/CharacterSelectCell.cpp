/*
 * Holds one item's data and marks and leaves the decisions to its page. OnClick passes the cell to
 * the page, which answers through UpdateStatus; the flags kept there are what the page's buttons
 * go by later.
 */
#include "menus/shop/CharacterSelectCell.h"

#include "engine/Operations.h"
#include "menus/shop/CharacterSelect.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

const engine::OperationTable* CharacterSelectCell::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnClick", &CharacterSelectCell::OnClick)});
    return &table;
}

void CharacterSelectCell::Awake() {
    if (!BGSelect) BGSelect = GetComponentInParent<CharacterSelect>();
}

void CharacterSelectCell::Start() {
    engine::Image* picture = image.get();
    // Without a sprite the picture keeps the one it already has.
    if (picture && sprite) {
        picture->sprite = sprite;
        picture->preserveAspect = true;
    }
}

void CharacterSelectCell::OnClick() {
    if (CharacterSelect* page = BGSelect.get()) page->OnCellClick(this);
}

void CharacterSelectCell::UpdateStatus(bool lock, bool select, bool inUse) {
    if (gLock) gLock->SetActive(lock);
    if (gSelect) gSelect->SetActive(select);
    if (gInUse) gInUse->SetActive(inUse);
    isLock = lock;
    isSelect = select;
    isInUse = inUse;
}

void CharacterSelectCell::Show(std::shared_ptr<CharacterResource> resource) {
    if (!resource) return;
    sprite = resource->Icon();
    characterModel = resource->Id();
    // Moved last, because the icon and id above are still read through `resource`.
    characterResource = std::move(resource);
}

std::shared_ptr<CharacterResource> CharacterSelectCell::Resource() const {
    // ApplyToGame passes the result on without a null check, so a cell with nothing set hands over
    // the empty resource.
    return characterResource ? characterResource : EmptyCharacterResource::Default();
}

}  // namespace game
