// The object arena: objects and components made together lie side by side, each from the start of
// a cache line; a freed block serves the next object of its size, and no two live blocks overlap,
// whatever mix of sizes comes and goes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectArena.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A component whose payload carries its own mark, so an overlap with another block shows.
template <size_t Bytes>
class Payload : public ComponentOf<Payload<Bytes>> {
public:
    void Mark(uint8_t seed) { std::memset(bytes, seed, sizeof bytes); }
    bool Marked(uint8_t seed) const {
        for (uint8_t b : bytes)
            if (b != seed) return false;
        return true;
    }
    uint8_t bytes[Bytes] = {};
};

using Small = Payload<40>;
using Middle = Payload<1200>;
using Large = Payload<6000>;  // beyond the arena's largest block: from the general heap

class ObjectArenaTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const long before = ObjectArena::BlocksHandedOut();
        Destroy(GameObject::Create("probe"));
        Step();
        if (ObjectArena::BlocksHandedOut() == before) GTEST_SKIP() << "objects come from the general heap in this build";
    }
};

TEST_F(ObjectArenaTest, ComponentsAddedTogetherLieSideBySide) {
    using First = Payload<1333>;  // sizes no other test uses, so no freed block of theirs waits
    using Second = Payload<1555>;
    GameObject* go = GameObject::Create("note");
    auto* first = go->AddComponent<First>();
    auto* second = go->AddComponent<Second>();
    const auto at = reinterpret_cast<uintptr_t>(first);
    const auto gap = reinterpret_cast<uintptr_t>(second) - at;
    EXPECT_GE(gap, sizeof(First));
    EXPECT_LT(gap, sizeof(First) + 64);
    EXPECT_EQ(at % 64, 0u) << "a block starts a cache line, so its first fields share one";
}

TEST_F(ObjectArenaTest, FreedBlocksServeLaterObjectsWithoutOverlap) {
    struct Live {
        Ref<GameObject> go;
        uint8_t seed;
    };
    std::vector<Live> live;
    uint8_t seed = 1;
    auto make = [&] {
        GameObject* go = GameObject::Create("mixed");
        go->AddComponent<Small>()->Mark(seed);
        go->AddComponent<Middle>()->Mark(static_cast<uint8_t>(seed + 1));
        if (seed % 3 == 0) go->AddComponent<Large>()->Mark(static_cast<uint8_t>(seed + 2));
        live.push_back({go, seed});
        seed = static_cast<uint8_t>(seed % 250 + 1);
    };
    // More than one chunk's worth, then every other one gone and as many made again.
    for (int i = 0; i < 3000; ++i) make();
    std::set<const void*> freed;
    for (size_t i = 0; i < live.size(); i += 2) {
        freed.insert(live[i].go->GetComponent<Middle>());
        DestroyImmediate(live[i].go.get());
    }
    std::erase_if(live, [](const Live& l) { return !l.go; });
    const size_t kept = live.size();
    for (int i = 0; i < 1500; ++i) make();

    size_t reused = 0;
    for (size_t i = kept; i < live.size(); ++i) reused += freed.count(live[i].go->GetComponent<Middle>());
    EXPECT_EQ(reused, 1500u);
    for (const Live& l : live) {
        SCOPED_TRACE(l.go->name + " marked " + std::to_string(l.seed));
        EXPECT_TRUE(l.go->GetComponent<Small>()->Marked(l.seed));
        EXPECT_TRUE(l.go->GetComponent<Middle>()->Marked(static_cast<uint8_t>(l.seed + 1)));
        if (l.seed % 3 == 0) {
            EXPECT_TRUE(l.go->GetComponent<Large>()->Marked(static_cast<uint8_t>(l.seed + 2)));
        }
    }
}

}  // namespace
