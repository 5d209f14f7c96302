/*
 * Checks the small text helpers against tables of inputs and expected output: number grouping,
 * letter folding, address checking, splitting, durations and name lookup. Those are pure functions
 * and run as plain tests, while the animator and store-page cases need game objects and use the
 * engine fixture. Expected strings are exact, so they fix rounding, padding and separators as well
 * as the general result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ChallengeColorTags.h"
#include "core/GameConfig.h"
#include "core/StringUtils.h"
#include "core/UiUtil.h"
#include "core/Utils.h"
#include "engine/Application.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {
using game::StringUtils;
using game::Utils;

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The largest case is far beyond
// 32-bit integers. Two functions are held to the same table, so a change to one has to be made in
// the other.
TEST(StringUtilsTest, NumbersGroupThousandsWithCommas) {
    struct Case {
        double number;
        const char* text;
    } cases[] = {
        {1234567, "1,234,567"}, {0, "0"},         {2.5, "3"},           {-2.5, "-3"},  {2.4, "2"},
        {999, "999"},           {1000, "1,000"},  {-1234.4, "-1,234"},  {100000, "100,000"},
        {12345, "12,345"},      {9.99e15, "9,990,000,000,000,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::getNumberDot(c.number), c.text) << c.number;
        EXPECT_EQ(Utils::FormatThousands(c.number), c.text) << c.number;
    }
}

TEST(StringUtilsTest, VietnameseLettersFoldToPlainLettersInTheSameCase) {
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode("Đường"), "Duong");
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode("Bài Hát Của Tôi"), "Bai Hat Cua Toi");
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode("NGƯỜI ĐẸP"), "NGUOI DEP");
    // Outside the table: plain text, other scripts, and a base letter with a combining acute.
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode("abc 123 ñ ü 日本"), "abc 123 ñ ü 日本");
    // On screen this looks like a letter from the table, but it is a plain "a" followed by a
    // separate mark, and such pairs pass through unchanged.
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode("a\xCC\x81"), "a\xCC\x81");
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(""), "");
}

TEST(StringUtilsTest, EveryTableLetterFolds) {
    const std::string lower = "áàảãạâấầẩẫậăắằẳẵặđéèẻẽẹêếềểễệíìỉĩịóòỏõọôốồổỗộơớờởỡợúùủũụưứừửữựýỳỷỹỵ";
    const std::string upper = "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶĐÉÈẺẼẸÊẾỀỂỄỆÍÌỈĨỊÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÚÙỦŨỤƯỨỪỬỮỰÝỲỶỸỴ";
    const std::string plain = "aaaaaaaaaaaaaaaaadeeeeeeeeeeeiiiiiooooooooooooooooouuuuuuuuuuuyyyyy";
    // Guards the expectation itself: 17 a, 1 d, 11 e, 5 i, 17 o, 11 u and 5 y make 67. The
    // accented strings are longer in bytes, so their size() could not be compared with this.
    ASSERT_EQ(plain.size(), 67u);
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(lower), plain);
    std::string plainUpper = plain;
    for (char& c : plainUpper) c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(upper), plainUpper);
}

TEST(StringUtilsTest, EmailAddresses) {
    // Apostrophes, braces and other marks are accepted before the "@", and labels made of digits
    // after it.
    for (const char* good : {"a@b.co", "first.last@mail.example.com", "A+B@X-Y.ORG", "o'neil_{x}@ex.io",
                             "user!#$%&*/=?^`|~-@d1.d2", "x@1.2"})
        EXPECT_TRUE(StringUtils::EmailValidate(good)) << good;
    // The whole text has to match, so a space at either end or a "mailto:" in front fails. The
    // domain needs at least one dot, its labels may not start or end with a hyphen, and the
    // underscore allowed before the "@" is refused after it.
    for (const char* bad : {"", "a@b", "a@b.", "@b.co", "a.@b.co", ".a@b.co", "a..b@c.co", "a@.b.co", "a@b..co",
                            "a@-b.co", "a@b-.co", "a@b_c.co", " a@b.co", "a@b.co ", "mailto:a@b.co", "a@b@c.co",
                            "ä@b.co", "a b@c.co"})
        EXPECT_FALSE(StringUtils::EmailValidate(bad)) << bad;
}

// Texts that make a backtracking matcher of the address pattern take exponential time.
TEST(StringUtilsTest, EmailCheckOfHostileTextAnswersAtOnce) {
    std::string local(100000, 'a');
    EXPECT_FALSE(StringUtils::EmailValidate(local + "!"));
    std::string labels;
    for (int i = 0; i < 20000; ++i) labels += "a-";
    EXPECT_FALSE(StringUtils::EmailValidate("x@" + labels + ".co-"));
    // The appended "b" turns 20000 repeats of "a-" into one label that ends in a letter, so the
    // address is valid. It also shows that no length limit is applied.
    EXPECT_TRUE(StringUtils::EmailValidate(local + "@" + labels + "b.co"));
}

// The result has one part more than there are separators: "a,,b," has three commas and gives four
// parts. Empty input gives one empty part and not an empty list, so checking the result with
// empty() does not detect it.
TEST(StringUtilsTest, SplitKeepsEmptyParts) {
    using V = std::vector<std::string>;
    EXPECT_EQ(StringUtils::Split("a,b", ','), (V{"a", "b"}));
    EXPECT_EQ(StringUtils::Split("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(StringUtils::Split("", ','), (V{""}));
}

// Units that are zero are left out, except the seconds. 90061 is 86400 + 3600 + 60 + 1 and shows
// all four. The clock form pads minutes and seconds to two digits but not hours or days, and
// because zero minutes are dropped, 3600 reads "1:00".
TEST(UtilsTest, Durations) {
    struct Case {
        int seconds;
        const char* duration;
        const char* clock;
    } cases[] = {
        {0, "0sec", "00"},           {5, "5sec", "05"},           {59, "59sec", "59"},
        {65, "1m 5sec", "01:05"},    {600, "10m 0sec", "10:00"},  {3600, "1h 0sec", "1:00"},
        {3661, "1h 1m 1sec", "1:01:01"}, {3725, "1h 2m 5sec", "1:02:05"}, {86400, "1d 0sec", "1:00"},
        {90061, "1d 1h 1m 1sec", "1:1:01:01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::FormatDuration(c.seconds), c.duration) << c.seconds;
        EXPECT_EQ(Utils::FormatClock(c.seconds), c.clock) << c.seconds;
    }
}

// Case is ignored, but a whole entry must match: "bff" does not count as "bf".
TEST(UtilsTest, ContainsIgnoreCase) {
    EXPECT_FALSE(Utils::ContainsIgnoreCase({}, "bf"));
    EXPECT_TRUE(Utils::ContainsIgnoreCase({"gf", "Bf"}, "BF"));
    EXPECT_FALSE(Utils::ContainsIgnoreCase({"bff"}, "bf"));
}

TEST(ChallengeColorTagsTest, Colours) {
    EXPECT_STREQ(game::ChallengeColorTags::failedColor, "#FF0000");
    EXPECT_STREQ(game::ChallengeColorTags::passedColor, "#00FF00");
}

class AnimatorParameterTest : public testing_support::EngineTest {};

// A trigger and a float are both found, so the parameter's kind does not matter. The match
// respects case and does not accept a prefix, and a null animator answers false.
TEST_F(AnimatorParameterTest, OnlyAParameterOfExactlyThatName) {
    auto controller = engine::AnimatorController::Create("singer");
    controller->AddTrigger("Jump");
    controller->AddFloat("Speed");
    auto* animator = engine::GameObject::Create("Singer")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_TRUE(Utils::AnimatorHasParameter("Jump", animator));
    EXPECT_TRUE(Utils::AnimatorHasParameter("Speed", animator));
    EXPECT_FALSE(Utils::AnimatorHasParameter("jump", animator));
    EXPECT_FALSE(Utils::AnimatorHasParameter("Jum", animator));
    EXPECT_FALSE(Utils::AnimatorHasParameter("Jump", nullptr));
}

class UiUtilTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The opener is global and the test's lambda refers to a local vector, so it is removed
        // before that dangling reference could be called by a later test.
        engine::Application::SetUrlOpener(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(UiUtilTest, OpenStoreOpensTheStorePageByItsOperationName) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* button = engine::GameObject::Create("Rate")->AddComponent<game::UiUtil>();
    // The method is reached by its name as text, so renaming it would still compile and fail just
    // here.
    EXPECT_TRUE(button->gameObject()->SendMessage("OpenStore"));
    // Stops the test when nothing was opened, since the next check reads the first element.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=" + engine::Application::identifier);
}

}  // namespace
