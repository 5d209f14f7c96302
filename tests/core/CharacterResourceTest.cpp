// Character resources: the role choices taken from the stored ids, models found in the built-in
// resources or in a store-delivered pack (by a filter that ignores letter case), and the empty
// resource whose loads always fail.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "chart/Character.h"
#include "core/AssetDeliverySource.h"
#include "core/SelectedCharacterResource.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/packs/AssetPackDelivery.h"
#include "platform/packs/CellularDataDialog.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

// An empty component that the loads are given as their host.
class Host : public engine::ComponentOf<Host> {};

// Without a filter the resource names no pack asset, which suits the tests that need just an id.
std::shared_ptr<CharacterResource> Resource(const std::string& id, const std::string& filter = "") {
    auto r = std::make_shared<CharacterResource>();
    r->id = id;
    r->assetBundleFilePath = filter;
    return r;
}

std::shared_ptr<CharacterResourceCollection> Collection(
    std::vector<std::shared_ptr<CharacterResource>> list) {
    auto c = std::make_shared<CharacterResourceCollection>();
    c->characterResources = std::move(list);
    return c;
}

class CharacterResourceTest : public testing_support::EngineTest {
  protected:
    // "hero" is registered under the built-in path and "pico" only under the pack path, so a load
    // of "pico" has to go through the delivery. The file on disk and the registered prefab share
    // the path packs/pico/Pico_Model, and both are needed: one is the pack's content, the other
    // the object it stands for.
    void SetUp() override {
        EngineTest::SetUp();
        auto singer = [](const char* name) {
            // Captures the bare pointer, which is fine for the string literals passed below but
            // not for a temporary string.
            return [name](GameObject& root) {
                root.name = name;
                root.AddComponent<Character>();
            };
        };
        engine::Resources::RegisterPrefab("chars/hero", singer("hero"));
        engine::Resources::RegisterPrefab("packs/pico/Pico_Model", singer("pico"));
        // The store's pack "pico" holds one asset.
        std::filesystem::create_directories(dataDir / "packs" / "pico");
        std::ofstream(dataDir / "packs" / "pico" / "Pico_Model.prefab") << "pico";
        // The second flag is off here; the mobile data test turns it on to bring up the dialog.
        platform::AssetPackDelivery::SetSimulation({3, false, false});
        host = GameObject::Create("host")->AddComponent<Host>();
    }

    // Steps the load to its end, a frame per value: the values, one letter each (W, F, N).
    std::string StepAll(AssetRoutine load, Character** found = nullptr) {
        std::string seen;
        while (load.Next()) {
            const AssetStep& s = load.Current();
            seen += IsFound(s) ? 'F' : IsNotFound(s) ? 'N' : 'W';
            if (found && IsFound(s)) *found = FoundAsset<Character>(s);
            // A frame passes between two values so that the simulated delivery can move on while
            // the routine is being stepped.
            Step();
        }
        return seen;
    }

    Host* host = nullptr;
};

TEST_F(CharacterResourceTest, AFirstRunSelectsTheEmptyResourceForEveryRole) {
    // Adding the component is enough to fill the static choices; they are read below with no frame
    // in between.
    auto* selected = GameObject::Create("selected")->AddComponent<SelectedCharacterResource>();
    (void)selected;
    for (const auto& source : {SelectedCharacterResource::Boyfriend, SelectedCharacterResource::Girlfriend,
                               SelectedCharacterResource::Opponent}) {
        ASSERT_TRUE(source);
        EXPECT_TRUE(std::dynamic_pointer_cast<EmptyCharacterResource>(source->resource));
        EXPECT_EQ(StepAll(source->Load(host)), "");  // its not-found is not handed on
        int failed = 0;
        // The success callback is null here, so a failing load has to manage with the failure
        // callback alone.
        source->resource->Load(host, nullptr, [&] { ++failed; });
        EXPECT_EQ(failed, 1);
    }
    // Default gives a new object on each call, so an empty choice is recognised by its type and
    // never by comparing pointers.
    EXPECT_NE(EmptyCharacterResource::Default(), EmptyCharacterResource::Default());
    EXPECT_EQ(StepAll(EmptyCharacterResource::Default()->Load(host)), "N");
}

TEST_F(CharacterResourceTest, StoredChoicesTakeTheFirstResourceWithTheirIdAndStayForTheRun) {
    engine::PlayerPrefs::SetString("InUseCharacter", "hero");
    engine::PlayerPrefs::SetString("GF-InUseCharacter", "gf");
    auto first = Resource("hero");
    auto gf = Resource("gf");
    {
        // The collections are filled before this scope closes, and the static choices are read
        // only after it.
        engine::ConstructionScope scope;
        auto* selected = GameObject::Create("selected")->AddComponent<SelectedCharacterResource>();
        // Two resources share the id "hero" and "other" stands before them, so the pointer check
        // shows that the id decides and that the first match wins.
        selected->boyfriends = Collection({Resource("other"), first, Resource("hero")});
        selected->girlfriends = Collection({gf});
    }
    EXPECT_EQ(SelectedCharacterResource::Boyfriend->resource, first);
    EXPECT_EQ(SelectedCharacterResource::Girlfriend->resource, gf);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<EmptyCharacterResource>(SelectedCharacterResource::Opponent->resource));
    // A later copy of the component keeps what is set.
    engine::PlayerPrefs::SetString("InUseCharacter", "other");
    {
        engine::ConstructionScope scope;
        auto* again = GameObject::Create("again")->AddComponent<SelectedCharacterResource>();
        again->boyfriends = Collection({Resource("other")});
    }
    // The stored id is now "other" and the new list has it, so a fresh choice would have changed
    // the resource. The one already set wins over both.
    EXPECT_EQ(SelectedCharacterResource::Boyfriend->resource, first);
}

