// The character-test list read from its JSON text: every field, the per-song offsets over the
// common ones, and texts it cannot use (an error line and an empty list, or a skipped entry).

#include <gtest/gtest.h>

#include "chart/CharacterData.h"
#include "engine/Log.h"
#include "tests/support/EngineTest.h"

using game::CharacterConfig;

namespace {

class CharacterConfigTest : public testing_support::EngineTest {};

// Song "s" has offsets of its own and "t" falls back to the common ones. The bare 7 in the list is
// skipped with a warning and does not spoil the entry before it.
TEST_F(CharacterConfigTest, ReadsEachCharacterAndPrefersASongsOwnOffsets) {
    engine::LogCapture log;
    auto config = CharacterConfig::Parse(R"({"characterData": [
        {"characterID": "a", "voices": ["", ""], "commonInstOffsets": [1, 2, 3, 4],
         "instOffsets": [{"songId": "s", "instOffsets": [-12, 0, 0, 7]}], "songIds": ["s", "t"]},
        7]})", "test");
    // This must be an ASSERT, because the next line takes element 0 and would read past an empty
    // list.
    ASSERT_EQ(config->characterData.size(), 1u);
    const game::CharacterData& a = config->characterData[0];
    EXPECT_EQ(a.characterID, "a");
    EXPECT_EQ(a.voices.size(), 2u) << "empty entries stay, for the default instrument";
    EXPECT_EQ(a.GetInstOffsets("s"), (std::vector<int>{-12, 0, 0, 7}));
    EXPECT_EQ(a.GetInstOffsets("t"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(a.songIds, (std::vector<std::string>{"s", "t"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "1 entries are not objects"));
}

// The texts fail in different ways, such as a wrong root, a list that is an object, or a cut-off
// end, and all must end in the same error, which carries the name given to Parse.
TEST_F(CharacterConfigTest, ATextItCannotUseIsAnErrorAndAnEmptyList) {
    for (const char* text : {"", "[1, 2]", R"({"characterData": {}})", "{\"characterData\": [", "null"}) {
        SCOPED_TRACE(text);
        // A fresh capture for each text keeps the error of an earlier one from satisfying this
        // check.
        engine::LogCapture log;
        EXPECT_TRUE(CharacterConfig::Parse(text, "broken")->characterData.empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Character list broken is not readable"));
    }
}

// Counting both levels catches entries that Parse would skip with only a warning, which the size
// check alone could miss.
TEST_F(CharacterConfigTest, TheBuiltInListLoadsCleanly) {
    engine::LogCapture log;
    auto config = CharacterConfig::LoadResource(CharacterConfig::kResource);
    EXPECT_GE(config->characterData.size(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
