// The asset source chain: sources tried in order, in both forms; the built-in resources first.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AssetSourceChain.h"
#include "core/ResourcesAssetSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// Has no behaviour of its own. The chains are created with it, and destroying its object is how a
// test cuts a load short.
class Host : public engine::ComponentOf<Host> {};

// A source that waits some frames and then finds a prefab's renderer, or fails.
class ScriptedSource : public AssetSource {
  public:
    ScriptedSource(int waits, std::string prefab) : waits_(waits), prefab_(std::move(prefab)) {}
    // Counts requests, not steps, so 0 proves that the chain never turned to this source.
    int asked = 0;

    // The count rises here, outside the coroutine, so a request shows even if its routine is never
    // stepped.
    AssetRoutine LoadComponent(Picker pick, FoundCallback onSuccess, FailedCallback onFailed) override {
        ++asked;
        return Run(waits_, prefab_, std::move(pick), std::move(onSuccess), std::move(onFailed));
    }

  private:
    // Static and with by-value parameters, so the coroutine frame owns copies of all it needs and
    // does not depend on the source object staying alive between steps.
    static AssetRoutine Run(int waits, std::string prefab, Picker pick, FoundCallback onSuccess,
                            FailedCallback onFailed) {
        for (int i = 0; i < waits; ++i) co_yield AssetWait{};
        // An empty prefab name scripts a failure: the waits still pass first, then the load ends
        // as not found.
        GameObject* t = prefab.empty() ? nullptr : engine::Resources::LoadPrefab(prefab);
        if (!t) {
            if (onFailed) onFailed();
            co_yield AssetNotFound{};
            co_return;
        }
        engine::Component* c = pick(*t);
        if (onSuccess) onSuccess(c);
        co_yield AssetFound{c};
    }
    int waits_;
    std::string prefab_;
};

class AssetSourceChainTest : public testing_support::EngineTest {
  protected:
    // Two templates carry a renderer and "chars/plain" has none, which lets a test tell a missing
    // path from a missing component.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::RegisterPrefab("chars/hero",
                                          [](GameObject& root) { root.AddComponent<SpriteRenderer>(); });
        engine::Resources::RegisterPrefab("packs/hero",
                                          [](GameObject& root) { root.AddComponent<SpriteRenderer>(); });
        engine::Resources::RegisterPrefab("chars/plain", [](GameObject&) {});
        host = GameObject::Create("host")->AddComponent<Host>();
    }

    // Counters instead of flags, so a callback that fires twice fails a check for 1.
    struct Outcome {
        int found = 0;
        int failed = 0;
        SpriteRenderer* asset = nullptr;
    };
    // The callbacks keep a reference to out, so it must outlive every Step that can still finish
    // the load.
    void LoadWithCallbacks(const std::shared_ptr<AssetSourceChain>& chain, Outcome& out) {
        chain->Load<SpriteRenderer>(
            [&out](SpriteRenderer* r) {
                ++out.found;
                out.asset = r;
            },
            [&out] { ++out.failed; });
    }
    // Steps the routine form to its end: the values it yields, one letter each (W, F, N).
    static std::string StepAll(AssetRoutine load, SpriteRenderer** found = nullptr) {
        // Drains the routine in one go without running engine frames. A source with two waits that
        // then finds its prefab gives "WWF".
        std::string seen;
        while (load.Next()) {
            const AssetStep& s = load.Current();
            seen += IsFound(s) ? 'F' : IsNotFound(s) ? 'N' : 'W';
            if (found && IsFound(s)) *found = FoundAsset<SpriteRenderer>(s);
        }
        return seen;
    }

    Host* host = nullptr;
};

TEST_F(AssetSourceChainTest, AnEmptyChainFailsAtOnceInBothForms) {
    auto chain = AssetSourceChain::Create(host);
    // No Step follows the load, so the failure has to arrive inside the call itself.
    Outcome out;
    LoadWithCallbacks(chain, out);
    EXPECT_EQ(out.failed, 1);
    EXPECT_TRUE(logs->Contains("START LOAD OBJECT: 0"));
    EXPECT_EQ(StepAll(chain->Load<SpriteRenderer>()), "N");
    EXPECT_TRUE(logs->Contains("LOAD OBJECT FAILED"));
}

