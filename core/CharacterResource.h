#pragma once
// A character the player can pick for a role of a song: its id, icon and where
// its model lies. The model is found through the asset chain: first in the
// built-in resources (`modelFolder` +
// "/" + `id`), then in the store-delivered pack named after the id.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetRoutine.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Character;

class CharacterResource : public engine::Object {
  public:
    std::string id;
    engine::Ref<engine::SpriteRenderer> iconRenderer;  // icon source when iconSprite is not set
    std::shared_ptr<engine::Sprite> iconSprite;
    std::string assetBundleFilePath;  // filter for the asset name in the pack
    std::string modelFolder = "chars";

    std::shared_ptr<engine::Sprite> Icon() const;
    const std::string& Id() const { return id; }

    // Virtual operations, in the order of the class's slots.
    // Routine form: hands on every value of the chain's routine.
    virtual AssetRoutine Load(engine::Component* host);
    // Callback form: exactly one of the two is called.
    virtual void Load(engine::Component* host, std::function<void(Character*)> onLoaded,
                      std::function<void()> onFailed);
};

// The resource that stands for no character: every load fails.
class EmptyCharacterResource : public CharacterResource {
  public:
    // A new instance on every call.
    static std::shared_ptr<EmptyCharacterResource> Default();

    AssetRoutine Load(engine::Component* host) override;
    void Load(engine::Component* host, std::function<void(Character*)> onLoaded,
              std::function<void()> onFailed) override;
};

// A read-only view over a list of resources; it does not copy the list, which
// must outlive it.
class CharacterResourceList {
  public:
    using List = std::vector<std::shared_ptr<CharacterResource>>;
    explicit CharacterResourceList(const List& list) : list_(&list) {}
    List::const_iterator begin() const { return list_->begin(); }
    List::const_iterator end() const { return list_->end(); }
    size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    const std::shared_ptr<CharacterResource>& operator[](size_t i) const { return (*list_)[i]; }

  private:
    const List* list_;
};

class CharacterResourceCollection {
  public:
    std::vector<std::shared_ptr<CharacterResource>> characterResources;
    CharacterResourceList Resources() const { return CharacterResourceList(characterResources); }
};

}  // namespace game
