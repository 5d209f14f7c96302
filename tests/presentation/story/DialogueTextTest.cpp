// The dialogue reader: the plain colon lines, the JSON form turned into them, and what it makes of
// texts that are neither.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/dialogue/DialogueText.h"

namespace {

using game::DialogueLine;
using game::DialogueText;

TEST(DialogueTextTest, APlainLineSplitsIntoSpeakerTextAndExpression) {
    struct Row {
        const char* line;
        DialogueLine want;
    };
    const Row rows[] = {
        {":bf:Hello:smile", {"bf", "Hello", "smile"}},
        {":dad:Hi", {"dad", "Hi", ""}},
        // The plain form cannot carry a colon in the text: the rest becomes the expression.
        {":bf:Wait: listen", {"bf", "Wait", " listen"}},
        {":bf:One:two:three", {"bf", "One", "two"}},
        {":Grelt", {"Grelt", "", ""}},
        {"", {"", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const DialogueLine got = DialogueText::Parse(row.line);
        EXPECT_EQ(got.speaker, row.want.speaker);
        EXPECT_EQ(got.text, row.want.text);
        EXPECT_EQ(got.expression, row.want.expression);
    }
    EXPECT_TRUE(DialogueText::IsPlayer("bf"));
    EXPECT_FALSE(DialogueText::IsPlayer("BF")) << "the player's name is matched exactly";
}

TEST(DialogueTextTest, JsonElementsBecomePlainLinesInArrayOrder) {
    const DialogueText::Lines read = DialogueText::Read(
        R"({"dialogue":[{"portrait":"dad","text":"One","expression":"smile"},)"
        R"({"portrait":"bf","text":"Two","expression":""},{"portrait":"gf","text":"Three","expression":"sad"}]})");
    EXPECT_EQ(read.lines, (std::vector<std::string>{":dad:One:smile", ":bf:Two:", ":gf:Three:sad"}));
    EXPECT_EQ(read.problems, 0);
}

TEST(DialogueTextTest, PlainTextSplitsAtLineFeedsAndCountsWhatDoesNotRead) {
    // Short lines are blank lines and separators: passed over, not a problem. A line without the
    // leading colon or without a text field is played as far as it reads.
    const DialogueText::Lines read = DialogueText::Read(":bf:Hi:smile\r\n\n::\nno colon here\n:dad:Bye");
    ASSERT_EQ(read.lines.size(), 5u);
    EXPECT_EQ(read.lines[0], ":bf:Hi:smile\r") << "a carriage return stays at the end of its line";
    EXPECT_EQ(read.problems, 1);
    EXPECT_FALSE(DialogueText::IsShown(read.lines[2]));
}

TEST(DialogueTextTest, JsonThatIsNoDialogueGivesWhatItCanWithItsProblemsCounted) {
    struct Row {
        const char* text;
        size_t lines;
        int problems;
    };
    const Row rows[] = {
        {"{not json", 1, 1},
        {R"({"lines":[]})", 1, 1},
        {R"({"dialogue":[]})", 1, 0},
        {R"({"dialogue":[3,{"portrait":"bf"}]})", 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const DialogueText::Lines read = DialogueText::Read(row.text);
        EXPECT_EQ(read.lines.size(), row.lines);
        EXPECT_EQ(read.problems, row.problems);
    }
}

}  // namespace
