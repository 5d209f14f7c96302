// A shooting song played by the dragging perfect player: one finger down for the whole song,
// the sight dragged onto each note's lane as it arrives. The song is won, nothing is pressed as a
// wrong lane, the gun stands at the bottom with its sight on the tap line, and the match loads the
// gun the player chose (the default one when the stored id is not in the gun list).

#include <gtest/gtest.h>

#include <string>

#include "core/DataTransaction.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/ShottingGameController.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/PerfectScript.h"
#include "tests/support/SightDragScript.h"

namespace {

using game::GameState;
using game::GunController;

class ShootingRunTest : public testing_support::MatchTest {
protected:
    game::GameController* OpenShooting(const std::string& gunId) {
        game::PlayerStatsStore::selectedGunId() = gunId;
        game::LevelController* level = nullptr;
        {
            engine::ConstructionScope scope;
            level = engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
            level->songData = engine::Resources::Load<game::SongData>("SongData");
        }
        level->gameDifficultMode = game::Difficulty::normal;
        level->StartGame(game::GameMode::FreePlayShottingGame, "demo-sunrise", false);
        engine::SceneManager::LoadScene("ShottingGame");
        Step(2);
        return match();
    }
};

TEST_F(ShootingRunTest, TheDraggingPerfectPlayerWinsWithoutAWrongPress) {
    ASSERT_TRUE(OpenShooting("gun-2"));
    ASSERT_TRUE(StepToPlaying());
    engine::Ref<game::GameController> m = match();
    ASSERT_TRUE(dynamic_cast<game::ShottingGameController*>(m.get()));
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::FreePlayShottingGame);

    GunController* gun = GunController::ins.get();
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->gunID, "gun-2");
    EXPECT_TRUE(gun->gameObject()->activeInHierarchy());
    ASSERT_TRUE(m->tTapArea);
    // The line drops in when the intro ends.
    Step(60);
    EXPECT_NEAR(gun->gunSightTrans->position().y, m->tTapArea->position().y, 1e-4f) << "the sight sits on its line";

    const auto perfect = testing_support::PerfectScript::FromMatch(*m);
    const auto drag = testing_support::SightDragScript::FromPerfect(perfect);
    const int notes = static_cast<int>(perfect.notes().size());
    ASSERT_GE(drag.aimedNotes(), 10);
    engine::Input::AddSource(drag.Feed(m));

    ASSERT_TRUE(StepUntil([&] { return !m || m->gameState != GameState::PLAYING; }, 60 * 90));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->gameState, GameState::PRE_GAME_OVER) << "the song reached its end";
    const int hits = m->perfectCount + m->goodCount + m->coolCount + m->badCount;
    EXPECT_GE(hits, drag.aimedNotes());
    EXPECT_LE(m->missCount, notes - drag.aimedNotes());
    EXPECT_EQ(m->matchRecorder().PressedLaneCount(), 0) << "no press ever counted as a tap on a lane";

    ASSERT_TRUE(StepUntil([] { return game::DataTransaction::instance.get() &&
                                      engine::SceneManager::GetActiveScene().name == "GameResult"; },
                          60 * 30));
    EXPECT_EQ(game::DataTransaction::instance->gameResult, game::GameResultKind::WIN);
}

TEST_F(ShootingRunTest, AStoredGunIdTheListDoesNotHaveLoadsTheDefaultGun) {
    ASSERT_TRUE(OpenShooting("gun-99"));
    ASSERT_TRUE(StepToPlaying());
    ASSERT_TRUE(GunController::ins);
    EXPECT_EQ(GunController::ins->gunID, "gun-1");
}

}  // namespace
