#pragma once
// A match without a song on a small stage, for the stage direction's tests: a stage root that the
// camera moves shift, and under it a stage with a player on the right (x 2), an opponent on the
// left (x -2) and a girlfriend in the middle, reachable from the scene's holder.

#include "chart/Character.h"
#include "chart/MapData.h"
#include "core/GameStatic.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/chart/StageFixtures.h"
#include "tests/support/MatchFixture.h"

namespace testing_support {

struct DirectionStage {
    BareMatch bare;
    game::GameController* match = nullptr;
    engine::GameObject* root = nullptr;
    game::MapData* stage = nullptr;
    game::Character* bf = nullptr;
    game::Character* op = nullptr;
    game::Character* gf = nullptr;

    static DirectionStage Make() {
        DirectionStage s;
        s.bare = BareMatch::Make([](engine::GameObject& go) -> game::GameController* {
            auto* m = go.AddComponent<game::GameController>();
            go.AddComponent<game::GameStatic>()->gameController = m;
            return m;
        });
        s.match = s.bare.match;
        s.root = engine::GameObject::Create("Background");
        s.match->background = s.root;
        s.stage = engine::GameObject::Create("stage", s.root->transform())->AddComponent<game::MapData>();
        s.bf = MakeSinger("bf", {2, 0, 0}, s.stage->transform());
        s.op = MakeSinger("op", {-2, 0, 0}, s.stage->transform());
        s.gf = MakeSinger("gf", {0, 0, 0}, s.stage->transform());
        s.stage->myPlayer = s.bf;
        s.stage->opPlayer = s.op;
        s.stage->girlFriendPlayer = s.gf;
        s.match->mapData = s.stage;
        s.match->mapBaseScale = s.match->mapZoom = 1.0f;
        s.match->cameraBaseSize = s.match->mainCamera->orthographicSize;
        return s;
    }

    float RootX() const { return root->transform()->position().x; }
};

// A test on a fresh DirectionStage, one frame in.
class DirectionStageTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        s = DirectionStage::Make();
        m = s.match;
        Step();
    }

    DirectionStage s;
    game::GameController* m = nullptr;
};

}  // namespace testing_support
