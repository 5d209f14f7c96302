// The stage's note mapping: which rule answers a note, the side-change fallback for ids 4 to 7,
// and the template a rule gives.

#include <gtest/gtest.h>

#include "chart/NoteMappingData.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using game::NoteMappingData;
using game::NoteMappingItem;
using game::NoteMappingTemplate;

// Builds a rule with the four fields that the matching tests vary; the mapped tag and mapped side
// keep their defaults. The tag is optional because a rule can tell a missing tag from an empty
// one.
NoteMappingItem Item(int id, std::optional<std::string> tag, int noteType, int mappingId) {
    NoteMappingItem item;
    item.id = id;
    item.tag = std::move(tag);
    item.noteType = noteType;
    item.mappingId = mappingId;
    return item;
}

TEST(NoteMappingTest, FirstMatchingRuleRuntimeRulesFirst) {
    NoteMappingData data;
    // Type 2 answers player notes only and type 0 answers either side. Rule 51 would therefore
    // also fit a player note with id 5, but 50 stands earlier in the list and wins.
    data.list = {Item(5, "X", 2, 50), Item(5, "X", 0, 51), Item(-2, "", 0, 52)};
    // No rule here maps to -100, so that value can only mean that no rule answered.
    auto mapped = [&](int id, std::optional<std::string> tag, bool mustHit) {
        auto rule = data.GetNoteMapping(id, tag, mustHit);
        return rule ? rule->mappingId : -100;
    };
    EXPECT_EQ(mapped(5, "X", true), 50);
    EXPECT_EQ(mapped(5, "X", false), 51) << "the player-side rule is passed over for an opponent note";
    EXPECT_EQ(mapped(9, "", false), 52) << "id -2 with the empty tag maps every untagged note";
    EXPECT_EQ(mapped(9, "", true), 52);
    EXPECT_EQ(mapped(5, "x", true), -100) << "tags are case-sensitive";
    EXPECT_EQ(mapped(9, std::nullopt, true), -100) << "no tag is not the empty tag";

    // The runtime rule fits id 5 only through its -2, yet it beats the exact rule 50: the order of
    // the lists decides, not how closely a rule fits.
    data.listRuntime = {Item(-2, "X", 0, 60)};
    EXPECT_EQ(mapped(5, "X", true), 60);
}

TEST(NoteMappingTest, SideChangeForIds4To7) {
    NoteMappingData data;
    data.isConvertBfToOpId4_7 = true;
    // Both rule lists are empty, so an answer can only come from the side-change switch. The id
    // and tag come back unchanged and only the side moves, from 2 to 1.
    auto change = data.GetNoteMapping(6, "t", true);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->id, 6);
    EXPECT_EQ(change->mappingId, 6);
    EXPECT_EQ(change->tag, "t");
    EXPECT_EQ(change->mappingTag, "t");
    EXPECT_EQ(change->noteType, 2);
    EXPECT_EQ(change->mappingNoteType, 1) << "to the opponent's side";
    EXPECT_FALSE(data.GetNoteMapping(3, "t", true));
    EXPECT_FALSE(data.GetNoteMapping(8, "t", true));
    EXPECT_FALSE(data.GetNoteMapping(6, "t", false)) << "that switch moves player notes only";

    data.isConvertBfToOpId4_7 = false;
    data.isConvertOpToBfId4_7 = true;
    EXPECT_FALSE(data.GetNoteMapping(6, "t", true));
    // The opposite switch answers for opponent notes only, and a missing tag stays missing instead
    // of turning into an empty one.
    auto back = data.GetNoteMapping(4, std::nullopt, false);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mappingNoteType, 2);
    EXPECT_FALSE(back->tag.has_value());
}

class NoteTemplateTest : public testing_support::EngineTest {};

TEST_F(NoteTemplateTest, TemplateByLengthUnlessShortOnly) {
    engine::GameObject* shortNote = engine::GameObject::Create("short");
    engine::GameObject* longNote = engine::GameObject::Create("long");
    NoteMappingData data;
    NoteMappingTemplate onlyShort;
    onlyShort.id = 1;
    onlyShort.tag = "s";
    onlyShort.noteTemplate = shortNote;
    onlyShort.noteTemplateLong = longNote;
    onlyShort.isShortNoteOnly = true;
    // The copy is taken after the tag and both templates are set, so the two entries differ only
    // in id, side and the short-only flag.
    NoteMappingTemplate both = onlyShort;
    both.id = -2;
    both.isShortNoteOnly = false;
    both.noteType = 1;
    data.listNoteTemplate = {onlyShort, both};

    EXPECT_EQ(data.GetNoteTemplate(1, "s", true, true), shortNote) << "short only, even for a long note";
    // Id 2 does not fit the entry for id 1, so the lookup goes on to the -2 entry, where the last
    // argument picks the long or the short template.
    EXPECT_EQ(data.GetNoteTemplate(2, "s", false, true), longNote);
    EXPECT_EQ(data.GetNoteTemplate(2, "s", false, false), shortNote);
    EXPECT_EQ(data.GetNoteTemplate(2, "s", true, true), nullptr) << "the second rule is the opponent's";
    // The result points into the list itself, so it is good only while the vector is not resized
    // or replaced.
    EXPECT_EQ(data.GetNoteTemplateEntry(2, "s", false), &data.listNoteTemplate[1]);
    EXPECT_EQ(data.GetNoteTemplateEntry(2, "S", false), nullptr);
}

}  // namespace
