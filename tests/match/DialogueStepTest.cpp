// The dialogue step's text: the stage the player chose when the stage lets characters change,
// else the song's own.

#include <gtest/gtest.h>

#include "chart/MapData.h"
#include "engine/GameObject.h"
#include "tests/support/MatchFixture.h"

namespace {

// Puts a stage component into a match built without a song, then changes the chosen map id and the
// stage's permission row by row and compares the resource path that comes back.
class DialogueStepTest : public testing_support::EngineTest {};

TEST_F(DialogueStepTest, TheTextIsTheChosenStagesWhenTheStageAllowsItElseTheSongs) {
    auto bare = testing_support::BareMatch::Make();
    game::GameController* match = bare.match;
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<game::MapData>();
    match->mapData = stage;
    match->songID = "demo-tideline";
    struct Row {
        const char* chosen;
        bool allowsChange;
        const char* text;
    };
    // An empty choice and the default map id fall back to the song even where changes are allowed.
    // A named stage needs the flag as well, so harbour-night gives way to demo-tideline in the
    // last row.
    const Row rows[] = {
        {"", true, "maps/demo-tidelineDialogue"},
        {game::GameController::kDefaultMapId, true, "maps/demo-tidelineDialogue"},
        {"harbour-night", true, "maps/harbour-nightDialogue"},
        {"harbour-night", false, "maps/demo-tidelineDialogue"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.chosen) + (row.allowsChange ? " allowed" : " fixed"));
        match->selectedMapId = row.chosen;
        stage->isAllowChangeCharacter = row.allowsChange;
        EXPECT_EQ(match->DialogueResource(), row.text);
    }
}

}  // namespace
