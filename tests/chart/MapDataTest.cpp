// The stage: which characters sing a tag, the side swap with and without moving the characters
// (and the mirrored directions that follow), and characters replaced during a song.

#include <gtest/gtest.h>

#include "chart/HealthBar.h"
#include "core/LevelController.h"
#include "tests/chart/StageFixtures.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing_support::MakeSinger;
using testing_support::StageScene;

// Each test starts with a stage that has "bf" as the player at (2, 0, 0) and "op" as the opponent
// at (-2, 0, 0), plus a level controller. The tests turn the controller's isSwapCharacter on and
// off; the stage picks it up without being handed the controller, so one has to exist before a
// swap.
class MapDataTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = StageScene::Make();
        stage = scene.stage;
        level = GameObject::Create("LevelController")->AddComponent<LevelController>();
    }
    // Makes a singer under the stage with a main tag and a list of further ones. The caller still
    // has to put it into myPlayers or opPlayers, as being a child of the stage does not make it a
    // candidate.
    Character* Tagged(const std::string& name, const std::string& tag, std::vector<std::string> tags = {}) {
        Character* c = MakeSinger(name, {}, stage->transform());
        c->tag = tag;
        c->tags = std::move(tags);
        return c;
    }
    // Turns characters into names so that a failure prints something readable. A null entry
    // becomes "none" and keeps its place in the list.
    static std::vector<std::string> Names(const std::vector<Character*>& list) {
        std::vector<std::string> out;
        for (Character* c : list) out.push_back(c ? c->gameObject()->name : "none");
        return out;
    }
    using Names_ = std::vector<std::string>;

    StageScene scene;
    MapData* stage = nullptr;
    LevelController* level = nullptr;
};

TEST_F(MapDataTest, TagLookUpFindsActiveCarriersElseTheSidesOwnCharacter) {
    // "mum" has the main tag "x" and matches "dad" only through her list, so both places are
    // searched. "sleeping" has the right tag but is switched off below.
    stage->opPlayers = {Tagged("untagged", ""), Tagged("dad", "dad"), Tagged("mum", "x", {"dad", "mum"}),
                        Tagged("sleeping", "dad")};
    stage->opPlayers[3]->gameObject()->SetActive(false);
    EXPECT_EQ(Names(stage->GetOpPlayer("")), Names_{"op"});  // the empty tag never searches
    EXPECT_EQ(Names(stage->GetOpPlayer("dad")), (Names_{"dad", "mum"}));
    EXPECT_EQ(Names(stage->GetOpPlayer("Dad")), Names_{"op"});  // exact text only
    // The first of each list, without the list.
    for (const char* tag : {"", "dad", "mum", "Dad"}) {
        // The short form has to agree with the front of the full list for a match, a fallback and
        // the empty tag alike. Calling front() relies on the look-up returning at least one entry.
        EXPECT_EQ(stage->FirstOpPlayer(tag), stage->GetOpPlayer(tag).front()) << tag;
        EXPECT_EQ(stage->FirstMyPlayer(tag), stage->GetPlayer(tag).front()) << tag;
    }
    // The braces copy entry 3 before the assignment replaces the list, so it is not read from a
    // vector that is already being overwritten.
    stage->opPlayers = {stage->opPlayers[3]};
    EXPECT_EQ(Names(stage->GetOpPlayer("dad")), Names_{"op"});  // inactive: never returned
    stage->opPlayers.push_back(engine::Ref<Character>());       // a destroyed entry is passed over
    EXPECT_EQ(Names(stage->GetOpPlayer("dad")), Names_{"op"});
    // An unknown tag on the player's side falls back to three entries and not one. The third is
    // null here, so users of this list have to expect a null.
    EXPECT_EQ(Names(stage->GetPlayer("nobody")), (Names_{"bf", "op", "none"}));
}

