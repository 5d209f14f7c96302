// The JSON node model and its reading rules.

#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

using engine::JsonNode;

namespace {

JsonNode ParseOk(const std::string& text) {
    auto n = JsonNode::Parse(text);
    EXPECT_TRUE(n.has_value()) << text;
    return n ? *n : JsonNode();
}

TEST(JsonTest, MissingKeysAndIndexesReadAsNull) {
    JsonNode n = ParseOk(R"({"a":{"b":[1,2]}})");
    EXPECT_EQ(n["a"]["b"][1].AsInt(), 2);
    EXPECT_TRUE(n["x"]["y"][5].IsNull());
    EXPECT_EQ(n["x"].AsInt(), 0);
    EXPECT_EQ(n["x"].AsString(), "");
    EXPECT_FALSE(n["x"].AsBool());
    EXPECT_EQ(n["a"]["b"][-1].AsInt(), 0);
    EXPECT_EQ(n["a"]["b"].Count(), 2u);
}

TEST(JsonTest, NumberReadingRules) {
    struct Case {
        const char* json;
        int asInt;
        float asFloat;
    };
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
    EXPECT_EQ(JsonNode(14.3f).AsString(), "14.3") << "a float writes its shortest text";
    EXPECT_EQ(JsonNode(3).ToString(), "3");
}

TEST(JsonTest, BuildsAndRewritesObjects) {
    JsonNode o = JsonNode::MakeObject();
    o.Set("a", 1);
    o.Set("b", "two");
    o.Set("a", 3);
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
    std::string deep(100000, '[');
    EXPECT_FALSE(JsonNode::Parse(deep, &error).has_value());
    std::string ok(JsonNode::kMaxDepth, '[');
    ok += std::string(JsonNode::kMaxDepth, ']');
    EXPECT_TRUE(JsonNode::Parse(ok).has_value());
}

}  // namespace
