// The scene data checks: each missing piece of a character or stage is one error line, in the
// order the checks walk, and data that is whole logs none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "core/CharacterDataUnitTest.h"
#include "core/MapDataUnitTest.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Every test compares the complete list of error lines, so an extra line or a changed order fails
// just as a missing one does.
class DataChecksTest : public testing_support::EngineTest {
protected:
    // Keeps the order of the log and drops the other levels, so the progress lines that the checks
    // write do not disturb the comparison.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : logs->Entries())
            if (e.level == LogLevel::Error) out.push_back(e.text);
        return out;
    }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) { return engine::AudioClip::Create(name, {}); }
    // A null name leaves that track unset, which is how a stage with a missing file is built.
    static game::MapData* Stage(const std::string& name, const char* inst, const char* voice) {
        auto* map = GameObject::Create(name)->AddComponent<game::MapData>();
        if (inst) map->musicInst = Clip(inst);
        if (voice) map->musicVoice = Clip(voice);
        return map;
    }
};

TEST_F(DataChecksTest, ACharacterGetsOneLinePerMissingPieceIconBeforeAnimator) {
    GameObject* plain = GameObject::Create("Plain");
    GameObject* partial = GameObject::Create("Partial");
    auto* character = partial->AddComponent<game::Character>();
    // The partial character has its idle clip and die icon but neither icon nor animator, so it
    // owes exactly two lines.
    character->idleClip = engine::AnimationClip::Create("idle", 1.0f, true);
    character->iconDie = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4});
    GameObject* whole = GameObject::Create("Whole");
    auto* full = whole->AddComponent<game::Character>();
    full->idleClip = character->idleClip;
    full->iconDie = character->iconDie;
    full->icon = character->iconDie;
    auto* animator = whole->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::AnimatorController::Create("whole"));
    full->animator = animator;

    auto* check = GameObject::Create("Check")->AddComponent<game::CharacterDataUnitTest>();
    // "Plain" has no Character at all and gets just that one line, with none for the icon or
    // animator it also lacks. "Whole" adds nothing to the errors.
    check->listCharacters = {plain, partial, whole};
    check->Check();
    const std::vector<std::string> expected = {"Plain :: thieu class Character", "Partial :: Character thieu icon",
                                               "Partial :: Character thieu animator"};
    EXPECT_EQ(Errors(), expected);
    EXPECT_TRUE(logs->Contains(LogLevel::Info, "START Checking character Whole"));
}

TEST_F(DataChecksTest, AStageWithoutItsInstrumentalOrWithWronglyNamedTracksIsReported) {
    auto* check = GameObject::Create("Check")->AddComponent<game::MapDataUnitTest>();
    // A track fits when its name up to the underscore equals the stage's name, ignoring case:
    // "DEMO-SUNRISE_Voices" fits "Demo-Sunrise", while "demo-other_Inst" gives "demo-other" and
    // fails for "demo-mixup". A stage without a voice track, such as "lanterns", is not an error,
    // but one without an instrumental is.
    check->listMap = {Stage("broken-stage", nullptr, "broken-stage_Voices"),
                      Stage("Demo-Sunrise", "demo-sunrise_Inst", "DEMO-SUNRISE_Voices"),
                      Stage("demo-mixup", "demo-other_Inst", "demo-mixup_Voices"),
                      Stage("demo-solo", "demo-solo_Inst", "demo-else_Voices"),
                      Stage("lanterns", "lanterns", nullptr)};  // no underscore: the whole name
    check->Check();
    const std::vector<std::string> expected = {"Chua gan file nhac cho map broken-stage",
                                               "File nhac inst gan vao map bi sai ten demo-mixup",
                                               "File nhac voice gan vao map bi sai ten demo-solo"};
    // Three of the five stages are at fault, with one line each, in list order.
    EXPECT_EQ(Errors(), expected);
    EXPECT_TRUE(logs->Contains(LogLevel::Info, "TestAllMusicFileInMapData"));
}

}  // namespace
