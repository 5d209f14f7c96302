#pragma once
// One item of a shop page: its picture, its lock, selection and in-use marks, and what the page
// needs to preview, price and put it in use. A tap hands the cell to its page.

#include <memory>
#include <string>

#include "core/CharacterResource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class CharacterSelect;

class CharacterSelectCell : public engine::ComponentOf<CharacterSelectCell> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<CharacterSelect> BGSelect;  // found among the parents when not set
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> gLock;
    engine::Ref<engine::GameObject> gSelect;
    engine::Ref<engine::GameObject> gInUse;
    std::string characterModel;  // the item id: model resource name, or a song id on the map page
    std::shared_ptr<engine::Sprite> sprite;
    int coin = 0;  // 0 or less: unlocked by an advert
    std::string eventId;  // set: the item is earned in the event scene of that name
    std::string characterName;
    std::string characterDescription;
    bool isLock = false;
    bool isSelect = false;
    bool isInUse = false;

    void Awake() override;
    void Start() override;

    void OnClick();
    void UpdateStatus(bool lock, bool select, bool inUse);
    const std::string& GetName() const { return characterModel; }
    void Show(std::shared_ptr<CharacterResource> resource);
    // The cell's resource; the empty one when none is set.
    std::shared_ptr<CharacterResource> Resource() const;
    void SetResource(std::shared_ptr<CharacterResource> resource) { characterResource = std::move(resource); }

protected:
    std::shared_ptr<CharacterResource> characterResource;
};

}  // namespace game
