#include "engine/render/DrawList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// Strings with storage of their own, handed from one frame's commands to the next's.
std::vector<std::string>& Pool() {
    static auto* pool = new std::vector<std::string>();
    return *pool;
}
constexpr size_t kMaxPooled = 16384;

void Take(std::string& into) {
    std::vector<std::string>& pool = Pool();
    if (pool.empty()) return;
    into = std::move(pool.back());
    pool.pop_back();
    into.clear();
}

}  // namespace

DrawCommand MakeDrawCommand() {
    DrawCommand cmd;
    Take(cmd.objectName);
    Take(cmd.text);
    return cmd;
}

void RecycleDrawList(DrawList& list) {
    std::vector<std::string>& pool = Pool();
    const size_t inPlace = std::string().capacity();  // short strings keep no storage of their own
    for (DrawCommand& cmd : list)
        for (std::string* s : {&cmd.objectName, &cmd.text})
            if (s->capacity() > inPlace && pool.size() < kMaxPooled) pool.push_back(std::move(*s));
    list.clear();
}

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
