#include "chart/ChartTextReader.h"

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "chart/ChartFields.h"
#include "chart/LevelData.h"

namespace game {
namespace {

namespace od = simdjson::ondemand;
using engine::JsonNode;

// A short form's long form and the key it names, by its letter ("a1" is at 'a'); empty for
// letters without one.
struct LongForm {
    std::string_view text;
    ChartKey key = ChartKey::Other;
};

constexpr std::array<LongForm, 26> kLongForms = [] {
    std::array<LongForm, 26> forms{};
    for (const auto& [shortForm, longForm] : kChartShortForms)
        forms[static_cast<size_t>(shortForm[0] - 'a')] = {longForm, ChartKeyOf(longForm)};
    return forms;
}();

bool IsShortFormShape(const char* text) { return text[0] >= 'a' && text[0] <= 'z' && text[1] == '1'; }

// A key or string without escapes as the whole-text expansion leaves it. Every short form ends in
// the digit 1 and no long form holds one (the 1 of "track_1" follows an underscore), so a string
// that is exactly a short form becomes its long form and nothing more, and one without a 1 stays
// as it is; only the rest pays for the full expansion.
std::string_view Expanded(std::string_view text, std::string& scratch) {
    if (text.size() == 2 && IsShortFormShape(text.data())) {
        const std::string_view longForm = kLongForms[static_cast<size_t>(text[0] - 'a')].text;
        return longForm.empty() ? text : longForm;
    }
    if (text.find('1') == std::string_view::npos) return text;
    scratch = LevelData::ExpandShortForms(std::string(text));
    return scratch;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class NumberRead { Done, ForTheParser, Declined };

// The common numbers (no exponent, at most 19 digits, exactly convertible) read straight from their
// text, checked against the JSON grammar; the rest are left to the parser. A number with "e1" in it
// is declined: the whole-text expansion turns that into a word.
NumberRead ReadPlainNumber(std::string_view token, double& out) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = token.data();
    const char* const end = p + token.size();
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    if (p < end && *p == '0') {
        ++p;
        digits = 1;
    } else {
        for (; p < end && IsDigit(*p); ++p, ++digits) mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (digits == 0) return NumberRead::ForTheParser;
    const bool integral = p == end || *p != '.';
    if (!integral) {
        for (++p; p < end && IsDigit(*p); ++p, ++fraction, ++digits)
            mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        if (fraction == 0) return NumberRead::ForTheParser;
    }
    if (p < end && (*p == 'e' || *p == 'E'))
        return *p == 'e' && p + 1 < end && p[1] == '1' ? NumberRead::Declined : NumberRead::ForTheParser;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    if (p != end || digits > 19 || mantissa > (uint64_t{1} << 53) || fraction > 22) return NumberRead::ForTheParser;
    // Both operands are exact, so the quotient is the correctly rounded value, as a full parse gives.
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[fraction];
    // An integer -0 is the integer 0 to the tree reader; a fraction keeps its sign.
    out = negative && !(integral && mantissa == 0) ? -magnitude : magnitude;
    return NumberRead::Done;
}

// Walks the document once, validating every value (on-demand parsing checks only what it is asked
// for) and building the chart as it goes. Every step answers false when the text is one to decline.
class ChartWalker {
public:
    explicit ChartWalker(od::document& doc) : doc_(doc) {}

    bool Chart(ChartTextReader::Chart& out) {
        od::object root;
        if (doc_.get_object().get(root)) return false;
        for (auto member : root) {
            od::field field;
            ChartKey key;
            std::string_view name;
            if (std::move(member).get(field) || !Key(field, key, name)) return false;
            if (key == ChartKey::Track) {
                out.segments.clear();
                if (!Segments(field.value(), out.segments)) return false;
            } else if (IsHeaderKey(key)) {
                const std::string header(name);
                JsonNode value;
                if (!Node(field.value(), 2, value)) return false;
                out.header.Set(header, std::move(value));
            } else if (!Check(field.value(), 2)) {
                return false;
            }
        }
        const char* rest = nullptr;
        return doc_.current_location().get(rest) != simdjson::SUCCESS;  // nothing after the chart
    }

private:
    static constexpr int kSegmentDepth = 3, kSectionDepth = 6, kNoteDepth = 8;

    // A string's text between its quotes, expanded and decoded.
    bool Text(const char* begin, std::string& scratch, std::string_view& out) {
        const char* end = begin;
        while (*end != '"' && *end != '\\') ++end;  // the parser has checked that the quote is there
        if (*end == '"') {
            out = Expanded({begin, static_cast<size_t>(end - begin)}, scratch);
            return true;
        }
        while (*end != '"') end += *end == '\\' ? 2 : 1;
        // Escapes are expanded as written, then decoded as the tree reader decodes them.
        std::string quoted = "\"";
        quoted += LevelData::ExpandShortForms(std::string(begin, end));
        quoted += '"';
        auto node = JsonNode::Parse(quoted);
        if (!node || !node->IsString()) return false;
        scratch = node->AsString();
        out = scratch;
        return true;
    }

    // A member's key, expanded, and the chart key it names.
    bool Key(od::field& field, ChartKey& key, std::string_view& text) {
        const char* raw = field.key().raw();
        if (IsShortFormShape(raw) && raw[2] == '"') {
            const LongForm& form = kLongForms[static_cast<size_t>(raw[0] - 'a')];
            text = form.text.empty() ? std::string_view(raw, 2) : form.text;
            key = form.key;
            return true;
        }
        if (!Text(raw, keyScratch_, text)) return false;
        key = ChartKeyOf(text);
        return true;
    }

    bool String(od::value value, std::string_view& out) {
        od::raw_json_string raw;
        return !value.get_raw_json_string().get(raw) && Text(raw.raw(), textScratch_, out);
    }

    // A plain number is read from its text and left for the parser to pass over; others it parses.
    bool Number(od::value value, double& out) {
        switch (ReadPlainNumber(value.raw_json_token(), out)) {
            case NumberRead::Done: return true;
            case NumberRead::Declined: return false;
            case NumberRead::ForTheParser: break;
        }
        // Only an exponent or a long integer gets here, never an integer zero, so no sign to mend.
        return !value.get_double().get(out);
    }

    // Any value, checked and dropped.
    bool Check(od::value value, int depth) {
        if (depth > ChartTextReader::kMaxDepth) return false;
        od::json_type type;
        if (value.type().get(type)) return false;
        switch (type) {
            case od::json_type::object: {
                return Members(value,
                               [&](ChartKey, std::string_view, od::value child) { return Check(child, depth + 1); });
            }
            case od::json_type::array: {
                od::array array;
                if (value.get_array().get(array)) return false;
                for (auto element : array) {
                    od::value child;
                    if (std::move(element).get(child) || !Check(child, depth + 1)) return false;
                }
                return true;
            }
            case od::json_type::string: {
                std::string_view text;
                return String(value, text);
            }
            case od::json_type::number: {
                double d;
                return Number(value, d);
            }
            case od::json_type::boolean: {
                bool b;
                return !value.get_bool().get(b);
            }
            case od::json_type::null: {
                bool null = false;
                return !value.is_null().get(null) && null;
            }
        }
        return false;
    }

    // Any value as the tree reader's node. Lists and objects, rare where a node is wanted, are
    // checked, then their own text is handed to the tree reader's parser.
    bool Node(od::value value, int depth, JsonNode& out) {
        od::json_type type;
        if (value.type().get(type)) return false;
        switch (type) {
            case od::json_type::string: {
                std::string_view text;
                if (!String(value, text)) return false;
                out = JsonNode(text);
                return true;
            }
            case od::json_type::number: {
                double d;
                if (!Number(value, d)) return false;
                out = JsonNode(d);
                return true;
            }
            case od::json_type::boolean: {
                bool b;
                if (value.get_bool().get(b)) return false;
                out = JsonNode(b);
                return true;
            }
            case od::json_type::null: out = JsonNode(); return Check(value, depth);
            case od::json_type::object:
            case od::json_type::array: {
                const char* begin = value.raw_json_token().data();
                const char* end = nullptr;
                if (!Check(value, depth) || doc_.current_location().get(end)) return false;
                auto node = JsonNode::Parse(LevelData::ExpandShortForms(std::string(begin, end)));
                if (!node) return false;
                out = std::move(*node);
                return true;
            }
        }
        return false;
    }

    // A list that may be null (no elements); anything else is no chart.
    template <typename Element>
    bool List(od::value value, Element&& element) {
        od::json_type type;
        if (value.type().get(type)) return false;
        if (type == od::json_type::null) return Check(value, 0);
        od::array array;
        if (value.get_array().get(array)) return false;
        for (auto item : array) {
            od::value child;
            if (std::move(item).get(child) || !element(child)) return false;
        }
        return true;
    }

    bool Segments(od::value value, std::vector<ChartSegment>& out) {
        return List(value, [&](od::value child) { return Segment(child, out.emplace_back()); });
    }

    bool Segment(od::value value, ChartSegment& segment) {
        const bool read = Members(value, [&](ChartKey key, std::string_view, od::value child) {
            if (key == ChartKey::Notes) {
                segment.notes.clear();
                return Rows(child, segment.notes);
            }
            if (key == ChartKey::Other) return Check(child, kSegmentDepth + 1);
            JsonNode node;
            if (!Node(child, kSegmentDepth + 1, node)) return false;
            ReadSegmentValue(segment, key, node);
            return true;
        });
        // Sections carry their segment's speed, wherever the segment gives it.
        for (const ChartRowPtr& row : segment.notes)
            for (ChartSection& section : *row) section.speed = segment.speed;
        return read;
    }

    bool Rows(od::value value, std::vector<ChartRowPtr>& out) {
        return List(value, [&](od::value rowValue) {
            od::array sections;
            if (rowValue.get_array().get(sections)) return false;
            auto row = std::make_shared<ChartRow>();
            for (auto item : sections) {
                od::value child;
                if (std::move(item).get(child) || !Section(child, row->emplace_back())) return false;
            }
            out.push_back(std::move(row));
            return true;
        });
    }

    bool Section(od::value value, ChartSection& section) {
        return Members(value, [&](ChartKey key, std::string_view, od::value child) {
            if (key == ChartKey::Notes || key == ChartKey::ExtraNotes) {
                const bool extra = key == ChartKey::ExtraNotes;
                std::vector<ChartNote>& notes = extra ? section.extra_notes : section.notes;
                notes.clear();
                return List(child, [&](od::value n) { return Note(n, extra, notes.emplace_back()); });
            }
            return Member(child, key, kSectionDepth + 1,
                          [&](ChartKey k, const auto& v) { ReadSectionValue(section, k, v); });
        });
    }

    bool Note(od::value value, bool extra, ChartNote& note) {
        return Members(value, [&](ChartKey key, std::string_view, od::value child) {
            return Member(child, key, kNoteDepth + 1,
                          [&](ChartKey k, const auto& v) { ReadNoteValue(note, k, v, extra); });
        });
    }

    // Each member of an object, with its expanded key; a value that is no object is no chart.
    template <typename Each>
    bool Members(od::value value, Each&& each) {
        od::object object;
        if (value.get_object().get(object)) return false;
        for (auto member : object) {
            od::field field;
            ChartKey key;
            std::string_view name;
            if (std::move(member).get(field) || !Key(field, key, name) || !each(key, name, field.value()))
                return false;
        }
        return true;
    }

    // A member of a section or note: numbers go to its reading rule as they are, other values as
    // nodes; the members the chart does not read are only checked.
    template <typename Apply>
    bool Member(od::value value, ChartKey key, int depth, Apply&& apply) {
        if (key == ChartKey::Other) return Check(value, depth);
        od::json_type type;
        if (value.type().get(type)) return false;
        if (type == od::json_type::number) {
            ChartNumber number;
            if (!Number(value, number.value)) return false;
            apply(key, number);
            return true;
        }
        JsonNode node;
        if (!Node(value, depth, node)) return false;
        apply(key, node);
        return true;
    }

    od::document& doc_;
    std::string keyScratch_;
    std::string textScratch_;
};

}  // namespace

std::optional<ChartTextReader::Chart> ChartTextReader::Read(std::string_view text) {
    // The tree reader's parser passes over a byte order mark at the start; this one does not.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const simdjson::padded_string padded(text);
    od::parser parser;
    od::document doc;
    if (parser.iterate(padded).get(doc)) return std::nullopt;
    Chart chart;
    if (!ChartWalker(doc).Chart(chart)) return std::nullopt;
    return chart;
}

}  // namespace game
