/*
 * Exercises saved data at three levels: preference-backed stores, text and byte files in the data
 * folder, and typed binary records. The preference cases write through a store and read the raw
 * key, or the other way round, which fixes the key names as well as the values. The file cases
 * cover the path rule that keeps access inside the data folder and the result object that carries
 * a value or an error. The record cases save structs that describe their own layout, then damage,
 * replace or mislabel the file and expect Load to answer with nothing. Captured log lines are part
 * of the expected behaviour throughout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "presentation/audio/AudioPrefsKeys.h"
#include "core/BinaryFileStore.h"
#include "core/KeyValueStore.h"
#include "core/LevelController.h"
#include "core/StoreProvider.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SongFixtures.h"

namespace {
namespace fs = std::filesystem;
using game::StoreProvider;

class StoresTest : public testing_support::EngineTest {};

// Each getter supplies its own default when the key is missing, and the Has methods answer from
// the key and not from the getter. A caller can therefore tell a player who chose nothing from one
// who chose the default.
TEST_F(StoresTest, ProfileDefaultsOnAFreshInstall) {
    game::IPlayerProfileStore& profile = StoreProvider::instance.PlayerProfileStore();
    EXPECT_EQ(profile.InUseCharacter(), "default-bf");
    EXPECT_EQ(profile.InUseOpponent(), "default-op");
    EXPECT_EQ(profile.InUseGirlfriend(), "default-gf");
    EXPECT_EQ(profile.GetPlayerName(), "Anonymous");
    EXPECT_EQ(profile.CurrentWeekUnlock(), 0);
    EXPECT_EQ(profile.NoteUpWeekUnlock(), 0);
    EXPECT_FALSE(profile.HasInUseCharacter());
    EXPECT_FALSE(profile.HasInUseOpponent());
    EXPECT_FALSE(profile.HasInUseGirlfriend());
    EXPECT_FALSE(profile.HasPlayerName());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("InUseCharacter"));  // defaults are never written back
}

// The characters are written straight to PlayerPrefs, as another writer of these keys would do, to
// show that the store reads the same names. The opponent and girlfriend keys are the player's key
// with "OP-" or "GF-" in front.
TEST_F(StoresTest, ProfileReadsTheSelectorsKeys) {
    engine::PlayerPrefs::SetString("InUseCharacter", "pico");
    engine::PlayerPrefs::SetString("OP-InUseCharacter", "dad");
    engine::PlayerPrefs::SetString("GF-InUseCharacter", "gf2");
    game::IPlayerProfileStore& profile = StoreProvider::instance.PlayerProfileStore();
    profile.SetPlayerName("Kim");
    EXPECT_TRUE(profile.HasInUseCharacter() && profile.HasInUseOpponent() && profile.HasInUseGirlfriend());
    EXPECT_EQ(profile.InUseOpponent(), "dad");
    EXPECT_EQ(profile.GetPlayerName(), "Kim");
    EXPECT_TRUE(profile.HasPlayerName());
}

TEST_F(StoresTest, WeekKeysPutTheEventIdFirstForStoryAndLastForNoteUp) {
    auto* level = testing_support::MakeLevelController(testing_support::MakeCatalogue({{"a", 0}}));
    game::IPlayerProfileStore& profile = StoreProvider::instance.PlayerProfileStore();
    profile.SetCurrentWeekUnlock(1);
    profile.SetNoteUpWeekUnlock(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("current-week-unlock"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("current-week-unlock_"), 2);
    // The profile reference was taken before this change, yet its next calls use the new id, so
    // the key is built on each call and not kept. Story gives "E" + "current-week-unlock" and
    // note-up gives "current-week-unlock_" + "E". The 1 and 2 stored earlier stay under their old
    // keys.
    level->eventId = "E";
    profile.SetCurrentWeekUnlock(3);
    profile.SetNoteUpWeekUnlock(4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ecurrent-week-unlock"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("current-week-unlock_E"), 4);
    EXPECT_EQ(profile.CurrentWeekUnlock(), 3);
    EXPECT_EQ(profile.NoteUpWeekUnlock(), 4);
}

TEST_F(StoresTest, HardModeIsUnlockedOnlyByAStoredOne) {
    game::IHardModeUnlockStore& hard = StoreProvider::instance.HardModeUnlockStore();
    EXPECT_FALSE(hard.IsUnlocked("week-2"));
    // A stored 2 is non-zero but still locked, because the test is for equality with 1. Set adds
    // "-hard-mode-unlock" to the name it is given, so callers pass the bare name.
    hard.Set("week-2", 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("week-2-hard-mode-unlock"), 2);
    EXPECT_FALSE(hard.IsUnlocked("week-2"));
    hard.Set("week-2", 1);
    EXPECT_TRUE(hard.IsUnlocked("week-2"));
}

// Addresses are compared, not contents. Callers may keep the returned reference, as the file
// system fixture below does.
TEST_F(StoresTest, StoreProviderHandsOutOneInstanceOfEach) {
    EXPECT_EQ(&StoreProvider::instance.PlayerProfileStore(), &StoreProvider::instance.PlayerProfileStore());
    EXPECT_EQ(&StoreProvider::instance.HardModeUnlockStore(), &StoreProvider::instance.HardModeUnlockStore());
    EXPECT_EQ(&StoreProvider::instance.FileSystem(), &StoreProvider::instance.FileSystem());
}

// Adds nothing of its own, so what is tested is the behaviour a derived store inherits.
class TestStore : public game::KeyValueStore {};

TEST_F(StoresTest, TypedValuesRoundTripAndMissingKeysAnswerTheDefault) {
    TestStore store;
    store.SetValue("i", 7);
    store.SetValue("f", 2.5f);
    store.SetValue("s", std::string("text"));
    // A string literal must be stored as a string. The read below names std::string outright so
    // that the type is not taken from the literal default.
    store.SetValue("c", "literal");
    EXPECT_EQ(store.GetValue("i", 0), 7);
    EXPECT_FLOAT_EQ(store.GetValue("f", 0.0f), 2.5f);
    EXPECT_EQ(store.GetValue<std::string>("s", ""), "text");
    EXPECT_EQ(store.GetValue<std::string>("c", ""), "literal");
    EXPECT_EQ(store.GetValue("missing", 42), 42);
    // Asking for a missing key returns the default without storing it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("missing"));
    EXPECT_TRUE(logs->Contains("typecode: Int32, 9"));
    EXPECT_TRUE(logs->Contains("typecode: Single, 13"));
    EXPECT_TRUE(logs->Contains("typecode: String, 18"));
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

// The type alone decides: 5 would fit an Int32, yet the 64-bit and 16-bit forms are refused
// without conversion. Integers of another width report a mismatch, while Boolean and Double report
// an unsupported type. The braces around the literals fix the exact type that reaches the
// template.
TEST_F(StoresTest, OtherTypesRaiseTheirErrorsAndWriteNothing) {
    TestStore store;
    store.SetValue("wide", int64_t{5});
    EXPECT_TRUE(logs->Contains("typecode: Int64, 11"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Type mismatch: Int64 is not Int32"));
    store.SetValue("short", int16_t{5});
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Type mismatch: Int16 is not Int32"));
    store.SetValue("flag", true);
    EXPECT_TRUE(logs->Contains("typecode: Boolean, 3"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Unsupport type: Boolean"));
    store.SetValue("double", 1.5);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Unsupport type: Double"));
    for (const char* key : {"wide", "short", "flag", "double"}) EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;

    engine::PlayerPrefs::SetInt("i", 3);
    // The write above logged the same Int64 message, so the log is emptied to prove that the read
    // raises it as well. The read then returns the default 9 and not the stored 3.
    logs->Clear();
    EXPECT_EQ(store.GetValue("i", int64_t{9}), 9);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Type mismatch: Int64 is not Int32"));
    EXPECT_TRUE(store.GetValue("i", true));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Unsupport type: Boolean, Boolean"));
}

// The typed store leaves saving to the preference store's own schedule; quitting commits it.
TEST_F(StoresTest, AWriteWithoutSaveSurvivesANormalShutdown) {
    StoreProvider::instance.HardModeUnlockStore().Set("song", 1);
    // Confirms that the value is still unsaved at this point. Without this check the test could
    // pass because Set had saved at once, and would say nothing about shutdown.
    EXPECT_TRUE(engine::PlayerPrefs::HasPendingWrites());
    Restart();
    EXPECT_TRUE(StoreProvider::instance.HardModeUnlockStore().IsUnlocked("song"));
}

// Settings saved under a key become unreachable when its text changes, so the exact strings are
// fixed here. EXPECT_STREQ compares the characters, not the pointers.
TEST_F(StoresTest, AudioPreferenceKeys) {
    EXPECT_STREQ(game::AudioPrefsKeys::audioFolder, "Audio/");
    EXPECT_STREQ(game::AudioPrefsKeys::musicVolumeKey, "MUSIC_VOLUME_KEY");
    EXPECT_STREQ(game::AudioPrefsKeys::allSoundKey, "ALL_SOUND_KEY");
}

class FileSystemTest : public testing_support::EngineTest {
protected:
    // Bound while the fixture is constructed, which GoogleTest does before it calls SetUp, so the
    // provider must be able to hand out the file system by then.
    game::IFileSystem& files = StoreProvider::instance.FileSystem();
};

// A successful write returns the path it was given, and a refused one returns an empty string. The
// second write finds the folder in place, so the number of creation messages stays at 1.
TEST_F(FileSystemTest, WritingIntoANewFolderCreatesItOnce) {
    EXPECT_EQ(files.WriteAllText("cache/images/a.txt", "one"), "cache/images/a.txt");
    EXPECT_EQ(logs->CountContaining("Create directory: "), 1);
    EXPECT_EQ(files.WriteAllText("cache/images/b.txt", "two"), "cache/images/b.txt");
    EXPECT_EQ(logs->CountContaining("Create directory: "), 1);
    EXPECT_TRUE(files.Exists("cache/images/a.txt"));
    auto text = files.ReadAllText("cache/images/b.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text.value, "two");
}

TEST_F(FileSystemTest, WritesReplaceTheWholeFileAndBytesRoundTrip) {
    files.WriteAllText("f.txt", "a long first text");
    // The second text is shorter on purpose: a write that did not truncate would leave the tail of
    // the first one behind.
    files.WriteAllText("f.txt", "short");
    EXPECT_EQ(*files.ReadAllText("f.txt").value, "short");
    // The zeros would cut the data short if it passed through a C string, and the 10 is a line
    // feed, which text mode may rewrite on some platforms.
    const std::vector<uint8_t> bytes{0, 1, 255, 10, 0};
    EXPECT_EQ(files.WriteAllBytes("b.bin", bytes), "b.bin");
    EXPECT_EQ(*files.ReadAllBytes("b.bin").value, bytes);
}

// An absolute path is judged by where it points, and it comes back in the form it was passed.
TEST_F(FileSystemTest, AbsolutePathsInsideTheDataFolderAreAccepted) {
    const std::string inside = (dataDir / "img.png").string();
    EXPECT_EQ(files.WriteAllText(inside, "x"), inside);
    EXPECT_TRUE(files.Exists(inside));
}

TEST_F(FileSystemTest, PathsLeavingTheDataFolderAreRefused) {
    testing_support::TempFolder outside;
    const std::string target = (outside.path() / "escape.txt").string();
    // Three ways out are tried: a direct parent step, a path that enters a folder and then climbs
    // twice, so that "a/../../escape.txt" amounts to "../escape.txt", and an absolute path into
    // another temporary folder. A check that looked just at the start of the path would miss the
    // second.
    for (const std::string& path : {std::string("../escape.txt"), std::string("a/../../escape.txt"), target}) {
        logs->Clear();
        EXPECT_EQ(files.WriteAllText(path, "x"), "") << path;
        EXPECT_EQ(logs->CountContaining("outside the data folder"), 1) << path;
        EXPECT_FALSE(files.Exists(path));
        auto read = files.ReadAllText(path);
        EXPECT_FALSE(read);
        EXPECT_FALSE(read.error.empty());
    }
    // The return values are not enough, so the disk is checked too: the absolute target and the
    // place where both relative paths would have landed.
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(dataDir.parent_path() / "escape.txt"));
}

TEST_F(FileSystemTest, ReadErrorsReachTheCaller) {
    auto read = files.ReadAllText("missing.txt");
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("missing.txt"), std::string::npos);
    // A failed read reports through its result and leaves it to the caller to log.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

// Shows what BinaryFileStore asks of a record: a type tag, a version, a WriteBinary, and a static
// ReadBinary that returns nothing when the data does not fit.
struct Recording {
    static constexpr const char* kBinaryTypeTag = "NoteRecording";
    static constexpr uint32_t kBinaryVersion = 2;
    std::string songId;
    std::vector<float> times;
    bool finished = false;

    // ReadBinary must take the fields in this same order, since no field names are written. The
    // count goes ahead of the floats so that the reader knows how many follow.
    void WriteBinary(game::BinaryWriter& out) const {
        out.WriteString(songId);
        out.WriteU32(static_cast<uint32_t>(times.size()));
        for (float t : times) out.WriteFloat(t);
        out.WriteBool(finished);
    }
    static std::optional<Recording> ReadBinary(game::BinaryReader& in, uint32_t /*version*/) {
        Recording r;
        uint32_t count = 0;
        // The count comes from the file, so it is checked before resize allocates anything. A
        // float takes 4 bytes: with 12 bytes left at most 3 can follow, and a count of 1000000 is
        // rejected here.
        if (!in.ReadString(r.songId) || !in.ReadU32(count) || count > in.remaining() / 4) return std::nullopt;
        r.times.resize(count);
        for (float& t : r.times)
            if (!in.ReadFloat(t)) return std::nullopt;
        if (!in.ReadBool(r.finished)) return std::nullopt;
        return r;
    }
};

