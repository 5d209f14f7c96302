// The demo stages as the match will load them, the characters they stand on it, and the
// "StageTest" scene: characters idling on the beat and a picture that shows the stage.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "chart/BoxBase.h"
#include "chart/Character.h"
#include "chart/MapData.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "presentation/widgets/ImageAnimate.h"
#include "presentation/widgets/TouchEffect.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using game::Character;
using game::MapData;

// Loads stage and character prefabs through Resources and checks that the parts a match relies on
// are there, then runs characters and the "StageTest" scene over time. Songs of the build have
// their stage under "maps/" and a packed song under "packs/", where a copy in the data folder
// takes precedence. The helpers check note templates for both kinds of note. The behaviour tests
// watch animator states and log lines, while a second fixture switches to the offscreen renderer
// to look at actual pixels.
class StageContentTest : public testing_support::EngineTest {};

// Sprites that are null or have no texture are skipped, and equal names merge in the set. A size
// of 4 therefore means four drawable sprites with different names.
std::set<std::string> HeadNames(const game::BoxBase::SpriteArray& list) {
    std::set<std::string> names;
    for (const auto& s : list)
        if (s && s->texture) names.insert(s->name);
    return names;
}

// The fatal assertions leave this helper alone, so the calling test goes on to its other checks.
// Line sprites and line objects are required of long notes and not looked at for short ones.
void ExpectNoteTemplate(GameObject* prefab, bool isLong) {
    ASSERT_TRUE(prefab);
    auto* note = prefab->GetComponent<game::BoxBase>();
    ASSERT_TRUE(note);
    // Four distinct arrows per side, and the two sides drawn apart.
    EXPECT_EQ(HeadNames(note->iconSpriteList).size(), 4u);
    EXPECT_EQ(HeadNames(note->iconSpriteListOpponent).size(), 4u);
    EXPECT_NE(note->iconSpriteList[0]->texture, note->iconSpriteListOpponent[0]->texture);
    EXPECT_TRUE(note->icon);
    if (isLong) {
        EXPECT_EQ(HeadNames(note->lineSpriteList).size(), 4u);
        EXPECT_EQ(HeadNames(note->lineEndSpriteListOpponent).size(), 4u);
        EXPECT_TRUE(note->lineObj && note->line && note->lineEnd && note->cloneLineObj && note->lineClone &&
                    note->lineCloneEnd);
    }
}