TEST_F(CharacterResourceTest, ABuiltInModelLoadsWithoutAskingTheStore) {
    Character* found = nullptr;
    // The resource has a filter as well, so the store could be asked; the log check below shows
    // that it was not.
    EXPECT_EQ(StepAll(SelectedCharacterSource(Resource("hero", "hero")).Load(host), &found), "F");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameObject()->name, "hero");
    EXPECT_FALSE(logs->Contains("START LOAD BUNDLE FROM GG DELIVERY"));
    Character* loaded = nullptr;
    // Followed by no Step: a built-in model reaches its callback before Load returns.
    Resource("hero")->Load(
        host, [&](Character* c) { loaded = c; }, nullptr);
    EXPECT_EQ(loaded, found);
}

TEST_F(CharacterResourceTest, AModelOnlyInAPackIsFoundByItsFilterInAnyLetterCase) {
    Character* found = nullptr;
    // The filter "pico_MODEL" has to match the asset "Pico_Model". The built-in path is tried
    // first and logs its error even though the load as a whole succeeds.
    const std::string values = StepAll(Resource("pico", "pico_MODEL")->Load(host), &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameObject()->name, "pico");
    EXPECT_EQ(values.back(), 'F');
    EXPECT_GE(values.size(), 3u);  // the download's frames were handed on as waits
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Couldn't not load object from chars/pico"));
    EXPECT_TRUE(logs->Contains("START LOAD BUNDLE FROM GG DELIVERY: pico, pico_MODEL"));
    EXPECT_TRUE(logs->Contains("Downloaded asset bundle: pico"));
    EXPECT_TRUE(logs->Contains("Pico_Model"));

    Character* loaded = nullptr;
    // Part of the asset's name is enough as a filter: "Pico" finds "Pico_Model".
    Resource("pico", "Pico")
        ->Load(
            host, [&](Character* c) { loaded = c; }, nullptr);
    // Unlike a built-in model, one from a pack needs frames to arrive, so the callback cannot have
    // run yet.
    EXPECT_FALSE(loaded);
    Step(10);
    EXPECT_EQ(loaded, found);
}

TEST_F(CharacterResourceTest, PacksThatCannotServeTheModelFail) {
    struct Case {
        std::string pack, filter;
    };
    // The first case names a pack that exists but holds no matching asset, the second a pack that
    // does not exist. Both must end in the same way.
    for (const Case& k : {Case{"pico", "nobody"}, Case{"ghost", "ghost"}}) {
        SCOPED_TRACE(k.pack);
        logs->Clear();
        int failed = 0;
        AssetDeliverySource source(k.filter, k.pack);
        // Failure is reported twice over: by the callback, exactly once, and by the last value of
        // the routine.
        EXPECT_EQ(StepAll(source.Load<Character>(nullptr, [&] { ++failed; })).back(), 'N');
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(
            logs->Contains(engine::LogLevel::Error, "Couldn't load pack " + k.pack + " : " + k.filter));
    }
    // No pack name: no request at all.
    AssetDeliverySource unnamed("hero", "");
    // The missing W shows that it fails without waiting for a download.
    EXPECT_EQ(StepAll(unnamed.Load<Character>()), "N");
    // A model nowhere: the source hands on the waits, never the final not-found.
    const std::string values = StepAll(SelectedCharacterSource(Resource("ghost")).Load(host));
    EXPECT_FALSE(values.empty());
    // No position holds anything but W, so neither F nor N was handed on.
    EXPECT_EQ(values.find_first_not_of('W'), std::string::npos);
    EXPECT_TRUE(logs->Contains("LOAD OBJECT FAILED"));
}

TEST_F(CharacterResourceTest, TheMobileDataPromptDecidesWhetherTheDownloadGoesOn) {
    platform::AssetPackDelivery::SetSimulation({3, true, false});
    // Refusal goes first, before an allowed run has fetched the pack. Both passes use the same
    // pack and filter, so only the answer can make the difference.
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        AssetDeliverySource source("pico", "pico");
        AssetRoutine load = source.Load<Character>();
        std::string seen;
        // The frame limit keeps a load that waits forever for its answer from hanging the test.
        for (int frame = 0; frame < 40 && load.Next(); ++frame) {
            seen += IsFound(load.Current()) ? 'F' : IsNotFound(load.Current()) ? 'N' : 'W';
            if (platform::CellularDataDialog* dialog = platform::AssetPackDelivery::CurrentDialog())
                dialog->Answer(allow);
            Step();
        }
        EXPECT_EQ(seen.back(), allow ? 'F' : 'N');
    }
    // Makes sure that the answers above went to a real prompt.
    EXPECT_GE(platform::AssetPackDelivery::DialogsShown(), 1);
}

}  // namespace
}  // namespace game