// A second record type with its own tag, small enough that a file can be made which is valid in
// itself but wrong for Recording.
struct OtherRecord {
    static constexpr const char* kBinaryTypeTag = "Other";
    static constexpr uint32_t kBinaryVersion = 1;
    int value = 0;
    void WriteBinary(game::BinaryWriter& out) const { out.WriteInt(value); }
    static std::optional<OtherRecord> ReadBinary(game::BinaryReader& in, uint32_t) {
        OtherRecord r;
        if (!in.ReadInt(r.value)) return std::nullopt;
        return r;
    }
};

class BinaryFileStoreTest : public testing_support::EngineTest {
protected:
    game::BinaryFileStore& store = game::BinaryFileStore::instance;
    // Returns the raw file, or an empty string when it cannot be opened.
    std::string Bytes(const std::string& file) {
        std::ifstream in(dataDir / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the store reads the file.
    void Overwrite(const std::string& file, const std::string& bytes) {
        std::ofstream(dataDir / file, std::ios::binary | std::ios::trunc) << bytes;
    }
};

// The name becomes the file name plus ".dat", and leaving it out selects "gamedata.dat". The
// sample floats are exact in binary, so comparing the vectors with == is sound.
TEST_F(BinaryFileStoreTest, RecordsRoundTripUnderTheirNames) {
    Recording r{"song-1", {0.5f, 1.25f, 3.0f}, true};
    ASSERT_TRUE(store.Save(r, "song-1"));
    EXPECT_TRUE(fs::exists(dataDir / "song-1.dat"));
    auto back = store.Load<Recording>("song-1");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->songId, "song-1");
    EXPECT_EQ(back->times, r.times);
    EXPECT_TRUE(back->finished);
    ASSERT_TRUE(store.Save(OtherRecord{7}));
    EXPECT_TRUE(fs::exists(dataDir / "gamedata.dat"));
    EXPECT_EQ(store.Load<OtherRecord>()->value, 7);
}

TEST_F(BinaryFileStoreTest, LoadingANameNeverSavedAnswersNoneAndCreatesNoFile) {
    EXPECT_FALSE(store.Load<Recording>("never"));
    EXPECT_FALSE(fs::exists(dataDir / "never.dat"));
    // A file that does not exist is a normal answer and logs no error, unlike a file that exists
    // but cannot be decoded.
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
}

TEST_F(BinaryFileStoreTest, AShorterRecordLeavesNothingOfALongerOne) {
    ASSERT_TRUE(store.Save(Recording{"long", std::vector<float>(100, 1.0f), false}, "r"));
    const size_t longSize = Bytes("r.dat").size();
    ASSERT_TRUE(store.Save(Recording{"s", {}, false}, "r"));
    // The first record holds 100 floats and the second none. Bytes left over from the first would
    // make the file fail to load, as the trailing-byte case below shows.
    EXPECT_LT(Bytes("r.dat").size(), longSize);
    auto back = store.Load<Recording>("r");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->times.empty());
}