TEST_F(AssetSourceChainTest, ABuiltInModelNeverAsksThePackSource) {
    // Zero waits: this source would answer at once if asked, so only its place behind the built-in
    // one keeps it idle.
    auto pack = std::make_shared<ScriptedSource>(0, "packs/hero");
    auto chain = AssetSourceChain::Create(host)
                     ->AddSource(std::make_shared<ResourcesAssetSource>("chars/hero"))
                     ->AddSource(pack);
    Outcome out;
    LoadWithCallbacks(chain, out);
    EXPECT_EQ(out.found, 1);
    // The result is the component on the registered template itself, not on a new instance.
    EXPECT_EQ(out.asset, engine::Resources::LoadPrefab("chars/hero")->GetComponent<SpriteRenderer>());
    EXPECT_TRUE(logs->Contains("START LOAD OBJECT FROM RESOUCE: chars/hero"));

    SpriteRenderer* found = nullptr;
    EXPECT_EQ(StepAll(chain->Load<SpriteRenderer>(), &found), "F");
    EXPECT_EQ(found, out.asset);
    // Gives a late request to the pack source time to show before the count is read.
    Step(3);
    EXPECT_EQ(pack->asked, 0);
    EXPECT_EQ(out.failed, 0);
}

TEST_F(AssetSourceChainTest, AMissingModelFallsThroughToTheNextSource) {
    auto pack = std::make_shared<ScriptedSource>(2, "packs/hero");
    // A template without the wanted component counts as missing too.
    for (const char* path : {"chars/none", "chars/plain"}) {
        // Each pass must log its own error; a line left from the first path must not satisfy the
        // second.
        logs->Clear();
        auto chain = AssetSourceChain::Create(host)
                         ->AddSource(std::make_shared<ResourcesAssetSource>(path))
                         ->AddSource(pack);
        Outcome out;
        LoadWithCallbacks(chain, out);
        EXPECT_TRUE(
            logs->Contains(engine::LogLevel::Error, std::string("Couldn't not load object from ") + path));
        // The pack source waits two frames, so right after the call neither callback has run; the
        // three steps below are enough for it to finish.
        EXPECT_EQ(out.found, 0);
        Step(3);
        EXPECT_EQ(out.found, 1) << path;
        EXPECT_EQ(out.failed, 0);
        EXPECT_EQ(out.asset, engine::Resources::LoadPrefab("packs/hero")->GetComponent<SpriteRenderer>());

        // The routine form hands the pack's waits on and skips the first source's not-found.
        EXPECT_EQ(StepAll(chain->Load<SpriteRenderer>()), "WWF") << path;
    }
}

TEST_F(AssetSourceChainTest, FailureComesOnlyAfterTheLastSource) {
    auto first = std::make_shared<ScriptedSource>(1, "");
    auto second = std::make_shared<ScriptedSource>(1, "");
    auto chain = AssetSourceChain::Create(host)->AddSource(first)->AddSource(second);
    Outcome out;
    LoadWithCallbacks(chain, out);
    // One frame uses up the first source's single wait. Its failure stays inside the chain and the
    // second source is asked within that same step.
    Step();
    EXPECT_EQ(out.failed, 0);
    EXPECT_EQ(second->asked, 1);
    Step(2);
    EXPECT_EQ(out.failed, 1);
    EXPECT_EQ(out.found, 0);
    // One wait from each source, then a single N for the whole chain; the first source's own
    // not-found is left out.
    EXPECT_EQ(StepAll(chain->Load<SpriteRenderer>()), "WWN");
}

TEST_F(AssetSourceChainTest, ADestroyedHostEndsTheLoadWithoutCallbacks) {
    auto chain = AssetSourceChain::Create(host)->AddSource(std::make_shared<ScriptedSource>(3, "packs/hero"));
    Outcome out;
    LoadWithCallbacks(chain, out);
    // Destroyed before any frame has passed, while the source still has three waits to go. The
    // five steps would otherwise be enough for it to succeed.
    engine::Destroy(host->gameObject());
    Step(5);
    EXPECT_EQ(out.found + out.failed, 0);
}

}  // namespace
}  // namespace game
