/*
 * Builds the lucky star and its boost item in code, and separately assembles the service object a
 * scene places. Registration only ties each resource name to a builder; the builder then fills in
 * the root object it is handed. Placing the service reads the lucky-item records and hangs a child
 * with a controller under the root for each one, so the prefabs and the service meet only through
 * the item classes.
 */
#include "content/prefabs/LuckyItemPrefabs.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/widgets/OnTapSprite.h"
#include "progression/lucky/LuckyItemController.h"
#include "progression/lucky/LuckyItemManager.h"
#include "progression/lucky/LuckyItemRecords.h"
#include "progression/lucky/LuckyStarBoostItem.h"
#include "progression/lucky/LuckyStarItem.h"

namespace content {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

SpriteRenderer* Picture(const char* name, engine::Transform* parent, const std::string& art, int order) {
    auto* r = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
    r->sprite = engine::Resources::Load<engine::Sprite>(art);
    r->sortingOrder = order;
    return r;
}

void BuildLuckyStar(GameObject& root) {
    root.AddComponent<game::LuckyStarItem>();
    Picture("Star", root.transform(), "UI/lucky/star", LuckyItemPrefabs::kSortingOrder);
}

// The item's tap sprite activates it; the hand points up at it from below.
void BuildLuckyStarBoost(GameObject& root) {
    auto* item = root.AddComponent<game::LuckyStarBoostItem>();
    item->iconOff = Picture("IconOff", root.transform(), "UI/lucky/boost_off", LuckyItemPrefabs::kSortingOrder)
                        ->gameObject();
    item->iconOn =
        Picture("IconOn", root.transform(), "UI/lucky/boost_on", LuckyItemPrefabs::kSortingOrder)->gameObject();
    // One order above the icons (61 against 60), so the hand stays in front where they overlap.
    SpriteRenderer* hand = Picture("Hand", root.transform(), "UI/lucky/hand", LuckyItemPrefabs::kSortingOrder + 1);
    hand->transform()->SetLocalPosition({0.0f, -0.8f, 0.0f});
    item->iconHand = hand->gameObject();
    // With no offset set, the 1.6 box reaches 0.8 each way from the root, so the hand's origin at
    // y -0.8 lies on its lower edge.
    root.AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.6f};
    auto* tap = root.AddComponent<game::OnTapSprite>();
    tap->isPreventTouchNoteBehide = true;
    // The handler is bound by its name as text, so renaming the item's method has to be matched
    // here; the compiler will not notice.
    tap->onTap.AddPersistent(item, "OnActivate");
    item->tapSprite = tap;
}

}  // namespace

void RegisterLuckyItemPrefabs() {
    engine::Resources::RegisterPrefab(LuckyItemPrefabs::kLuckyStar, BuildLuckyStar);
    engine::Resources::RegisterPrefab(LuckyItemPrefabs::kLuckyStarBoost, BuildLuckyStarBoost);
}

// With no records, the result is still a root with its manager, and no controllers are added.
GameObject* PlaceLuckyItems() {
    GameObject* root = GameObject::Create("LuckyItemManager");
    auto* manager = root->AddComponent<game::LuckyItemManager>();
    for (const game::LuckyItemRecord& record : game::LuckyItemRecords::Load()) {
        // Any type other than LuckyStar takes the boost name here and the plain controller below,
        // so a new item type needs its own case in both places.
        GameObject* holder = GameObject::Create(
            record.info.type == game::LuckyItemType::LuckyStar ? "LuckyStars" : "LuckyStarBoost", root->transform());
        game::LuckyItemController* controller = nullptr;
        if (record.info.type == game::LuckyItemType::LuckyStar) {
            auto* stars = holder->AddComponent<game::LuckyStarItemController>();
            stars->percentHp1 = record.percentHp1;
            stars->percentHp2 = record.percentHp2;
            stars->probability_hp1 = record.probability_hp1;
            stars->probability_hp2 = record.probability_hp2;
            stars->probability_hp3 = record.probability_hp3;
            controller = stars;
        } else {
            controller = holder->AddComponent<game::LuckyItemController>();
        }
        // Set only after AddComponent has returned, so code that runs while the component is being
        // added cannot rely on the record's values.
        controller->itemInfo = record.info;
        manager->luckyItemsController.emplace_back(controller);
    }
    return root;
}

}  // namespace content