TEST_F(MapDataTest, SwappingSidesWithoutPositionsOnlyExchangesTheRoles) {
    // Plain pointers are taken first because the swap changes what the stage's own references
    // point to.
    Character* bf = stage->myPlayer.get();
    Character* op = stage->opPlayer.get();
    stage->myPlayers = {Tagged("pico", "pico")};
    level->isSwapCharacter = true;
    stage->SwapCharacter();
    EXPECT_EQ(stage->myPlayer.get(), op);
    EXPECT_EQ(stage->opPlayer.get(), bf);
    // The extra singers change sides too: pico was put in myPlayers and is now found through the
    // opponent's look-up.
    EXPECT_EQ(Names(stage->GetOpPlayer("pico")), Names_{"pico"});
    // Only the roles moved. Both characters stay where they stood, so neither is marked as
    // mirrored.
    EXPECT_EQ(bf->transform()->position(), Vector3(2, 0, 0));
    EXPECT_FALSE(bf->isSwapCharacter);
    EXPECT_FALSE(op->isSwapCharacter);
}

TEST_F(MapDataTest, SwappingSidesWithPositionsMovesAndMirrorsThem) {
    Character* bf = stage->myPlayer.get();
    Character* op = stage->opPlayer.get();
    // Two different orders show that the drawing order belongs to the place and not to the
    // character: op takes over 5 and bf takes over 2.
    bf->SetSortingOrder(5);
    op->SetSortingOrder(2);
    op->transform()->SetLocalScale({1.2f, 1.2f, 1});
    // Mirroring needs both flags, the stage's permission to trade places and the level's swap. The
    // end of this test drops the second one.
    stage->isAllowSwapPosition = true;
    level->isSwapCharacter = true;
    stage->SwapCharacter();
    EXPECT_EQ(stage->myPlayer.get(), op);
    EXPECT_EQ(op->transform()->position(), Vector3(2, 0, 0));
    EXPECT_EQ(bf->transform()->position(), Vector3(-2, 0, 0));
    EXPECT_EQ(op->GetSortingOrder(), 5);
    EXPECT_EQ(bf->GetSortingOrder(), 2);
    EXPECT_EQ(op->transform()->localScale(), Vector3(-1.2f, 1.2f, 1));  // its own x, turned about
    EXPECT_TRUE(op->isSwapCharacter);
    EXPECT_TRUE(bf->isSwapCharacter);
    // The player now sings the opponent's side: left and right trade places.
    op->Sing(4);
    EXPECT_TRUE(op->animator->GetBool("Sing7"));
    op->Sing(1);
    EXPECT_TRUE(op->animator->GetBool("Sing1"));

    // Swapped positions alone do not mirror.
    level->isSwapCharacter = false;
    // Places may still be traded, but the level is no longer swapped. The mark left by the first
    // swap has to be cleared on whoever is the player now.
    stage->SwapCharacter();
    EXPECT_FALSE(stage->myPlayer->isSwapCharacter);
}

