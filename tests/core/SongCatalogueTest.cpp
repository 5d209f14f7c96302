/*
 * Follows the song catalogue from its JSON text to the Song objects that the game uses.
 * SongData::Parse builds the list, and the resource loader serves the shipped catalogues as the
 * same type; bad or missing input gives one logged error and an empty or shortened catalogue, not
 * null. Unlocks and favourites are kept in PlayerPrefs under the song id, apart from the
 * catalogue. The icon tests use a second fixture with its own content folder, because parsing also
 * loads the pictures that a song names.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameStatic.h"
#include "core/Song.h"
#include "core/SongData.h"
#include "core/SongDataUnitTest.h"
#include "core/SongDiscAvatar.h"
#include "engine/render/Sprite.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace {
using game::Difficulty;
using game::Song;
using game::SongData;

class SongCatalogueTest : public testing_support::EngineTest {};

TEST_F(SongCatalogueTest, FileIdFallsBackToIdAndNamesTheClips) {
    // The arguments are id, fileId, song name and singer, then the flags for unlocked, online,
    // song data and vocals. The fileId is empty here, so the id stands in for it.
    Song song("intro", "", "Intro", "Bee", false, false, true, true);
    EXPECT_EQ(song.GetFileId(), "intro");
    EXPECT_EQ(song.InstClipName(), "intro_Inst");
    EXPECT_EQ(song.VoicesClipName(), "intro_Voices");
    song.hasVocal = false;
    // Without vocals there is a single clip, so both names are the plain file id with no suffix.
    EXPECT_EQ(song.InstClipName(), "intro");
    EXPECT_EQ(song.VoicesClipName(), "intro");
    song.fileId = "intro-v2";
    EXPECT_EQ(song.GetFileId(), "intro-v2");
}

TEST_F(SongCatalogueTest, SpeedMultipleOfEachDifficulty) {
    Song song;
    song.speedMultipleHard = 1.5f;
    song.speedMultipleEasy = 0.75f;
    // Normal reads speedMultiple, which was left at its default of 1, while the other two
    // difficulties have fields of their own.
    EXPECT_FLOAT_EQ(song.GetSpeedMultiple(Difficulty::normal), 1.0f);
    EXPECT_FLOAT_EQ(song.GetSpeedMultiple(Difficulty::hard), 1.5f);
    EXPECT_FLOAT_EQ(song.GetSpeedMultiple(Difficulty::easy), 0.75f);
}

TEST_F(SongCatalogueTest, FullConstructorFoldsTheSearchKeys) {
    Song song("x", "x", "Đường Về", "Ca Sĩ", true, true, false, false);
    // Accents are removed and case is kept. "Đ" needs a mapping of its own, since Unicode does not
    // decompose it into D and a mark.
    EXPECT_EQ(song.songNameUnicode(), "Duong Ve");
    EXPECT_EQ(song.singerUnicode(), "Ca Si");
    EXPECT_TRUE(song.unlock());
    EXPECT_TRUE(song.IsOnline());
    EXPECT_FALSE(song.hasSongData());
    EXPECT_FALSE(song.hasVocal);
    EXPECT_EQ(song.week, 1);  // the other fields keep their defaults
    EXPECT_TRUE(song.isIncludeInBuild);
}

TEST_F(SongCatalogueTest, PerSongUnlocksLiveInPreferences) {
    Song plindo("Plindo", "", "", "", false, false, true, true);
    Song other("other", "", "", "", false, false, true, true);
    EXPECT_TRUE(plindo.IsChar2Unlocked());  // a free second character
    EXPECT_FALSE(other.IsChar2Unlocked());
    other.UnlockChar2();
    EXPECT_TRUE(other.IsChar2Unlocked());
    // The key is a fixed text followed by the song id, here "IsUnlockChar2" and "other". Changing
    // either part would lose the unlocks that players already have.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsUnlockChar2other"), 1);
    EXPECT_FALSE(other.IsNoteUpUnlocked());
    other.UnlockNoteUp();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlock-note_up-other"), 1);
    EXPECT_TRUE(other.IsNoteUpUnlocked());
}

TEST_F(SongCatalogueTest, LogSongInfoLine) {
    Song song("a", "fa", "Name", "Who", true, false, true, true);
    song.LogSongInfo();
    EXPECT_TRUE(logs->Contains(
        "id :: a - fileID :: fa - songName :: Name - singer :: Who - unlock :: True - isOnline :: False - "
        "hasSongData :: True"));
}

TEST_F(SongCatalogueTest, CatalogueFileReadsEveryFieldWithDefaultsForMissingOnes) {
    auto data = SongData::Parse(R"({
        "listSong": [
            {"id": "s1", "fileId": "f1", "songName": "One", "singer": "A", "speedMultipleEasy": 0.5,
             "speedMultiple": 1.25, "speedMultipleHard": 2, "hasVocal": false, "week": 3, "weekId": "wk3",
             "myCharacterIcon": "icons/bf", "opCharacterIcon": "icons/op", "isDataSwap": true,
             "isSelectBackground": false, "isIncludeInBuild": false, "isFastFollow": true, "isInstallTime": true,
             "isMappingNote": true, "hasNoteUpMode": false, "isFreePlayOnly": true, "startTime": 1.5,
             "endTime": 90, "unlock": true, "IsOnline": true, "hasSongData": false, "costAds": 4,
             "songNameUnicode": "one", "singerUnicode": "a"},
            {"id": "s2"}
        ],
        "listNewSongsID": ["s2"],
        "eventData": {"eventId": "halloween", "eventName": "Spooky",
                      "listWeekSetting": [{"index": 0, "weekName": "First", "hardMode": 2}],
                      "listEventReward": [{"weekIndex": 0, "rewardType": 1, "rewardId": "gf-2"}]}
    })", "test");
    ASSERT_EQ(data->listSong.size(), 2u);
    const Song& s1 = *data->listSong[0];
    EXPECT_EQ(s1.fileId, "f1");
    EXPECT_FLOAT_EQ(s1.speedMultipleEasy, 0.5f);
    EXPECT_FLOAT_EQ(s1.speedMultiple, 1.25f);
    EXPECT_FLOAT_EQ(s1.speedMultipleHard, 2.0f);
    EXPECT_FALSE(s1.hasVocal);
    EXPECT_EQ(s1.week, 3);
    EXPECT_EQ(s1.weekId, "wk3");
    EXPECT_EQ(s1.opCharacterIcon, nullptr);  // not among these resources; SongIconTest loads real ones
    EXPECT_TRUE(s1.isDataSwap);
    EXPECT_FALSE(s1.isSelectBackground);
    EXPECT_FALSE(s1.isIncludeInBuild);
    EXPECT_TRUE(s1.isFastFollow && s1.isInstallTime && s1.isMappingNote && s1.isFreePlayOnly);
    EXPECT_FALSE(s1.hasNoteUpMode);
    EXPECT_FLOAT_EQ(s1.startTime, 1.5f);
    EXPECT_FLOAT_EQ(s1.endTime, 90.0f);
    EXPECT_TRUE(s1.unlock() && s1.IsOnline());
    EXPECT_FALSE(s1.hasSongData());
    EXPECT_EQ(s1.costAds(), 4);
    EXPECT_EQ(s1.songNameUnicode(), "one");

    const Song& s2 = *data->listSong[1];
    // The second entry has nothing but an id, so everything checked from here to the file id is a
    // default.
    EXPECT_EQ(s2.week, 1);
    EXPECT_TRUE(s2.hasVocal && s2.isIncludeInBuild && s2.hasNoteUpMode && s2.hasSongData());
    EXPECT_FLOAT_EQ(s2.speedMultiple, 1.0f);
    EXPECT_EQ(s2.GetFileId(), "s2");

    EXPECT_EQ(data->listNewSongsID, std::vector<std::string>{"s2"});
    EXPECT_EQ(data->eventData.eventId, "halloween");
    ASSERT_EQ(data->eventData.listWeekSetting.size(), 1u);
    // The file holds the number 2 and the setting holds the enum value, so the order of the
    // Difficulty values is part of the file format.
    EXPECT_EQ(data->eventData.listWeekSetting[0].hardMode, Difficulty::hard);
    ASSERT_EQ(data->eventData.listEventReward.size(), 1u);
    EXPECT_EQ(data->eventData.listEventReward[0].rewardType, game::EventRewardType::GirlFriend);
    // The reward in the file has no "number", so this is the default.
    EXPECT_EQ(data->eventData.listEventReward[0].number, 1);
    // The icons named by the first song are not found here, yet that must not count as an error.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(SongCatalogueTest, BrokenCatalogueIsOneErrorAndAnEmptyCatalogue) {
    // Four ways to fail: text that breaks off, a root that is not an object, a listSong that is
    // not an array, and no text at all.
    for (const char* text : {"{\"listSong\": [", "[1, 2]", "{\"listSong\": {\"id\": \"a\"}}", ""}) {
        // Cleared for each text, so that the count below belongs to this text alone.
        logs->Clear();
        auto data = SongData::Parse(text, "broken");
        ASSERT_TRUE(data) << text;
        EXPECT_TRUE(data->listSong.empty()) << text;
        EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1) << text;
    }
}

TEST_F(SongCatalogueTest, EntriesThatAreNotSongsAreLeftOutWithOneError) {
    auto data = SongData::Parse(R"({"listSong": [{"id": "a"}, 3, "b", {"id": "c"}]})", "mixed");
    // The number 3 and the text "b" are skipped and the valid songs move together, so "c" is at
    // index 1. Both bad entries share one error.
    ASSERT_EQ(data->listSong.size(), 2u);
    EXPECT_EQ(data->listSong[1]->id, "c");
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1);
}

TEST_F(SongCatalogueTest, ResourceLoaderServesTheShippedCatalogues) {
    auto main = engine::Resources::Load<SongData>("SongData");
    ASSERT_TRUE(main);
    // The tutorial, then the first two demo songs, all of week 0 and in the build; the rest of the
    // catalogue is the content tests' business.
    ASSERT_GE(main->listSong.size(), 3u);
    EXPECT_EQ(main->listSong[0]->id, Song::TutorialId);
    EXPECT_EQ(main->listSong[1]->id, "demo-sunrise");
    EXPECT_EQ(main->listSong[1]->songName, "Sunrise Run");
    EXPECT_EQ(main->listSong[2]->id, "demo-nightdrive");
    EXPECT_EQ(main->listSong[2]->GetFileId(), "demo-nightdrive");
    EXPECT_EQ(main->listSong[2]->songName, "Night Drive");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(main->listSong[i]->week, 0);
        EXPECT_TRUE(main->listSong[i]->isIncludeInBuild);
    }
    auto characterTest = engine::Resources::Load<SongData>("SongDataCharacterTest");
    ASSERT_TRUE(characterTest);
    EXPECT_FALSE(characterTest->listSong.empty());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(SongCatalogueTest, MissingCatalogueResourceIsOneErrorAndAnEmptyCatalogue) {
    auto data = engine::Resources::Load<SongData>("NoSuchCatalogue");
    // A missing resource still gives an object, so a caller can go through its list without a null
    // check first.
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->listSong.empty());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1);
}

TEST_F(SongCatalogueTest, FavouritesInCatalogueOrder) {
    auto data = SongData::Parse(R"({"listSong": [{"id": "a"}, {"id": "b"}, {"id": "c"}]})", "t");
    // Marked in the order c, a, so that the result shows the catalogue's order and not that of
    // marking. For "b" the value 0 is stored, which counts as not a favourite.
    game::GameStatic::setFavoriteSong("c", 1);
    game::GameStatic::setFavoriteSong("a", 1);
    game::GameStatic::setFavoriteSong("b", 0);
    auto favourites = data->GetFavoriteSongs();
    ASSERT_EQ(favourites.size(), 2u);
    EXPECT_EQ(favourites[0]->id, "a");
    EXPECT_EQ(favourites[1]->id, "c");
}

TEST_F(SongCatalogueTest, SelfCheckReportsMissingStagesAndChartsThenFinishes) {
    auto* check = engine::GameObject::Create("Check")->AddComponent<game::SongDataUnitTest>();
    // Assigned after the component was added; the check itself runs in the Step below.
    check->songData = SongData::Parse(
        R"({"listSong": [{"id": "remote-only", "isIncludeInBuild": false}, {"id": "in-build"}]})", "t");
    Step();
    // A missing stage ("level") is reported for both songs, but a missing chart ("map") only for
    // the song in the build. "remote-only" thus gives one message and "in-build" two.
    EXPECT_EQ(logs->CountContaining("Thieu level trong build remote-only"), 1);
    EXPECT_EQ(logs->CountContaining("Thieu map trong build remote-only"), 0);
    EXPECT_EQ(logs->CountContaining("Thieu map trong build in-build"), 1);
    EXPECT_EQ(logs->CountContaining("Thieu level trong build in-build"), 1);
    auto entries = logs->Entries();
    ASSERT_FALSE(entries.empty());
    // The closing message must come last, which shows that missing files do not stop the check
    // halfway.
    EXPECT_EQ(entries.back().text, "Hoan thanh unit test songData");
}

}  // namespace

namespace {

class SongIconTest : public testing_support::EngineTest {
protected:
    // Points the engine at the fixture content, where icons/bf and icons/op exist as real
    // pictures.
    void Configure(engine::EngineConfig& config) override {
        config.contentDir = testing_support::FixturePath("content");
    }
};

TEST_F(SongIconTest, IconsAreLoadedByResourcePathAndAMissingOneIsNone) {
    auto data = game::SongData::Parse(
        R"({"listSong": [{"id": "a", "myCharacterIcon": "icons/bf", "opCharacterIcon": "icons/op"},
                         {"id": "b", "opCharacterIcon": "icons/nobody"}]})",
        "t");
    ASSERT_EQ(data->listSong.size(), 2u);
    ASSERT_TRUE(data->listSong[0]->myCharacterIcon);
    ASSERT_TRUE(data->listSong[0]->opCharacterIcon);
    // The width comes from the picture file itself, so this shows that the image was really read.
    EXPECT_FLOAT_EQ(data->listSong[0]->myCharacterIcon->rect.width, 4.0f);
    // No path and a path that leads nowhere both end as null, but only the second is logged, once
    // and with the song and the picture named.
    EXPECT_EQ(data->listSong[1]->myCharacterIcon, nullptr);
    EXPECT_EQ(data->listSong[1]->opCharacterIcon, nullptr);
    EXPECT_EQ(logs->CountContaining("Song b: the picture icons/nobody"), 1);
}

TEST_F(SongIconTest, DiscPictureOfTheFirstMatchingIdElseTheFirst) {
    auto bf = engine::Resources::Load<engine::Sprite>("icons/bf");
    auto op = engine::Resources::Load<engine::Sprite>("icons/op");
    ASSERT_TRUE(bf && op);
    auto* discs = engine::GameObject::Create("Discs")->AddComponent<game::SongDiscAvatar>();
    // The two lists run in parallel: the picture at an index belongs to the id text at the same
    // index.
    discs->listId = {"zz", "night", "drive"};
    discs->listAvatar = {bf, op, bf};
    EXPECT_EQ(game::SongDiscAvatar::ins.get(), discs);
    // An entry matches when its text occurs inside the song id. "demo-nightdrive" contains both
    // "night" and "drive", and the search stops at the first, index 1.
    EXPECT_EQ(discs->getAvatar("demo-nightdrive"), op);  // the second and the third match: the second wins
    // No text in the list occurs in "sunrise", so the picture at index 0 is used.
    EXPECT_EQ(discs->getAvatar("sunrise"), bf);
    discs->listAvatar.clear();
    // The ids are still there but the pictures are gone, so even the fallback to index 0 has
    // nothing to return and the answer is null.
    EXPECT_EQ(discs->getAvatar("sunrise"), nullptr);
}

}  // namespace
