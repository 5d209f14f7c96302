/*
 * Checks how the level controller orders a catalogue, derives the song list of each mode from it
 * and answers lookups, scene names and boost questions. A test describes its catalogue as id, week
 * and optional week name, builds a controller from it and compares ids and weeks. Ordering runs
 * while the controller starts, so settings such as GameConfig::weekOrder must be set before it is
 * made, or followed by PrepareListSong or a remote-config event. The path is catalogue, then
 * orderedSongs, then listSong, which the current index points into.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "services/RemoteConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {
using game::GameConfig;
using game::GameMode;
using game::LevelController;
using testing_support::Ids;
using testing_support::MakeCatalogue;
using testing_support::MakeLevelController;
using testing_support::Weeks;

class LevelControllerTest : public testing_support::EngineTest {};

TEST_F(LevelControllerTest, DefaultOrderListsWeeksNaturallyThenOtherWeeksRenumbered) {
    std::vector<testing_support::SongSpec> specs;
    // Fed in backwards, week 8 down to 0, so that the ascending result can only come from the
    // ordering.
    for (int w = 8; w >= 0; --w) specs.push_back({"w" + std::to_string(w), w});
    specs.push_back({"x1", 12});
    specs.push_back({"x2", 12});
    LevelController* level = MakeLevelController(MakeCatalogue(specs));
    EXPECT_EQ(Ids(level->orderedSongs),
              (std::vector<std::string>{"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "x1", "x2"}));
    // Both songs of week 12 become week 9, the next number after 8: the gap closes, and neighbours
    // of the same week stay together.
    EXPECT_EQ(Weeks(level->orderedSongs), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
    EXPECT_EQ(Ids(level->listSong), Ids(level->orderedSongs));  // free play lists every song
    EXPECT_EQ(LevelController::ins.get(), level);
}

TEST_F(LevelControllerTest, UnlistedWeeksAreRenumberedAtEachChangeOfWeek) {
    GameConfig::weekOrder = 1;  // lists week 0 only
    // "c" moves from third place to the front because its week is listed. The others keep
    // catalogue order rather than being sorted by number, and the song with week -1 is kept as
    // well.
    LevelController* level = MakeLevelController(
        MakeCatalogue({{"a", 10}, {"b", 11}, {"c", 0}, {"d", 10}, {"e", 10}, {"f", -1}}));
    EXPECT_EQ(Ids(level->orderedSongs), (std::vector<std::string>{"c", "a", "b", "d", "e", "f"}));
    // 10, 11, 10 are three weeks; the two 10s in a row are one.
    EXPECT_EQ(Weeks(level->orderedSongs), (std::vector<int>{0, 1, 2, 3, 3, 4}));
}

// The order is applied at start-up and again when fresh remote values arrive: both times it must
// start from the catalogue's weeks, or 213 would turn into another order the second time.
TEST_F(LevelControllerTest, StoryOrder213SurvivesASecondOrdering) {
    // Each digit is a week counted from 1: 2 puts week 1 first, 1 puts week 0 second, 3 puts week
    // 2 third. Weeks are then renumbered by position, so b1 and d1 get 0, a0 and f0 get 1, and c2
    // keeps 2. The unlisted week 5 follows as 3.
    GameConfig::weekOrder = 213;
    LevelController* level =
        MakeLevelController(MakeCatalogue({{"a0", 0}, {"b1", 1}, {"c2", 2}, {"d1", 1}, {"e5", 5}, {"f0", 0}}));
    const std::vector<std::string> order{"b1", "d1", "a0", "f0", "c2", "e5"};
    const std::vector<int> weeks{0, 0, 1, 1, 2, 3};
    EXPECT_EQ(Ids(level->orderedSongs), order);
    EXPECT_EQ(Weeks(level->orderedSongs), weeks);
    level->PrepareListSong();
    EXPECT_EQ(Ids(level->orderedSongs), order);
    EXPECT_EQ(Weeks(level->orderedSongs), weeks);
}

TEST_F(LevelControllerTest, ARepeatedDigitListsItsWeekOnce) {
    // The second 2 and 1 add nothing. Taken at face value, the four digits would list both songs
    // twice.
    GameConfig::weekOrder = 2121;
    LevelController* level = MakeLevelController(MakeCatalogue({{"a0", 0}, {"b1", 1}}));
    EXPECT_EQ(Ids(level->orderedSongs), (std::vector<std::string>{"b1", "a0"}));
}

TEST_F(LevelControllerTest, EmptyCatalogueLeavesEveryListEmptyAndCurrentSongNone) {
    LevelController* level = MakeLevelController(std::make_shared<game::SongData>());
    EXPECT_TRUE(level->orderedSongs.empty());
    EXPECT_TRUE(level->listSong.empty());
    // The current index is still 0, which is already out of range in an empty list, so the lookups
    // must answer null instead of indexing.
    EXPECT_EQ(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->GetNextSong(), nullptr);
    EXPECT_EQ(level->SetRandomSong(), nullptr);
    EXPECT_TRUE(level->GetListWeekName().empty());
}

TEST_F(LevelControllerTest, ModeListsFilterTheOrderedSongs) {
    auto data = MakeCatalogue({{"a", 0}, {"b", 0}, {"c", 1}});
    // The flags are changed on the shared song objects before the controller is built. "b" then
    // drops out of both story modes and "c" out of both note-up modes, which leaves "a" alone in
    // story note-up.
    data->listSong[1]->isFreePlayOnly = true;
    data->listSong[2]->hasNoteUpMode = false;
    LevelController* level = MakeLevelController(data);
    level->SetGameMode(GameMode::StoryMode);
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"a", "c"}));
    level->SetGameMode(GameMode::StoryModeNoteUp);
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"a"}));
    level->SetGameMode(GameMode::FreePlayNoteUp);
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"a", "b"}));
    level->SetGameMode(GameMode::PebblonFreePlay);
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"a", "b", "c"}));
    // Set before the switch, because the list is filled when the mode changes.
    level->eventSongData = MakeCatalogue({{"e1", 4}, {"e2", 2}});
    level->SetGameMode(GameMode::EventMode);
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(Weeks(level->listSong), (std::vector<int>{4, 2}));  // event lists are not renumbered
}

TEST_F(LevelControllerTest, CharacterTestListIsTheShippedCharacterTestCatalogue) {
    LevelController* level = MakeLevelController(MakeCatalogue({{"a", 0}}));
    // Stops here if the catalogue did not load, since the comparison below dereferences it.
    ASSERT_TRUE(level->songDataCharacterTest);
    level->SetGameMode(GameMode::CharacterTest);
    EXPECT_EQ(Ids(level->listSong), Ids(level->songDataCharacterTest->listSong));
}

TEST_F(LevelControllerTest, SetGameModeToTheSameModeKeepsAReplacedList) {
    LevelController* level = MakeLevelController(MakeCatalogue({{"a", 0}, {"b", 1}}));
    level->ChangeListSongWeek("all:b");
    // The controller starts in FreePlay, so this is no change of mode. Rebuilding the list here
    // would bring "a" back and undo the replacement.
    level->SetGameMode(GameMode::FreePlay);
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"b"}));
}

TEST_F(LevelControllerTest, ChangeListSongWeekReplacesAWeekOrTheWholeList) {
    auto data = MakeCatalogue({{"a", 0, "wa"}, {"b", 1, "wb"}, {"c", 1, "wb"}, {"d", 2, "wd"}, {"x", 5, "wx"},
                               {"y", 6, "wy"}});
    LevelController* level = MakeLevelController(data);
    // Cuts the list to a–d, so "x" and "y" exist in the catalogue alone. The replacement below
    // must therefore be able to bring in songs that are not listed at the moment.
    level->listSong = {data->listSong[0], data->listSong[1], data->listSong[2], data->listSong[3]};
    // The part before the colon names the week, the part after it the new songs. "y" and "x" take
    // the place of "b" and "c" between "a" and "d", in the order given, and the unknown id is
    // skipped.
    level->ChangeListSongWeek("wb:y,nope,x");
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"a", "y", "x", "d"}));
    level->ChangeListSongWeek("all:d,missing,a");
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"d", "a"}));
    // An unknown id next to usable ones is passed over quietly; a warning is kept for a request
    // that changes nothing.
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 0);
}

TEST_F(LevelControllerTest, ChangeListSongWeekItCannotUseKeepsTheList) {
    LevelController* level = MakeLevelController(MakeCatalogue({{"a", 0, "wa"}, {"b", 1, "wb"}}));
    const auto before = Ids(level->listSong);
    // "wa:nothing" must stay last: it really removes "a", after which the list no longer equals
    // the one saved in before.
    for (const char* spec : {"no colon here", "unknown:a", "all:missing", "all:", "wa:nothing"}) {
        logs->Clear();
        level->ChangeListSongWeek(spec);
        if (std::string(spec) == "wa:nothing") {
            EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"b"})) << spec;  // the week goes, others stay
            continue;
        }
        EXPECT_EQ(Ids(level->listSong), before) << spec;
        EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 1) << spec;
        // The current index must still point at a song after a refused request.
        EXPECT_NE(level->GetCurrentSong(), nullptr);
    }
    level->ChangeListSongWeek("wb:missing");  // would leave nothing
    // Only "b" was left, so removing week wb would empty the list. The request is refused and "b"
    // stays.
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"b"}));
}

TEST_F(LevelControllerTest, LookupsOverTheList) {
    LevelController* level =
        MakeLevelController(MakeCatalogue({{"a", 0, "wa"}, {"b", 0, "wa"}, {"c", 1, "wc"}, {"d", 2}, {"e", 3}}));
    EXPECT_EQ(level->GetCurrentSong()->id, "a");
    EXPECT_EQ(level->GetNextSong()->id, "b");
    EXPECT_EQ(level->GetSong("c")->id, "c");
    // An unknown id gives null, so callers have to check before using the result.
    EXPECT_EQ(level->GetSong("zz"), nullptr);
    EXPECT_EQ(Ids(level->GetWeekSong(0)), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Ids(level->GetWeekSong(std::string("wc"))), (std::vector<std::string>{"c"}));
    // A week gives one name, taken from its first song: "b" shares week 0 with "a" and adds none.
    EXPECT_EQ(level->GetListWeekName(), (std::vector<std::string>{"Singer a", "Singer c", "Singer d"}));
    // Index 4 is the last of five songs, so there is no next one.
    level->currentSongId = 4;
    EXPECT_EQ(level->GetNextSong(), nullptr);
    EXPECT_EQ(level->GetMaxWeekLocal(), 3);
    GameConfig::maxWeek = 2;
    // The highest week in the list is 3, but the configured limit of 2 wins, and it is read at the
    // call rather than at start-up.
    EXPECT_EQ(level->GetMaxWeekLocal(), 2);
    level->currentWeek = 4;
    EXPECT_EQ(level->GetWeekBannerIndex(), 2);
    auto random = level->SetRandomSong();
    ASSERT_NE(random, nullptr);
    // The draw hands back a song without making it current; the index stays 4 whichever song came
    // up.
    EXPECT_EQ(level->currentSongId, 4);
}

TEST_F(LevelControllerTest, EventModeSwitchesUseTheEventsIdAndWeek) {
    LevelController* level = MakeLevelController(MakeCatalogue({{"a", 0}}));
    level->eventSongData = MakeCatalogue({{"e1", 0}, {"e2", 1}});
    level->eventSongData->eventData.eventId = "halloween";
    // The key is the event id directly followed by "current-week-unlock". It is written before
    // entering, as that is when the event's week is read from it.
    engine::PlayerPrefs::SetInt("halloweencurrent-week-unlock", 1);
    level->EnterEventMode();
    EXPECT_EQ(level->gameMode, GameMode::EventMode);
    EXPECT_EQ(level->eventId, "halloween");
    EXPECT_EQ(level->currentWeek, 1);
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"e1", "e2"}));
    level->QuitEventMode();
    // Leaving goes to story mode, not back to the free play the controller was in before. Id, week
    // and list are reset together, so nothing of the event remains.
    EXPECT_EQ(level->gameMode, GameMode::StoryMode);
    EXPECT_EQ(level->eventId, "");
    EXPECT_EQ(level->currentWeek, 0);
    EXPECT_EQ(Ids(level->listSong), (std::vector<std::string>{"a"}));
}

TEST_F(LevelControllerTest, AnEventScenesCopyHandsOverItsCatalogueAndGoes) {
    LevelController* first = MakeLevelController(MakeCatalogue({{"a", 0}}));
    auto eventCatalogue = MakeCatalogue({{"e", 0}});
    LevelController* copy = nullptr;
    {
        engine::ConstructionScope scope;
        copy = engine::GameObject::Create("EventLevel")->AddComponent<LevelController>();
        // Filled in before the scope closes. The hand-over to the first controller is visible
        // right after that, without a step, while the copy itself goes during the next one.
        copy->eventSongData = eventCatalogue;
    }
    EXPECT_EQ(first->eventSongData, eventCatalogue);
    // A Ref turns false once its object is destroyed; the raw pointer could not tell.
    engine::Ref<engine::GameObject> copyObject(copy->gameObject());
    Step();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(LevelController::ins.get(), first);
}

TEST_F(LevelControllerTest, SceneNamesByMode) {
    LevelController* level = MakeLevelController(MakeCatalogue({{"a", 0}}));
    struct Case {
        GameMode mode;
        // Counts in Challenge rows alone, where it picks the variant of the challenge scene. The
        // other rows hold FreePlay as a filler.
        GameMode challenge;
        const char* scene;
    } cases[] = {
        {GameMode::FreePlay, GameMode::FreePlay, "Game"},
        {GameMode::StoryMode, GameMode::FreePlay, "Game"},
        {GameMode::EventMode, GameMode::FreePlay, "Game"},
        {GameMode::PebblonFreePlay, GameMode::FreePlay, "PebblonGame"},
        {GameMode::FreePlayShottingGame, GameMode::FreePlay, "ShottingGame"},
        {GameMode::CharacterTest, GameMode::FreePlay, "GameCharTestSimulator"},
        {GameMode::FreePlayNoteUp, GameMode::FreePlay, "GameDownToUp"},
        {GameMode::StoryModeNoteUp, GameMode::FreePlay, "GameDownToUp"},
        {GameMode::TwoJondal, GameMode::FreePlay, "GameTwoJondal"},
        {GameMode::Challenge, GameMode::FreePlay, "GameChallenge"},
        {GameMode::Challenge, GameMode::PebblonFreePlay, "GameChallengePebblon"},
        {GameMode::Challenge, GameMode::FreePlayShottingGame, "GameChallengeShooting"},
        {GameMode::Challenge, GameMode::FreePlayNoteUp, "GameChallengeDownToUp"},
    };
    for (const Case& c : cases) {
        // Writes the field directly, which leaves the song list alone; the scene name depends on
        // the two modes and needs no list.
        level->gameMode = c.mode;
        level->gameModeChallenge = c.challenge;
        EXPECT_EQ(LevelController::GetSceneGameName(), c.scene) << game::ToString(c.mode);
    }
}

TEST_F(LevelControllerTest, BoostAvailabilityByMode) {
    LevelController* level = MakeLevelController(MakeCatalogue({{"a", 0}}));
    level->gameMode = GameMode::Challenge;
    level->gameModeChallenge = GameMode::FreePlayShottingGame;
    EXPECT_FALSE(level->HasGhostTappingItem());
    // Within a challenge the underlying mode decides, so the same gameMode now gives the opposite
    // answer.
    level->gameModeChallenge = GameMode::FreePlay;
    EXPECT_TRUE(level->HasGhostTappingItem());
    level->gameMode = GameMode::PebblonFreePlay;
    EXPECT_FALSE(level->HasGhostTappingItem());
    EXPECT_FALSE(level->HasLuckyStarBoostItem());
    level->gameMode = GameMode::FreePlay;
    EXPECT_TRUE(level->HasLuckyStarBoostItem());
    engine::PlayerPrefs::SetString("OLSBT", "0");  // the switch as the previous run cached it
    // The mode has not changed since the last check, so the stored switch alone turns the boost
    // off, and it is read at each call.
    EXPECT_FALSE(level->HasLuckyStarBoostItem());
}

TEST_F(LevelControllerTest, StartUpAppliesTheDefaultDifficultyAndFollowsRemoteValues) {
    GameConfig::defaultDifficulty = 2;
    // Made before the controller, so that it is there to be followed when the controller starts.
    game::RemoteConfig* remote = engine::GameObject::Create("RemoteConfig")->AddComponent<game::RemoteConfig>();
    LevelController* level = MakeLevelController(MakeCatalogue({{"a0", 0}, {"b1", 1}}));
    EXPECT_EQ(level->gameDifficultMode, game::Difficulty::hard);
    // Moved away from the default, so that finding hard again after the event proves it was
    // applied a second time.
    level->gameDifficultMode = game::Difficulty::easy;
    GameConfig::weekOrder = 21;
    // One event refreshes both: the difficulty goes back to the default and the new order 21 puts
    // week 1 before week 0.
    remote->onRemoteConfigLoad.Invoke();
    EXPECT_EQ(level->gameDifficultMode, game::Difficulty::hard);
    EXPECT_EQ(Ids(level->orderedSongs), (std::vector<std::string>{"b1", "a0"}));

    // Once a song is under way the player's difficulty stands, however late the values come.
    level->gameDifficultMode = game::Difficulty::easy;
    // Starting a song is what ends the period in which remote values may replace the difficulty.
    level->StartGame(GameMode::FreePlay, "a0", false);
    remote->onRemoteConfigLoad.Invoke();
    EXPECT_EQ(level->gameDifficultMode, game::Difficulty::easy);
}

}  // namespace
