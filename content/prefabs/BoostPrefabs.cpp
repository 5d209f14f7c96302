/*
 * Builds a horizontal row of picture buttons, one per entry in the kind table, and returns the
 * component that sits on the row itself. BuildBoostBar works out the x offsets and hands each kind
 * to BuildButton, which creates the button, attaches a BoostItem and fills the fields that item
 * works through. The table's length sets both the row's width and its centring.
 */
#include "content/prefabs/BoostPrefabs.h"

#include <string>

#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ButtonSounds.h"
#include "progression/BoostItem.h"

namespace content {
namespace {

namespace ui = platform::ui;
using engine::Vector2;

// The order here is the order on screen, from left to right. A further kind needs an entry here
// and a case in Art.
constexpr game::BoostType kKinds[] = {game::BoostType::Health, game::BoostType::SpeedDown, game::BoostType::SpeedUp,
                                      game::BoostType::GhostTap, game::BoostType::LuckyStar};

const char* Art(game::BoostType type) {
    switch (type) {
        case game::BoostType::Health: return "boost/health";
        case game::BoostType::SpeedDown: return "boost/speed_down";
        case game::BoostType::SpeedUp: return "boost/speed_up";
        case game::BoostType::GhostTap: return "boost/ghost_tap";
        // Shares the return after the switch, so a kind without a case of its own would show this
        // picture too.
        case game::BoostType::LuckyStar: break;
    }
    return "boost/lucky_star";
}

// An advert-priced button: the kind's icon, its factor under it, a tick while it is taken.
void BuildButton(engine::Transform* row, game::BoostType type, float x) {
    const float size = BoostPrefabs::kButtonSize;
    engine::Button* button = parts::PictureButton(std::string(BoostPrefabs::kButtonPrefix) + game::BoostItem::Name(type),
                                                  row, Art(type), {0.5f, 0.5f}, {x, 0}, {size, size});
    button->gameObject()->AddComponent<game::ButtonSound>();
    auto* rect = button->gameObject()->transformAs<engine::RectTransform>();
    auto* item = button->gameObject()->AddComponent<game::BoostItem>();
    item->boostType = type;
    item->txtInfo = parts::Label("Info", rect, "", 24, {0.5f, 0}, {0, -6}, {110, 32}, look::kGold);
    item->txtInfo->fontStyle = engine::FontStyle::Bold;
    parts::Picture("Advert", rect, "icon_advert", {1, 1}, {-6, -6}, {40, 40});
    engine::Image* tick = parts::Picture("InUse", rect, "star_filled", {0, 1}, {10, -10}, {44, 44});
    tick->gameObject()->SetActive(false);
    item->gInUse = tick->gameObject();
}

}  // namespace

game::BoostItemUI* BuildBoostBar(engine::Transform* parent, Vector2 anchor, Vector2 position) {
    const float width = BoostPrefabs::kSpacing * static_cast<float>(std::size(kKinds));
    engine::RectTransform* row = ui::Rect("Boosts", parent, anchor, position, {width, BoostPrefabs::kButtonSize});
    // Centres the row about x = 0. With five kinds, 128 apart, the first centre is -128 * 4 * 0.5
    // = -256 and the last is 256; buttons 96 wide leave gaps of 32.
    float x = -BoostPrefabs::kSpacing * (static_cast<float>(std::size(kKinds)) - 1.0f) * 0.5f;
    for (game::BoostType type : kKinds) {
        BuildButton(row, type, x);
        x += BoostPrefabs::kSpacing;
    }
    return row->gameObject()->AddComponent<game::BoostItemUI>();
}

}  // namespace content
