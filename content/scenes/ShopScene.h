#pragma once
// "Shop": the character and map shop, a page per slot (player, opponent, companion, map) opened
// by the tabs along its top. Also the demo characters the pages sell, which the game scene reads
// to dress a song with what is in use.

#include <memory>

namespace game {
class CharacterResourceCollection;
class SelectedCharacterResource;
}  // namespace game

namespace content {

struct ShopScene {
    static constexpr const char* kSceneName = "Shop";
    // Page object names: the three character pages carry the names the game reads their role by.
    static constexpr const char* kMapPageName = "ListIconMap";
    // The characters each page sells (built-in models under "chars/").
    static std::shared_ptr<game::CharacterResourceCollection> Players();
    static std::shared_ptr<game::CharacterResourceCollection> Companions();
    static std::shared_ptr<game::CharacterResourceCollection> Opponents();
    // Fills the component's three lists.
    static void FillSelectedCharacters(game::SelectedCharacterResource& selected);
};

void RegisterShopScene();

}  // namespace content