TEST_F(BinaryFileStoreTest, AFileOfAnotherTypeAnswersNone) {
    ASSERT_TRUE(store.Save(OtherRecord{3}, "r"));
    EXPECT_FALSE(store.Load<Recording>("r"));
    // The stored tag is compared with the requested type's tag, and the message names both.
    EXPECT_EQ(logs->CountContaining("holds a Other, not a NoteRecording"), 1);
}

TEST_F(BinaryFileStoreTest, DamagedFilesAnswerNoneWithOneLogLine) {
    ASSERT_TRUE(store.Save(Recording{"song", {1, 2, 3}, true}, "r"));
    const std::string good = Bytes("r.dat");
    std::string flipped = good;
    // One bit changes and the length stays the same, so size checks cannot notice it.
    flipped[flipped.size() - 3] ^= 0x40;
    std::string huge = good;  // a payload size far beyond the file
    // The index adds up to 32. The 13 is the length of the tag "NoteRecording", so renaming the
    // tag means changing this sum, or another byte gets altered.
    huge[4 + 2 + 2 + 13 + 4 + 7] = '\x7F';
    const std::string cases[] = {
        "",
        "not a save file at all",
        good.substr(0, good.size() - 1),  // truncated
        good + "x",                       // trailing bytes
        flipped,                          // checksum mismatch
        huge,
        "TLBF",
    };
    for (const std::string& bytes : cases) {
        Overwrite("r.dat", bytes);
        // Cleared for each case so that the count below means exactly one error per damaged file.
        // An empty file is among them and counts as damaged, not as missing.
        logs->Clear();
        EXPECT_FALSE(store.Load<Recording>("r")) << bytes.size();
        EXPECT_EQ(logs->Count(engine::LogLevel::Error), 1) << bytes.size();
    }
}

