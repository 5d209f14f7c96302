#pragma once
// The lucky items of the game scenes: the lucky star and the lucky-star boost item as prefabs,
// and the scene's lucky-item service with one controller per record of "LuckyItems".

namespace engine {
class GameObject;
}

namespace content {

struct LuckyItemPrefabs {
    static constexpr const char* kLuckyStar = "lucky/LuckyStar";
    static constexpr const char* kLuckyStarBoost = "lucky/LuckyStarBoost";
    static constexpr int kSortingOrder = 60;  // over the notes and their splashes
};

void RegisterLuckyItemPrefabs();
// The scene's LuckyItemManager and its controllers, from the records the run has.
engine::GameObject* PlaceLuckyItems();

}  // namespace content
