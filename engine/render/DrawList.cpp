#include "engine/render/DrawList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// Strings with storage of their own, handed from one frame's commands to the next's: names and
// label texts apart, so a long label text never lands in a name's short buffer.
struct StringPools {
    std::vector<std::string> names, texts;
};
StringPools& Pools() {
    static auto* pools = new StringPools();
    return *pools;
}
constexpr size_t kMaxPooled = 16384;
// Every pooled string has at least this room, so whichever command takes it, its name or its
// label's text (a score line, a title with colour tags) fits without a new buffer.
constexpr size_t kNameRoom = 64;
constexpr size_t kTextRoom = 128;

// From the back: the pools are refilled in reverse, so a frame's commands take their strings in
// the order the last frame's gave them, and a label tends to get its own buffer back.
void Take(std::string& into, std::vector<std::string>& pool) {
    if (pool.empty()) return;
    into = std::move(pool.back());
    pool.pop_back();
    into.clear();
}

void Give(std::string& s, std::vector<std::string>& pool, size_t room) {
    const size_t inPlace = std::string().capacity();  // short strings keep no storage of their own
    if (s.capacity() <= inPlace || pool.size() >= kMaxPooled) return;
    if (s.capacity() < room) s.reserve(room);
    pool.push_back(std::move(s));
}

// New strings go under the kept ones, to be taken last.
void TopUp(std::vector<std::string>& pool, size_t count, size_t room) {
    count = std::min(count, kMaxPooled);
    if (pool.size() >= count) return;
    pool.reserve(count);
    const size_t kept = pool.size();
    while (pool.size() < count) pool.emplace_back().reserve(room);
    std::rotate(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(kept), pool.end());
}

}  // namespace

DrawCommand MakeDrawCommand() {
    DrawCommand cmd;
    Take(cmd.objectName, Pools().names);
    Take(cmd.text, Pools().texts);
    return cmd;
}

void RecycleDrawList(DrawList& list, size_t commands, size_t labels) {
    StringPools& pools = Pools();
    pools.names.reserve(std::min(kMaxPooled, pools.names.size() + list.size()));
    pools.texts.reserve(std::min(kMaxPooled, pools.texts.size() + list.size()));
    for (auto cmd = list.rbegin(); cmd != list.rend(); ++cmd) {
        Give(cmd->objectName, pools.names, kNameRoom);
        Give(cmd->text, pools.texts, kTextRoom);
    }
    list.clear();
    TopUp(pools.names, commands, kNameRoom);
    TopUp(pools.texts, labels, kTextRoom);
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