// The same record as a later build of the game writes it.
struct NewerRecording : Recording {
    // Hides the inherited version 2, while the tag and the writer still come from Recording. The
    // type check therefore passes and the version is the one reason left to refuse the file.
    static constexpr uint32_t kBinaryVersion = 9;
};

TEST_F(BinaryFileStoreTest, ANewerRecordVersionIsNotLoaded) {
    NewerRecording newer;
    newer.songId = "x";
    ASSERT_TRUE(store.Save(newer, "r"));
    EXPECT_FALSE(store.Load<Recording>("r"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "newer version"));
}

TEST_F(BinaryFileStoreTest, NamesThatLeaveTheDataFolderAreRefused) {
    std::string error;
    EXPECT_FALSE(store.Save(OtherRecord{1}, "../out", &error));
    EXPECT_FALSE(error.empty());
    // This path would stay inside the data folder but is refused as well: a record name is a plain
    // name, not a path.
    EXPECT_FALSE(store.Save(OtherRecord{1}, "sub/name", &error));
    EXPECT_FALSE(store.Load<OtherRecord>("../out"));
}

TEST_F(BinaryFileStoreTest, ReadersNeverRunPastTheEnd) {
    game::BinaryWriter w;
    // ReadString gets the length and then finds no bytes left. It must leave the target text
    // untouched and mark the reader as failed, and the later ReadInt must also leave its target at
    // 5.
    w.WriteU32(1000000);  // a string length with no bytes behind it
    game::BinaryReader r(w.bytes());
    std::string text = "kept";
    EXPECT_FALSE(r.ReadString(text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(r.failed());
    int32_t i = 5;
    EXPECT_FALSE(r.ReadInt(i));
    EXPECT_EQ(i, 5);
}

}  // namespace
