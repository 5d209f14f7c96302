// The goal detail of the road map: a tab for each mode the goal offers, the first chosen; Play
// taken once; a goal passed by advert asks for an advert first and, with none, says so and gives
// Play back.

#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/ChallengePrefabs.h"
#include "core/LevelController.h"
#include "core/SongData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "menus/TabHeader.h"
#include "progression/challenge/ChallengeAchievementDetail.h"
#include "progression/challenge/ChallengeController.h"
#include "tests/support/AchievementFixtures.h"
#include "tests/support/ChallengeFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuFixtures.h"
#include "tests/support/SongFixtures.h"

namespace {

using game::GameMode;
using testing_support::ChallengeMap;

// Opens the goal detail over a map of one node with one miss goal and checks what it shows and
// what Play does. SetUp builds the real road map view and keeps the detail its controller holds;
// Show then writes a set of modes into the goal and opens the detail on it. Results are read
// partly from the detail's widgets and partly from shared state: the level controller, the playing
// challenge, the log and the recorded events. Each test steps one frame before it first calls
// Show.
class ChallengeDetailTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = testing_support::MakeLevelController(engine::Resources::Load<game::SongData>("SongData"));
        level->listSong = level->songData->listSong;
        map.Add("warm-up")->challengeAchievements = {testing_support::MissGoal("no-miss", "demo-sunrise")};
        engine::ConstructionScope scope;
        engine::GameObject* canvas = testing_support::PlaceToastCanvas();
        auto* controller = engine::GameObject::Create("ChallengeController")->AddComponent<game::ChallengeController>();
        content::BuildRoadMapView(canvas->transform(), *controller);
        controller->challengeRoadMap = map.map;
        detail = controller->challengeAchievementDetail;
    }

    void Show(std::vector<GameMode> modes) {
        // This is the goal held by the map, not a copy, so the modes written here stay on it until
        // the next Show replaces them.
        auto goal = map["warm-up"]->challengeAchievements.front();
        goal->gameModes = std::move(modes);
        detail->Show(map["warm-up"], goal);
    }

    static bool Shown(const engine::Ref<game::TabHeader>& tab) { return tab->gameObject()->activeSelf(); }

    game::LevelController* level = nullptr;
    ChallengeMap map;
    engine::Ref<game::ChallengeAchievementDetail> detail;
};

TEST_F(ChallengeDetailTest, EachOfferedModeHasItsTabAndTheFirstIsChosen) {
    struct Case {
        const char* name;
        std::vector<GameMode> modes;
        bool noteDown, noteUp, pebblon, shooting;
        const char* scene;
    };
    // The scene follows the first mode in the goal's list, not the order of the tabs: with note up
    // listed before notes both tabs show, yet the scene is the note-up one. An empty list counts
    // as free play.
    const Case cases[] = {
        {"no modes: free play", {}, true, false, false, false, "GameChallenge"},
        {"shooting only", {GameMode::FreePlayShottingGame}, false, false, false, true, "GameChallengeShooting"},
        {"note up, then notes", {GameMode::FreePlayNoteUp, GameMode::FreePlay}, true, true, false, false,
         "GameChallengeDownToUp"},
    };
    Step(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.modes);
        EXPECT_TRUE(detail->gameObject()->activeSelf());
        // The inner "<" is the goal's comparison sign, coloured by itself; the tags around it are
        // markup.
        EXPECT_EQ(detail->txtDescription->text, "Miss <color=#FF0000><</color> 1");
        EXPECT_EQ(detail->txtTitle->text, "No miss on Sunrise Run");
        EXPECT_EQ(Shown(detail->noteDownButton), c.noteDown);
        EXPECT_EQ(Shown(detail->noteUpButton), c.noteUp);
        EXPECT_EQ(Shown(detail->pebblonButton), c.pebblon);
        EXPECT_EQ(Shown(detail->shootingGameButton), c.shooting);
        // The call takes no argument, so the name can only come from the mode that Show left
        // chosen in shared state.
        EXPECT_EQ(game::LevelController::GetSceneGameChallengeName(), c.scene);
    }
}

TEST_F(ChallengeDetailTest, PlayIsTakenOnce) {
    Step(1);
    Show({});
    detail->OnPlayButtonClicked();
    // No frame passes between the two taps, so the first must block the second at once.
    detail->OnPlayButtonClicked();
    EXPECT_EQ(testing_support::DesignEventCount("IChallengeEvent:OnStartedChallenge:warm-up:no-miss"), 1);
    EXPECT_EQ(game::BaseChallenge::PlayingChallenge, map["warm-up"]);
    EXPECT_EQ(level->gameMode, GameMode::Challenge);
}

TEST_F(ChallengeDetailTest, AGoalPassedByAdvertAsksForOneAndWithoutItGivesPlayBack) {
    Step(1);
    // The advert pass has to be on the goal before Show, which sets the advert icon when it opens.
    map["warm-up"]->challengeAchievements.front()->PassByAds("warm-up");
    Show({});
    EXPECT_TRUE(detail->adsIcon->activeSelf());
    detail->OnPlayButtonClicked();
    EXPECT_TRUE(logs->Contains("REQUIRE ADS!!!"));
    // The log line is there right after the tap, while the toast and the return of Play are
    // checked a frame later.
    Step(1);
    EXPECT_EQ(testing_support::LastToast(), game::ChallengeAchievementDetail::kNoAdsToast);
    EXPECT_FALSE(detail->IsStarting()) << "Play can be tapped again";
    EXPECT_EQ(testing_support::DesignEventCount("IChallengeEvent:OnStartedChallenge:warm-up:no-miss"), 0);
    // Asking for the advert is counted even though none could be shown, whereas the start of the
    // challenge is not.
    EXPECT_EQ(testing_support::DesignEventCount("IChallengeEvent:OnWatchAdsToPlay:warm-up:no-miss"), 1);
}

}  // namespace