TEST_F(StageContentTest, EverySongOfTheBuildHasAStageWithItsSingersAndNotes) {
    auto catalogue = engine::Resources::Load<game::SongData>("SongData");
    ASSERT_TRUE(catalogue);
    for (const auto& song : catalogue->listSong) {
        // Songs outside the build have no stage under "maps/", so looking for one here would fail.
        if (!song->isIncludeInBuild) continue;
        SCOPED_TRACE(song->id);
        GameObject* prefab = engine::Resources::LoadPrefab("maps/" + song->id);
        ASSERT_TRUE(prefab);
        // Works on a placed copy, so foot positions are read from a stage standing in the scene.
        GameObject* placed = engine::Instantiate(prefab);
        auto* stage = placed->GetComponent<MapData>();
        ASSERT_TRUE(stage);
        for (Character* c : {stage->myPlayer.get(), stage->opPlayer.get(), stage->girlFriendPlayer.get()}) {
            ASSERT_TRUE(c);
            EXPECT_TRUE(c->spriteRenderer);
            EXPECT_TRUE(c->icon && c->iconDie);
            ASSERT_TRUE(c->animator && c->idleClip);
        }
        // The player stands on the right, the opponent on the left, the companion between them.
        EXPECT_GT(stage->myPlayer->GetFootPosition().x, 1.0f);
        EXPECT_LT(stage->opPlayer->GetFootPosition().x, -1.0f);
        EXPECT_NEAR(stage->girlFriendPlayer->GetFootPosition().x, 0.0f, 0.01f);
        for (Character* singer : {stage->myPlayer.get(), stage->opPlayer.get()})
            for (const char* word : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"})
                for (int lane = 0; lane < 4; ++lane) {
                    // Four words times four lanes make 16 names for each singer, such as
                    // "SingLongStart2". Each must exist both as a parameter and as a state; a
                    // negative index from FindState means that the state is missing.
                    const std::string name = word + std::to_string(lane);
                    EXPECT_TRUE(singer->animator->HasParameter(name)) << name;
                    EXPECT_GE(singer->animator->runtimeAnimatorController()->FindState(name), 0) << name;
                }
        // The companion does not sing in this check, so the lane poses are not asked of it.
        EXPECT_TRUE(stage->girlFriendPlayer->animator->HasParameter("Idle"));

        ExpectNoteTemplate(stage->shortNote.get(), false);
        ExpectNoteTemplate(stage->longNote.get(), true);
        ASSERT_TRUE(stage->tapArea);
        // Counts inactive children too, one animated image for each of the four lanes.
        EXPECT_EQ(stage->tapArea->GetComponentsInChildren<game::ImageAnimate>(true).size(), 4u);
        ASSERT_TRUE(stage->tapEffect);
        auto* effect = stage->tapEffect->GetComponent<game::TouchEffect>();
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->listTrigger.size(), 4u);
        // Easy forgives more than the configured default; hard costs more per miss.
        EXPECT_GT(stage->mapDataConfig.maxHealthEasy, 30.0f);
        EXPECT_GT(stage->mapDataConfig.damageReceivedWhenMissNoteHard, 2.0f);
        EXPECT_FLOAT_EQ(stage->mapDataConfig.minTimeBetweenTwoNoteEasy, 0.2f);
    }
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(StageContentTest, TheStageOfAPackedSongCarriesThePacksChartsAndTracks) {
    GameObject* prefab = engine::Resources::LoadPrefab("packs/week-summit/demo-afterglow");
    ASSERT_TRUE(prefab);
    auto* stage = prefab->GetComponent<MapData>();
    ASSERT_TRUE(stage);
    // Fatal because the checks below index the list up to 2. The position in the list is the
    // difficulty: 0 easy, 1 normal, 2 hard.
    ASSERT_EQ(stage->noteDatas.size(), 3u) << "easy, normal and hard";
    for (const auto& chart : stage->noteDatas) {
        ASSERT_TRUE(chart);
        EXPECT_NE(chart->text.find("\"Afterglow\""), std::string::npos);
    }
    // Text length serves as a measure of difficulty, so an easy and a hard chart that changed
    // places would be noticed.
    EXPECT_LT(stage->noteDatas[0]->text.size(), stage->noteDatas[2]->text.size()) << "in difficulty order";
    ASSERT_TRUE(stage->musicInst && stage->musicVoice);
    // The instrumental and the voice play side by side, so their lengths may differ by a
    // millisecond at most.
    EXPECT_NEAR(stage->musicInst->length(), stage->musicVoice->length(), 0.001f);
    EXPECT_FALSE(engine::Resources::HasPrefab("maps/demo-afterglow")) << "not a stage of the build";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(StageContentTest, APackCopyInTheDataFolderComesFirstAndWhatItLacksIsLogged) {
    // A pack that arrived with its normal chart only.
    const auto pack = dataDir / "packs" / "week-summit";
    std::filesystem::create_directories(pack);
    // One file is copied, while the resource folder still holds the whole pack. The empty slots
    // checked below show that missing files are not filled in from there.
    std::filesystem::copy_file(engine::Resources::Root() / "packs/week-summit/demo-afterglow.json",
                               pack / "demo-afterglow.json");
    GameObject* prefab = engine::Resources::LoadPrefab("packs/week-summit/demo-afterglow");
    ASSERT_TRUE(prefab);
    auto* stage = prefab->GetComponent<MapData>();
    ASSERT_TRUE(stage);
    // The list keeps its three places even when charts are missing, so index 1 still means normal
    // and the gaps are null.
    ASSERT_EQ(stage->noteDatas.size(), 3u);
    EXPECT_FALSE(stage->noteDatas[0]);
    EXPECT_TRUE(stage->noteDatas[1]);
    EXPECT_FALSE(stage->noteDatas[2]);
    EXPECT_FALSE(stage->musicInst);
    // Exactly one line for each missing chart: none would hide the gap, and two would mean that
    // the file was tried twice.
    EXPECT_EQ(logs->CountContaining("demo-afterglow-easy.json cannot be read"), 1);
    EXPECT_EQ(logs->CountContaining("demo-afterglow-hard.json cannot be read"), 1);
    EXPECT_EQ(logs->CountContaining("the tracks in asset pack week-summit cannot be decoded"), 1);
}

TEST_F(StageContentTest, ACharacterSingsAPoseAndReturnsToIdleOnTheNextBeat) {
    GameObject* bf = engine::Instantiate(engine::Resources::LoadPrefab("chars/bf"));
    auto* c = bf->GetComponent<Character>();
    ASSERT_TRUE(c);
    c->Idle(100);
    // The speed makes one idle clip last one beat. At 100 bpm a beat is 0.6 s, so a clip of 0.3 s
    // gets 0.3 * 100 / 60 = 0.5 and plays at half speed.
    EXPECT_FLOAT_EQ(c->animator->GetFloat("IdleSpeed"), c->idleClip->length * 100.0f / 60.0f);
    c->Sing(2);
    // The animator changes state during a frame, so a step is needed between the call and the
    // check.
    Step();
    EXPECT_TRUE(c->animator->GetCurrentAnimatorStateInfo().IsName("Sing2"));
    c->Idle(100);  // the next beat: the pose plays out first
    Step();
    EXPECT_TRUE(c->animator->GetCurrentAnimatorStateInfo().IsName("Sing2"));
    // Long enough for the short pose to finish, after which the idle asked for during the pose
    // takes over.
    StepSeconds(0.4);
    EXPECT_TRUE(c->animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // A held note keeps its pose through beats until its end.
    c->SingLongStart(1);
    Step();
    c->Idle(100);
    // Well over one beat of 0.6 s, so a pose that ended by itself would already have given way to
    // idle.
    StepSeconds(1.0);
    EXPECT_TRUE(c->animator->GetCurrentAnimatorStateInfo().IsName("SingLongStart1"));
    c->SingLongEnd(1);
    Step();
    EXPECT_TRUE(c->animator->GetCurrentAnimatorStateInfo().IsName("SingLongEnd1"));
}

TEST_F(StageContentTest, TheStageTestSceneIdlesItsCharactersOnTheBeat) {
    engine::SceneManager::LoadScene("StageTest");
    StepSeconds(3.0);  // five beats at 100 bpm
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
    // Five beats are expected and four required, which leaves one beat of slack for start-up. The
    // companion alternates two dances, so each needs half of that.
    EXPECT_GE(logs->CountContaining("[StageTest] Player: Idle"), 4);
    EXPECT_GE(logs->CountContaining("[StageTest] Girlfriend: DanceLeft"), 2);
    EXPECT_GE(logs->CountContaining("[StageTest] Girlfriend: DanceRight"), 2);
    EXPECT_TRUE(logs->Contains("[StageTest] Opponent: Sing0"));
    std::set<std::string> drawn;
    // The names come from the draw commands of the last frame, so an object that exists but is not
    // drawn does not count.
    for (const auto& cmd : engine::Render::lastFrame()) drawn.insert(cmd.objectName);
    for (const char* name : {"Player", "Opponent", "Girlfriend", "receptor0", "receptor3", "icon"})
        EXPECT_TRUE(drawn.count(name)) << name;
}

class StageScreenshotTest : public testing_support::EngineTest {
  protected:
    // The pixel ranges in the test below are worked out for this 180 x 320 screen and have to be
    // recalculated if the size changes.
    void Configure(engine::EngineConfig& config) override {
        config.renderer = engine::RendererKind::Offscreen;
        config.screenWidth = 180;  // a quarter of the portrait reference screen keeps it quick
        config.screenHeight = 320;
    }
};

TEST_F(StageScreenshotTest, ThePictureShowsTheStage) {
    testing_support::TempFolder folder;
    engine::SceneManager::LoadScene("StageTest");
    Step(10);
    const auto path = folder.path() / "stage.png";
    ASSERT_TRUE(engine::Render::SaveScreenshot(path));
    auto shot = engine::Texture2D::LoadFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 180);
    EXPECT_EQ(shot->height(), 320);
    std::set<uint32_t> colours;
    // Packs red, green and blue into one number so that the set counts distinct colours. Alpha is
    // left out.
    for (const auto& p : shot->pixels()) colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    EXPECT_GT(colours.size(), 500u);  // a drawn stage, not a cleared screen
    // The player's long note in lane 2 (x 0.8, from y -1.4 up 4.2 units) draws a green column: at
    // 320 / (2 x 5.69) pixels a unit that is about x 106..119 and y 121..239 from the bottom.
    int green = 0;
    // At about 28.1 pixels a unit, x 0.8 lands at 90 + 22.5 = 112.5, the middle of these columns.
    // The rows stop about nine pixels short of both ends of the note, away from its head and tail.
    for (int x = 106; x <= 119; ++x)
        for (int y = 130; y <= 230; ++y) {
            const engine::Color c = shot->GetPixel(x, y);
            // Asks for strong green with weak red and blue, so that white or grey pixels are not
            // counted.
            if (c.g > 0.6f && c.r < 0.45f && c.b < 0.55f) ++green;
        }
    // The scan covers 14 * 101 = 1414 pixels, so under a third must be green. That leaves room for
    // shading and for whatever overlaps the column.
    EXPECT_GT(green, 400);
}

}  // namespace
