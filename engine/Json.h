#pragma once
// The JSON node tree every JSON text of the game is read into.
//
// Reading rules: a missing key or index reads as a shared null node, so lookups chain safely
// (node["a"]["b"][3].AsInt()). Numbers may be written as JSON numbers or as strings holding a
// number; AsInt truncates toward zero; text that is not a number reads 0. AsBool is true for JSON
// true, for a string reading "true" in any letter case, and for any other non-empty value except
// a string reading "false" (a number too, 0 included); null and "" read false.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JsonNode {
public:
    enum class Type { Null, Object, Array, String, Number, Bool };
    using Array = std::vector<JsonNode>;
    using Members = std::vector<std::pair<std::string, JsonNode>>;

    JsonNode() = default;
    JsonNode(std::nullptr_t) {}
    JsonNode(const char* s) : value_(std::string(s)) {}
    JsonNode(std::string s) : value_(std::move(s)) {}
    JsonNode(std::string_view s) : value_(std::string(s)) {}
    JsonNode(double d) : value_(d) {}
    // A float keeps its shortest text: JsonNode(14.3f) writes 14.3, not 14.300000190734863.
    JsonNode(float f);
    JsonNode(int i) : value_(static_cast<double>(i)) {}
    JsonNode(long long i) : value_(static_cast<double>(i)) {}
    JsonNode(bool b) : value_(b) {}
    static JsonNode MakeObject();
    static JsonNode MakeArray();

    // Parses a whole text; nothing (and a message in `error`) when it is not valid JSON or nests
    // deeper than kMaxDepth.
    static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr);
    static constexpr int kMaxDepth = 512;

    Type type() const;
    bool IsNull() const { return type() == Type::Null; }
    bool IsObject() const { return type() == Type::Object; }
    bool IsArray() const { return type() == Type::Array; }
    bool IsString() const { return type() == Type::String; }
    bool IsNumber() const { return type() == Type::Number; }
    bool IsBool() const { return type() == Type::Bool; }

    const JsonNode& operator[](std::string_view key) const;
    const JsonNode& operator[](size_t index) const;
    const JsonNode& operator[](int index) const { return index < 0 ? Null() : (*this)[static_cast<size_t>(index)]; }
    bool HasKey(std::string_view key) const;
    size_t Count() const;
    const Array& Elements() const;
    const Members& MembersList() const;

    // Object and array building. Set on a non-object turns the node into an object first.
    JsonNode& Set(std::string key, JsonNode value);
    JsonNode& Add(JsonNode value);
    bool Remove(std::string_view key);
    JsonNode* Find(std::string_view key);

    int AsInt() const;
    long long AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    // The text of a string; a number, bool or null as its JSON text ("" for null); compact JSON
    // for arrays and objects.
    std::string AsString() const;

    // Compact JSON text: no spaces, strings quoted and escaped, non-ASCII letters kept as UTF-8.
    std::string ToString() const;
    void WriteTo(std::string& out) const;

    static const JsonNode& Null();
    // Text to number the invariant way ("." decimal point), for strings that hold numbers.
    static bool ParseNumber(std::string_view text, double& out);
    // Shortest text that reads back as the same number ("14.3", "3", "1e+21").
    static std::string FormatNumber(double d);

private:
    friend class JsonTreeBuilder;
    std::variant<std::monostate, Members, Array, std::string, double, bool> value_;
};

}  // namespace engine
