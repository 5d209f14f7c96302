/*
 * Turns JSON text into a tree of nodes and back, and reads values out of that tree leniently.
 * Parse feeds the text to nlohmann's event parser, whose callbacks land in JsonTreeBuilder: it
 * keeps a stack of open containers, hangs each value under the innermost one and settles repeated
 * keys when an object closes. Lookups and conversions accept whatever kind a node holds and fall
 * back to shared null or empty values. Writing walks the tree recursively and appends to one
 * string. The switches on the variant's index depend on the order in which the node's alternatives
 * are declared.
 */
#include "engine/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/Math.h"

namespace engine {

// Builds our tree straight from the parser's events: no intermediate document.
class JsonTreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonNode root;
    std::string error;

    bool null() override { return Put(JsonNode()); }
    bool boolean(bool v) override { return Put(JsonNode(v)); }
    // Numbers are held as doubles, exact for whole numbers only up to 2^53: 9007199254740993 is
    // stored as 9007199254740992.
    bool number_integer(number_integer_t v) override { return Put(JsonNode(static_cast<double>(v))); }
    bool number_unsigned(number_unsigned_t v) override { return Put(JsonNode(static_cast<double>(v))); }
    bool number_float(number_float_t v, const string_t&) override { return Put(JsonNode(v)); }
    bool string(string_t& v) override { return Put(JsonNode(std::move(v))); }
    // The parser interface demands this callback, but JSON text has no binary values, so reading
    // text does not reach it.
    bool binary(binary_t&) override { return Put(JsonNode()); }
    bool start_object(std::size_t) override { return Open(JsonNode::MakeObject()); }
    bool key(string_t& k) override {
        // One slot is enough even for nested objects: Insert uses up the key when its value
        // starts, before the keys of a nested object arrive.
        pendingKey_ = std::move(k);
        return true;
    }
    bool end_object() override {
        // Dropping repeats moves members to new places, which is possible only now: the children
        // are closed, so the stack holds no pointer into this list.
        DropRepeatedKeys(std::get<JsonNode::Members>(stack_.back()->value_));
        return Close();
    }
    bool start_array(std::size_t) override { return Open(JsonNode::MakeArray()); }
    bool end_array() override { return Close(); }
    // Returning false ends the parse; Parse then hands the stored message to its caller.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        error = "invalid JSON at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

private:
    // Places a value and returns its final address, which Open pushes on the stack. With no
    // container open, the value is the document itself. Otherwise the parent is an array or an
    // object, because only Open fills the stack.
    JsonNode* Insert(JsonNode v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        JsonNode* parent = stack_.back();
        if (parent->IsArray()) return &parent->Add(std::move(v));
        // Repeated keys are resolved when the object closes: checking each key as it comes would
        // make an object of many keys cost the square of their number.
        auto& members = std::get<JsonNode::Members>(parent->value_);
        members.emplace_back(std::move(pendingKey_), std::move(v));
        return &members.back().second;
    }
    // As Set would have left them: a repeated key keeps its first place and its last value.
    static void DropRepeatedKeys(JsonNode::Members& members) {
        if (members.size() < 2) return;
        // Small objects are compared pair by pair, at most 120 comparisons for 16 members, and
        // need no hash table unless a repeat turns up.
        if (members.size() <= 16) {
            for (size_t i = 1; i < members.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    if (members[j].first == members[i].first) return Deduplicate(members);
            return;
        }
        Deduplicate(members);
    }
    // Compacts the list in place in one pass; `kept` is the next free place and never runs ahead
    // of `i`. With a:1, b:2, a:3, c:4 the second a overwrites the value at place 0, c moves from
    // place 3 to place 2, and the list is cut to a:3, b:2, c:4.
    static void Deduplicate(JsonNode::Members& members) {
        std::unordered_map<std::string_view, size_t> first;
        first.reserve(members.size());
        size_t kept = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            // The map holds views of the key text inside `members`, not copies, together with the
            // place where each key was kept.
            auto [it, fresh] = first.try_emplace(members[i].first, kept);
            if (fresh) {
                if (kept != i) {
                    members[kept] = std::move(members[i]);
                    // The map's key viewed the moved-from text: point it at the kept one.
                    auto node = first.extract(it);
                    node.key() = members[kept].first;
                    first.insert(std::move(node));
                }
                ++kept;
            } else {
                members[it->second].second = std::move(members[i].second);
            }
        }
        members.resize(kept);
    }
    bool Put(JsonNode v) {
        Insert(std::move(v));
        return true;
    }
    bool Open(JsonNode container) {
        // Tested before the push, so 512 nested containers pass and the 513th fails. The limit
        // also bounds the recursion of WriteTo and of the destructor for parsed trees.
        if (static_cast<int>(stack_.size()) >= JsonNode::kMaxDepth) {
            error = "JSON nests deeper than " + std::to_string(JsonNode::kMaxDepth) + " levels";
            return false;
        }
        stack_.push_back(Insert(std::move(container)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    // Pointers stay valid: a container only grows while it is the innermost open one.
    std::vector<JsonNode*> stack_;
    std::string pendingKey_;
};

namespace {

void WriteEscaped(std::string& out, const std::string& s) {
    out.push_back('"');
    // The unsigned type matters: as negative signed chars, UTF-8 bytes from 0x80 up would pass the
    // test for control characters below.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Returns a view into the caller's text, valid only as long as that text; a text of nothing but
// whitespace gives an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

JsonNode::JsonNode(float f) {
    char buf[32];
    // Goes through the float's shortest decimal text and reads that as a double, because a plain
    // cast would expose the digits of the float's rounding. The cast value remains only as a
    // fallback.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = static_cast<double>(f);
    if (ec == std::errc()) std::from_chars(buf, p, d);
    value_ = d;
}

JsonNode JsonNode::MakeObject() {
    JsonNode n;
    n.value_ = Members{};
    return n;
}

JsonNode JsonNode::MakeArray() {
    JsonNode n;
    n.value_ = Array{};
    return n;
}

const JsonNode& JsonNode::Null() {
    // Allocated once and never destroyed, so references to it stay valid even while static objects
    // are torn down.
    static const JsonNode* null = new JsonNode();
    return *null;
}

std::optional<JsonNode> JsonNode::Parse(std::string_view text, std::string* error) {
    JsonTreeBuilder builder;
    // The first flag makes anything but whitespace after the value an error; the second refuses
    // comments.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                        true, false);
    if (!ok) {
        // `error` is written only on failure. The half-built tree is discarded along with the
        // builder.
        if (error) *error = builder.error.empty() ? "invalid JSON" : builder.error;
        return std::nullopt;
    }
    return std::move(builder.root);
}

JsonNode::Type JsonNode::type() const {
    // The cases follow the variant's declaration: 0 null, 1 object, 2 array, 3 string, 4 number, 5
    // bool. Reordering it means changing this switch and those in the As methods and WriteTo.
    switch (value_.index()) {
        case 1: return Type::Object;
        case 2: return Type::Array;
        case 3: return Type::String;
        case 4: return Type::Number;
        case 5: return Type::Bool;
        default: return Type::Null;
    }
}

// Searches the members in order, so the cost grows with the object's size. The result refers into
// the tree and is not a copy.
const JsonNode& JsonNode::operator[](std::string_view key) const {
    if (auto* m = std::get_if<Members>(&value_))
        for (const auto& [k, v] : *m)
            if (k == key) return v;
    return Null();
}

const JsonNode& JsonNode::operator[](size_t index) const {
    if (auto* a = std::get_if<Array>(&value_))
        if (index < a->size()) return (*a)[index];
    return Null();
}

bool JsonNode::HasKey(std::string_view key) const {
    if (auto* m = std::get_if<Members>(&value_))
        for (const auto& [k, v] : *m)
            if (k == key) return true;
    return false;
}

size_t JsonNode::Count() const {
    if (auto* a = std::get_if<Array>(&value_)) return a->size();
    if (auto* m = std::get_if<Members>(&value_)) return m->size();
    return 0;
}

const JsonNode::Array& JsonNode::Elements() const {
    static const Array* empty = new Array();
    auto* a = std::get_if<Array>(&value_);
    return a ? *a : *empty;
}

const JsonNode::Members& JsonNode::MembersList() const {
    static const Members* empty = new Members();
    auto* m = std::get_if<Members>(&value_);
    return m ? *m : *empty;
}

// Replaces the value in place when the key exists, so the member order holds; otherwise appends.
// The returned reference can dangle once another member is added or removed.
JsonNode& JsonNode::Set(std::string key, JsonNode value) {
    if (!IsObject()) value_ = Members{};
    auto& m = std::get<Members>(value_);
    for (auto& [k, v] : m)
        if (k == key) {
            v = std::move(value);
            return v;
        }
    m.emplace_back(std::move(key), std::move(value));
    return m.back().second;
}

JsonNode& JsonNode::Add(JsonNode value) {
    // Anything else the node held is discarded, as Set does for a node that is not an object.
    if (!IsArray()) value_ = Array{};
    auto& a = std::get<Array>(value_);
    a.push_back(std::move(value));
    return a.back();
}

bool JsonNode::Remove(std::string_view key) {
    auto* m = std::get_if<Members>(&value_);
    if (!m) return false;
    for (auto it = m->begin(); it != m->end(); ++it)
        if (it->first == key) {
            m->erase(it);
            return true;
        }
    return false;
}

JsonNode* JsonNode::Find(std::string_view key) {
    if (auto* m = std::get_if<Members>(&value_))
        for (auto& [k, v] : *m)
            if (k == key) return &v;
    return nullptr;
}

// Succeeds only if the whole trimmed text is one finite number. `out` may change even on failure
// ("12px" stores 12 and returns false), so check the result before using it.
bool JsonNode::ParseNumber(std::string_view text, double& out) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan", which the last test turns away.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

std::string JsonNode::FormatNumber(double d) {
    if (!std::isfinite(d)) return "0";  // JSON has no infinities; never write text that cannot be read back
    // Whole numbers are written as integers because the shortest form of 100000 would be 1e+05.
    // The bound also keeps the cast within the range of long long.
    if (d == std::trunc(d) && std::fabs(d) < 1e15) {
        char buf[32];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
        return std::string(buf, p);
    }
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, p);
}

double JsonNode::AsDouble() const {
    switch (value_.index()) {
        case 4: return std::get<double>(value_);
        case 5: return std::get<bool>(value_) ? 1.0 : 0.0;
        case 3: {
            double d = 0;
            return ParseNumber(std::get<std::string>(value_), d) ? d : 0.0;
        }
        default: return 0.0;
    }
}

int JsonNode::AsInt() const { return Mathf::TruncToInt(AsDouble()); }

long long JsonNode::AsLong() const {
    double d = AsDouble();
    // Casting a double outside the range of long long is undefined, so large values stop at
    // 9.2e18, just inside that range.
    if (d >= 9.2e18) return 9200000000000000000LL;
    if (d <= -9.2e18) return -9200000000000000000LL;
    return static_cast<long long>(d);
}

float JsonNode::AsFloat() const { return static_cast<float>(AsDouble()); }

bool JsonNode::AsBool() const {
    switch (value_.index()) {
        case 0: return false;
        case 5: return std::get<bool>(value_);
        case 3: {
            std::string_view s = Trim(std::get<std::string>(value_));
            if (EqualsIgnoreCase(s, "true")) return true;
            if (EqualsIgnoreCase(s, "false")) return false;
            // Tests the untrimmed text, so a string of one space reads true, and so does "0".
            return !std::get<std::string>(value_).empty();
        }
        // Numbers, arrays and objects all read true, even 0 and empty containers.
        default: return true;
    }
}

std::string JsonNode::AsString() const {
    switch (value_.index()) {
        case 0: return "";
        case 3: return std::get<std::string>(value_);
        case 4: return FormatNumber(std::get<double>(value_));
        case 5: return std::get<bool>(value_) ? "true" : "false";
        default: return ToString();
    }
}

// Appends to the caller's string, so nested values need no temporary strings of their own. Members
// come out in stored order, and a number that is not finite is written as 0.
void JsonNode::WriteTo(std::string& out) const {
    switch (value_.index()) {
        case 0: out += "null"; break;
        case 1: {
            out.push_back('{');
            bool first = true;
            for (const auto& [k, v] : std::get<Members>(value_)) {
                if (!first) out.push_back(',');
                first = false;
                WriteEscaped(out, k);
                out.push_back(':');
                v.WriteTo(out);
            }
            out.push_back('}');
            break;
        }
        case 2: {
            out.push_back('[');
            bool first = true;
            for (const auto& v : std::get<Array>(value_)) {
                if (!first) out.push_back(',');
                first = false;
                v.WriteTo(out);
            }
            out.push_back(']');
            break;
        }
        case 3: WriteEscaped(out, std::get<std::string>(value_)); break;
        case 4: out += FormatNumber(std::get<double>(value_)); break;
        case 5: out += std::get<bool>(value_) ? "true" : "false"; break;
    }
}

std::string JsonNode::ToString() const {
    std::string out;
    WriteTo(out);
    return out;
}

}  // namespace engine
