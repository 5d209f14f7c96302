#pragma once
// The row of boost buttons the menus place before a song: health, slower and faster notes,
// ghost tapping and the lucky star, each bought with a rewarded advert.

#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace game {
class BoostItemUI;
}

namespace content {

struct BoostPrefabs {
    static constexpr float kButtonSize = 96.0f;
    static constexpr float kSpacing = 128.0f;  // between button centres
    // The button of each kind is named after it: "Boost" + BoostItem::Name.
    static constexpr const char* kButtonPrefix = "Boost";
};

// The row under `parent`, its centre at `position` from `anchor`.
game::BoostItemUI* BuildBoostBar(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position);

}  // namespace content
