// Rich-text markup and line layout.

#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"

using namespace engine;

namespace {

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
    // The input gives four runs: "Get " before any tag, "100 " inside the colour, "gold" inside
    // colour and bold, and " now" after both have closed. The tags themselves take no part in any
    // run's text.
    auto runs = RichText::Parse("Get <color=#00FF00>100 <b>gold</b></color> now", true, 20, FontStyle::Normal);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Get ");
    EXPECT_FALSE(runs[0].color.has_value());
    EXPECT_EQ(runs[1].text, "100 ");
    EXPECT_EQ(*runs[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(runs[2].text, "gold");
    EXPECT_EQ(runs[2].style, FontStyle::Bold);
    EXPECT_EQ(*runs[2].color, Color(0, 1, 0, 1)) << "inner tags keep the outer colour";
    EXPECT_EQ(runs[3].text, " now");
    EXPECT_FALSE(runs[3].color.has_value());
}

TEST(RichTextTest, WhatIsNotATagIsText) {
    // Markup survives stripping unless it is a known tag with a valid value. GG0000 is not
    // hexadecimal, so that colour tag stays, and so does its closing tag, which has nothing to
    // close. The lone closing b stays for the same reason.
    EXPECT_EQ(RichText::Strip("a < b <color=#1AA200>ok</color> <x>y</x> </b> <color=#GG0000>z</color>"),
              "a < b ok <x>y</x> </b> <color=#GG0000>z</color>");
    auto plain = RichText::Parse("<b>x</b>", false, 12, FontStyle::Italic);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<b>x</b>") << "without rich text the markup shows";
}

TEST(RichTextTest, ColoursSizesAndAlpha) {
    // The last two digits are alpha: hexadecimal 80 is 128, so the result is 128/255 and not
    // exactly one half.
    EXPECT_EQ(*RichText::ParseColor("#FF000080"), Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(*RichText::ParseColor("yellow"), Color(1, 1, 0, 1));
    EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
    // The last argument scales sizes, so the tag's 30 becomes 30 * 2 = 60.
    auto runs = RichText::Parse("a<size=30>b</size>", true, 10, FontStyle::Normal, 2.0f);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[1].size, 60) << "size tags count in the label's units";
}

TEST(RichTextTest, LinesBreakAtWordsWithinTheWidthAndAtNewlines) {
    float word = FontCache::MeasureWidth("word", 20, FontStyle::Normal);
    float space = FontCache::MeasureWidth(" ", 20, FontStyle::Normal);
    // Room for two words and a space, not three.
    float width = 2 * word + space + 1;
    TextBlock b = RichText::Layout("word word <color=red>word</color>\nword", true, 20, FontStyle::Normal, 1, width);
    ASSERT_EQ(b.lines.size(), 3u);
    // The space at which the line breaks is not counted: two words with one space between them are
    // the whole width.
    EXPECT_NEAR(b.lines[0].width, 2 * word + space, 0.5);
    ASSERT_EQ(b.lines[1].runs.size(), 1u);
    EXPECT_EQ(b.lines[1].runs[0].text, "word");
    EXPECT_TRUE(b.lines[1].runs[0].color.has_value());
    EXPECT_NEAR(b.height, 3 * FontCache::LineHeight(20), 0.01);
    TextBlock one = RichText::Layout("word word word", true, 20, FontStyle::Normal, 1, 0);
    EXPECT_EQ(one.lines.size(), 1u) << "no width, no wrapping";
}

}  // namespace
