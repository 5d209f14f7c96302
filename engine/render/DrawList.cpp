#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void SetCorners(DrawCommand& cmd, const Vector2 corners[4]) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (int i = 0; i < 4; ++i) {
        cmd.corners[i] = corners[i];
        x0 = std::min(x0, corners[i].x);
        x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y);
        y1 = std::max(y1, corners[i].y);
    }
    cmd.screenRect = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
