// The game's debug commands as the console runs them: the no-death switch follows the sign of its
// number, a swap outside a match only turns the flag the next match reads, the unlock commands
// write the stores, and the test objects of the list are hidden when it starts.

#include <gtest/gtest.h>

#include "core/DebugList.h"
#include "core/LevelController.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "match/GameController.h"
#include "platform/DebugConsole.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {

using platform::DebugConsole;

class DebugListTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        game::GameController::notDie = false;
        DebugConsole::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(DebugListTest, CommandsReachTheMatchSwitchTheSwapFlagAndTheStores) {
    game::LevelController* level = testing_support::MakeLevelController(testing_support::MakeCatalogue({{"a", 0}, {"b", 1}}));
    engine::GameObject* testObject = engine::GameObject::Create("TestOnly");
    auto* list = engine::GameObject::Create("DebugList")->AddComponent<game::DebugList>();
    list->listTestGameObject.emplace_back(testObject);
    Step();
    EXPECT_FALSE(testObject->activeSelf());
    ASSERT_EQ(DebugConsole::commands().size(), 5u) << "a development build has the unlock commands";
    const char* names[] = {"kc", "uw", "un", "sc", "uac"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(DebugConsole::commands()[i].name, names[i]);

    EXPECT_TRUE(DebugConsole::Execute("kc 0"));
    EXPECT_TRUE(game::GameController::notDie);
    EXPECT_TRUE(DebugConsole::Execute("kc -1"));
    EXPECT_FALSE(game::GameController::notDie);

    const bool swapped = level->isSwapCharacter;
    EXPECT_TRUE(DebugConsole::Execute("sc"));
    EXPECT_NE(level->isSwapCharacter, swapped);

    EXPECT_TRUE(DebugConsole::Execute("uw 3"));
    EXPECT_TRUE(DebugConsole::Execute("un 2"));
    auto& profile = game::StoreProvider::instance.PlayerProfileStore();
    EXPECT_EQ(profile.CurrentWeekUnlock(), 3);
    EXPECT_EQ(profile.NoteUpWeekUnlock(), 2);
    EXPECT_TRUE(DebugConsole::Execute("uac"));
    EXPECT_TRUE(game::StoreProvider::instance.ChallengeStore().IsAllChallengesUnlocked());
}

}  // namespace