TEST_F(MapDataTest, ACharacterTakingAnothersPlaceKeepsTheScaleRatioAndFaces) {
    Character* old = stage->myPlayer.get();
    old->characterSelectionScale = 2.0f;
    old->isBoyfriendTemplate = true;
    old->transform()->SetLocalScale({-1.0f, 1.0f, 1});
    GameObject* foot = GameObject::Create("foot", old->transform());
    // The character stands at (2, 0, 0), so its foot is at (2, -1, 0). The exchange lines up the
    // feet and not the origins, and this offset makes the two differ.
    foot->transform()->SetLocalPosition({0, -1, 0});
    old->footTranform = foot->transform();
    Character* chosen = MakeSinger("chosen", {5, 5, 0});
    chosen->characterSelectionScale = 1.0f;
    stage->SwapCharacter(chosen, old, true);
    EXPECT_EQ(chosen->transform()->parent(), stage->transform());
    EXPECT_EQ(chosen->GetFootPosition(), Vector3(2, -1, 0));
    // Half the old one's scale, facing the other way as the two templates differ.
    EXPECT_EQ(chosen->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(old->transform()->parent(), nullptr);
    // The old one ends at twice its size, so its foot hangs 2 below its origin, which must then be
    // at (5, 7, 0). The place therefore has to be worked out from the final scale; using the
    // earlier one would put the foot too low.
    EXPECT_EQ(old->GetFootPosition(), Vector3(5, 5, 0));
    EXPECT_EQ(old->transform()->localScale(), Vector3(-2, 2, 1));  // the same rule the other way about
}

TEST_F(MapDataTest, ReplacingACharacterListensToTheBeatAndRedrawsTheBar) {
    HealthBar* bar = GameObject::Create("bar")->AddComponent<HealthBar>();
    scene.match->healthBar = bar;
    // Only the player's icon is supplied. The bar's other parts stay unset, and the redraw has to
    // manage without them.
    bar->myIcon = GameObject::Create("icon")->AddComponent<engine::Image>();
    Character* pico = MakeSinger("pico");
    stage->ChangeMyPlayerInMap(pico->gameObject());
    EXPECT_TRUE(logs->Contains("ChangeMyPlayerInMap pico"));
    EXPECT_EQ(stage->myPlayer.get(), pico);
    EXPECT_EQ(bar->myIcon->sprite->name, "pico-icon");
    // Nothing here adds pico to the clock by hand, so his idle shows that the replacement itself
    // made him a listener.
    scene.clock->onBPMTick.Invoke(120);
    EXPECT_TRUE(pico->animator->GetBool("Idle"));

    // Played from the other side, the player's replacement takes the opponent's place.
    level->isSwapCharacter = true;
    Character* nene = MakeSinger("nene");
    stage->ChangeMyPlayerInMap(nene->gameObject());
    EXPECT_EQ(stage->opPlayer.get(), nene);
    // The swap does not redirect this role. Pico may hold it while he is also the stage's player.
    stage->ChangeGirlfriendInMap(pico->gameObject());
    EXPECT_EQ(stage->girlFriendPlayer.get(), pico);

    GameObject* plain = GameObject::Create("plain");
    // The object has no Character, so the change is refused with a warning. With the sides swapped
    // it would have landed on myPlayer, which is why pico is checked afterwards.
    stage->ChangeOpPlayerInMap(plain);
    EXPECT_TRUE(
        logs->Contains(engine::LogLevel::Warning, "Doi nhan vat khong thanh cong - kiem tra lai - null"));
    EXPECT_EQ(stage->myPlayer.get(), pico);
}

TEST_F(MapDataTest, ReplacingWithoutAMatchDoesNothing) {
    // The match can be reached through the shared record and through the controller's own static,
    // so both are cleared. The change then stops before it even logs.
    GameStatic::ins->gameController = nullptr;
    game::GameController::THIS = nullptr;
    Character* pico = MakeSinger("pico");
    stage->ChangeMyPlayerInMap(pico->gameObject());
    EXPECT_NE(stage->myPlayer.get(), pico);
    EXPECT_FALSE(logs->Contains("ChangeMyPlayerInMap"));
}

TEST_F(MapDataTest, BeatListenersJoinOnceAndLeave) {
    // The same character now fills two roles, which would give it two subscriptions if the roles
    // were simply gone through one by one.
    stage->girlFriendPlayer = stage->opPlayer;  // a stage whose companion is the opponent
    stage->listTick = {GameObject::Create("lights")};
    scene.match->AddTick(stage);
    EXPECT_EQ(scene.clock->listTick.size(), 2u);
    int idles = 0;
    // A listener that does not belong to the stage. It hears both ticks, at 100 and at 90, so the
    // final count of 2 shows that RemoveTick left other listeners in place.
    scene.clock->onBPMTick.AddListener([&](int) { ++idles; });
    // Clears the trigger, so that finding it set afterwards can only be the work of the tick.
    stage->opPlayer->animator->ResetTrigger("Idle");
    scene.clock->onBPMTick.Invoke(100);
    EXPECT_TRUE(stage->opPlayer->animator->GetBool("Idle"));
    EXPECT_FLOAT_EQ(stage->opPlayer->animationBpm, 100.0f);
    scene.match->RemoveTick(stage);
    EXPECT_TRUE(scene.clock->listTick.empty());
    // Wipes the 100 left by the first tick. If the character were still listening, the tick at 90
    // would write 90 here.
    stage->myPlayer->animationBpm = 0;
    scene.clock->onBPMTick.Invoke(90);
    EXPECT_FLOAT_EQ(stage->myPlayer->animationBpm, 0.0f);
    EXPECT_EQ(idles, 2);
}

}  // namespace
}  // namespace game
