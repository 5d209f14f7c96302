#pragma once
// The story progress strip, as mode select's story panel and the week clear panel show it: a
// masked row of week badges that scrolls sideways over a progress bar, with its badge template
// (hidden) beside it under the same parent.

#include "engine/Math.h"

namespace engine {
class Transform;
}
namespace game {
class WeekProgressionUI;
}

namespace content {

// The strip `width` wide and 150 high, its middle at `position` from the parent's bottom middle.
game::WeekProgressionUI* BuildWeekStrip(engine::Transform* parent, engine::Vector2 position, float width);

}  // namespace content
