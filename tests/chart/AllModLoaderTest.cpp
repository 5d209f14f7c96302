// The medley stage switcher: the preload window, a switch only strictly past an entry's time, the
// match's stage repointed at the new stage's characters, and a switch to a missing stage that
// keeps the live one.

#include <gtest/gtest.h>

#include <string>

#include "chart/AllModLoader.h"
#include "engine/ui/Text.h"
#include "menus/AlphaLoading.h"
#include "tests/chart/StageFixtures.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using testing_support::StageScene;

// A song clock whose music time the test sets.
class SetClock : public engine::ComponentOf<SetClock, MusicController> {
  public:
    // Stands still until a test writes it, so stepping frames alone does not bring the next stage
    // closer.
    float now = 0.0f;
    float GetCurrentTimePlay() const override { return now; }
};

// Drives the stage switcher by hand: Medley fills its list, the test sets the clock and steps
// frames, and the character names show which stage the match points at.
class AllModLoaderTest : public testing_support::EngineTest {
  protected:
    // The base set-up comes first because the prefabs and objects below need a running engine.
    void SetUp() override {
        EngineTest::SetUp();
        // Eight stages are more than the default pool of five, so some remain unloaded. An id
        // outside m0 to m7, such as "missing", has no prefab.
        for (int i = 0; i < 8; ++i) {
            const std::string id = "m" + std::to_string(i);
            // Captures the id by value, as the builder runs when a stage is loaded, long after
            // this loop variable is gone.
            engine::Resources::RegisterPrefab("maps/" + id, [id](GameObject& root) {
                auto* stage = root.AddComponent<MapData>();
                auto* singer = GameObject::Create(id + "-bf", root.transform())->AddComponent<Character>();
                stage->myPlayer = singer;
                stage->opPlayer = GameObject::Create(id + "-op", root.transform())->AddComponent<Character>();
            });
        }
        scene = StageScene::Make();
        clock = GameObject::Create("clock")->AddComponent<SetClock>();
        scene.match->musicController = clock;
        scene.match->background = GameObject::Create("background");
    }

    // Entries lie ten seconds apart: m0 at 0, m1 at 10, m2 at 20.
    AllModLoader* Medley(std::vector<std::string> ids, int poolSize = 5) {
        engine::ConstructionScope scope;
        auto* loader = scene.stage->gameObject()->AddComponent<AllModLoader>();
        for (size_t i = 0; i < ids.size(); ++i) loader->listMapId.push_back({10.0f * i, ids[i], {}});
        loader->mapPoolSize = poolSize;
        scene.stage->allModLoader = loader;
        return loader;
    }
    static std::vector<std::string> Ids(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back("m" + std::to_string(i));
        return out;
    }
    static int Loaded(const AllModLoader& loader) {
        int n = 0;
        for (const TimingMap& entry : loader.listMapId) n += entry.map ? 1 : 0;
        return n;
    }
    // Preloading spreads over frames, so it is given up to 30 of them before the test fails.
    void WaitForPreload(AllModLoader* loader) {
        for (int i = 0; i < 30 && !loader->isLoadMapDone; ++i) Step();
        ASSERT_TRUE(loader->isLoadMapDone);
    }

    StageScene scene;
    SetClock* clock = nullptr;
};

TEST_F(AllModLoaderTest, KeepsThePoolSizeOfStagesLoadedFromTheLiveOne) {
    AllModLoader* loader = Medley(Ids(8));
    Step();
    // The overlay tells which stage is loading.
    ASSERT_TRUE(AlphaLoading::instance && AlphaLoading::instance->loadingText);
    EXPECT_EQ(AlphaLoading::instance->loadingText->text, "Loading map m0 - progress 0");
    WaitForPreload(loader);
    // The live stage counts towards the pool: entries 0 to 4 are loaded and 5 is not.
    EXPECT_EQ(Loaded(*loader), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(loader->listMapId[i].map);
        // Preloaded stages wait switched off until their turn.
        EXPECT_FALSE(loader->listMapId[i].map->activeSelf());
    }
    EXPECT_FALSE(loader->listMapId[5].map);
    loader->SetCurrentMap();
    EXPECT_TRUE(logs->Contains("All mod load map m0"));
    EXPECT_EQ(scene.stage->myPlayer->gameObject()->name, "m0-bf");
    EXPECT_EQ(loader->listMapId[0].map->transform()->parent(), scene.match->background->transform());

    clock->now = 10.0f;  // exactly the next entry's time: not yet
    Step(3);
    EXPECT_EQ(loader->currentMapIndex, 0);
    clock->now = 10.01f;
    Step();
    // One frame starts the switch but does not finish it; it needs the further frames stepped
    // next.
    EXPECT_TRUE(loader->isSwitching);
    StepSeconds(0.2);
    EXPECT_FALSE(loader->isSwitching);
    EXPECT_EQ(loader->currentMapIndex, 1);
    EXPECT_EQ(scene.stage->myPlayer->gameObject()->name, "m1-bf");
    EXPECT_FALSE(loader->listMapId[0].map);  // the old stage is gone
    WaitForPreload(loader);
    // With entry 1 live the window of five moves on to entries 1 to 5, so m5 is in and m6 is still
    // out.
    EXPECT_TRUE(loader->listMapId[5].map);
    EXPECT_FALSE(loader->listMapId[6].map);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(AllModLoaderTest, AMissingNextStageLeavesTheLiveOneInPlace) {
    AllModLoader* loader = Medley({"m0", "m1", "missing", "m3"});
    WaitForPreload(loader);
    loader->SetCurrentMap();
    clock->now = 10.5f;
    StepSeconds(0.3);
    ASSERT_EQ(loader->currentMapIndex, 1);
    // Kept to compare identity later: the same object must remain the player, not an equal one
    // from a reloaded stage.
    Character* live = scene.stage->myPlayer.get();
    ASSERT_TRUE(live);

    clock->now = 20.5f;
    StepSeconds(0.3);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "All mod load map missing has no stage"));
    // The index moves on although no stage came, so the next switch waits for m3's time.
    EXPECT_EQ(loader->currentMapIndex, 2);
    EXPECT_EQ(scene.stage->myPlayer.get(), live);  // still alive and still the player
    EXPECT_TRUE(live->gameObject()->activeInHierarchy());

    clock->now = 30.5f;
    StepSeconds(0.3);
    EXPECT_EQ(loader->currentMapIndex, 3);
    EXPECT_EQ(scene.stage->myPlayer->gameObject()->name, "m3-bf");
    // The m1 stage had stayed through the missing entry and goes only now that m3 replaces it.
    EXPECT_FALSE(loader->listMapId[1].map);
}

TEST_F(AllModLoaderTest, StagesOutsideThePoolAreLoadedWhenTheirTimeComes) {
    // A pool of one is used up by the live stage, so m1 is not loaded ahead and has to be loaded
    // as part of the switch.
    AllModLoader* loader = Medley(Ids(3), 1);
    WaitForPreload(loader);
    EXPECT_EQ(Loaded(*loader), 1);
    loader->SetCurrentMap();
    clock->now = 11.0f;
    StepSeconds(0.3);
    EXPECT_EQ(loader->currentMapIndex, 1);
    EXPECT_EQ(scene.stage->myPlayer->gameObject()->name, "m1-bf");
}

}  // namespace
}  // namespace game
