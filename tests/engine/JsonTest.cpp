// The JSON node model and its reading rules.

#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

using engine::JsonNode;

namespace {

// Parses short JSON texts and checks what the accessors return, how nodes are written back as
// text, and which texts are refused. The reading tests go through ParseOk, which reports a failed
// parse and hands back a default node so that the reads after it can go on. The conversion rules
// are tables of a text and its expected values, wrapped in an object or array before parsing.
JsonNode ParseOk(const std::string& text) {
    auto n = JsonNode::Parse(text);
    EXPECT_TRUE(n.has_value()) << text;
    return n ? *n : JsonNode();
}

TEST(JsonTest, MissingKeysAndIndexesReadAsNull) {
    JsonNode n = ParseOk(R"({"a":{"b":[1,2]}})");
    EXPECT_EQ(n["a"]["b"][1].AsInt(), 2);
    // A missing key yields a null node that can itself be indexed, so a chain of lookups needs no
    // check at each level.
    EXPECT_TRUE(n["x"]["y"][5].IsNull());
    EXPECT_EQ(n["x"].AsInt(), 0);
    EXPECT_EQ(n["x"].AsString(), "");
    EXPECT_FALSE(n["x"].AsBool());
    // A negative index does not count from the end: this reads 0, not the last element, 2.
    EXPECT_EQ(n["a"]["b"][-1].AsInt(), 0);
    EXPECT_EQ(n["a"]["b"].Count(), 2u);
}

TEST(JsonTest, NumberReadingRules) {
    struct Case {
        const char* json;
        int asInt;
        float asFloat;
    };
    // Fractions are cut toward zero, so -2.9 gives -2 and not -3. Text is read as a number, spaces
    // around it allowed, and gives 0 when it holds none. 1e30 stops at the largest int.
    for (Case c : {Case{"2.9", 2, 2.9f}, Case{"-2.9", -2, -2.9f}, Case{"\"12.7\"", 12, 12.7f},
                   Case{"\"abc\"", 0, 0.0f}, Case{"true", 1, 1.0f}, Case{"null", 0, 0.0f},
                   Case{"1e30", 2147483647, 1e30f}, Case{"\" 4 \"", 4, 4.0f}}) {
        JsonNode n = ParseOk(std::string("{\"v\":") + c.json + "}");
        EXPECT_EQ(n["v"].AsInt(), c.asInt) << c.json;
        EXPECT_FLOAT_EQ(n["v"].AsFloat(), c.asFloat) << c.json;
    }
}

TEST(JsonTest, BooleanReadingRules) {
    struct Case {
        const char* json;
        bool value;
    };
    // The number 0 reads as true. Text spelling true or false is matched in any case; of other
    // text, only the empty one is false.
    for (Case c : {Case{"true", true}, Case{"false", false}, Case{"\"TRUE\"", true}, Case{"\"False\"", false},
                   Case{"0", true}, Case{"\"x\"", true}, Case{"\"\"", false}, Case{"null", false},
                   Case{"{}", true}}) {
        JsonNode n = ParseOk(std::string("[") + c.json + "]");
        EXPECT_EQ(n[0].AsBool(), c.value) << c.json;
    }
}

TEST(JsonTest, CompactTextKeepsQuotesAndUtf8) {
    JsonNode n = ParseOk(R"({ "tag" : "x\"y" , "n" : 1.50, "list":[true,null], "vi":"Dương" })");
    EXPECT_EQ(n["tag"].ToString(), R"("x\"y")");
    EXPECT_EQ(n["n"].ToString(), "1.5");
    EXPECT_EQ(n.ToString(), R"({"tag":"x\"y","n":1.5,"list":[true,null],"vi":"Dương"})");
    // As a double, 14.3f is about 14.3000002, so the digits must be chosen for float precision.
    EXPECT_EQ(JsonNode(14.3f).AsString(), "14.3") << "a float writes its shortest text";
    EXPECT_EQ(JsonNode(3).ToString(), "3");
}

TEST(JsonTest, BuildsAndRewritesObjects) {
    JsonNode o = JsonNode::MakeObject();
    o.Set("a", 1);
    o.Set("b", "two");
    // The second Set replaces the value where it stands: a stays ahead of b in the text below.
    o.Set("a", 3);
    // A default node turns into an array on its first Add.
    JsonNode arr;
    arr.Add(1);
    arr.Add(JsonNode::MakeObject());
    o.Set("arr", arr);
    EXPECT_EQ(o.ToString(), R"({"a":3,"b":"two","arr":[1,{}]})");
    EXPECT_TRUE(o.Remove("b"));
    EXPECT_FALSE(o.HasKey("b"));
}

TEST(JsonTest, RejectsMalformedAndTooDeepTexts) {
    std::string error;
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x"}) {
        EXPECT_FALSE(JsonNode::Parse(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty());
    }
    // A reader that recursed without a limit could run out of stack on this text.
    std::string deep(100000, '[');
    EXPECT_FALSE(JsonNode::Parse(deep, &error).has_value());
    // Exactly kMaxDepth nested arrays, all closed, must still parse.
    std::string ok(JsonNode::kMaxDepth, '[');
    ok += std::string(JsonNode::kMaxDepth, ']');
    EXPECT_TRUE(JsonNode::Parse(ok).has_value());
}

// A repeated key keeps its first place and takes its last value, in small and in large objects;
// (objects of many keys are resolved in one pass, not key by key).
TEST(JsonTest, RepeatedKeysKeepTheirPlaceAndTheLastValue) {
    JsonNode small = ParseOk(R"({"a":1,"b":2,"a":3,"c":{"x":1,"x":[2]},"b":4})");
    EXPECT_EQ(small.ToString(), R"({"a":3,"b":4,"c":{"x":[2]}})");

    std::string text = "{";
    const int keys = 20000;
    for (int i = 0; i < keys; ++i) text += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("key7":"again","key19999":"last","long key that does not fit a short string":1,)";
    text += R"("long key that does not fit a short string":2})";
    JsonNode big = ParseOk(text);
    // The four members added at the end bring just one new name, hence 20000 + 1.
    ASSERT_EQ(big.Count(), static_cast<size_t>(keys) + 1);
    EXPECT_EQ(big.MembersList()[7].first, "key7");
    EXPECT_EQ(big["key7"].AsString(), "again");
    EXPECT_EQ(big.MembersList()[keys - 1].second.AsString(), "last");
    EXPECT_EQ(big.MembersList()[keys].first, "long key that does not fit a short string");
    EXPECT_EQ(big["long key that does not fit a short string"].AsInt(), 2);
    EXPECT_EQ(big["key12345"].AsInt(), 12345);
}

}  // namespace
