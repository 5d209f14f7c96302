#include "chart/ChartTextReader.h"

#include <simdjson.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "chart/ChartFields.h"
#include "chart/LevelData.h"

namespace game {
namespace {

namespace od = simdjson::ondemand;
using engine::JsonNode;

// The long form of a short form, by its letter; empty for letters without one.
constexpr std::string_view LongFormOf(char letter) {
    for (const auto& [shortForm, longForm] : kChartShortForms)
        if (shortForm[0] == letter) return longForm;
    return {};
}

// A key or string without escapes as the whole-text expansion leaves it. Every long form is free of
// the digit 1, so a string that is exactly a short form becomes its long form and nothing more, and
// one without a 1 stays as it is; only the rest pays for the full expansion.
std::string_view Expanded(std::string_view text, std::string& scratch) {
    if (text.size() == 2 && text[1] == '1') {
        const std::string_view longForm = LongFormOf(text[0]);
        return longForm.empty() ? text : longForm;
    }
    if (text.find('1') == std::string_view::npos) return text;
    scratch = LevelData::ExpandShortForms(std::string(text));
    return scratch;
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
            std::string_view key;
            if (std::move(member).get(field) || !Key(field, key)) return false;
            const ChartKey k = ChartKeyOf(key);
            if (k == ChartKey::Track) {
                out.segments.clear();
                if (!Segments(field.value(), out.segments)) return false;
            } else if (IsHeaderKey(k)) {
                const std::string name(key);
                JsonNode value;
                if (!Node(field.value(), 2, value)) return false;
                out.header.Set(name, std::move(value));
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

    bool Key(od::field& field, std::string_view& out) { return Text(field.key().raw(), keyScratch_, out); }

    bool String(od::value value, std::string_view& out) {
        od::raw_json_string raw;
        return !value.get_raw_json_string().get(raw) && Text(raw.raw(), textScratch_, out);
    }

    bool Number(od::value value, double& out) {
        const std::string_view token = value.raw_json_token();
        if (value.get_double().get(out)) return false;
        bool integral = true;
        for (size_t i = 0; i < token.size(); ++i) {
            const char c = token[i];
            if (c == 'e' && i + 1 < token.size() && token[i + 1] == '1') return false;
            if (c == '.' || c == 'e' || c == 'E') integral = false;
        }
        if (integral && out == 0.0) out = 0.0;  // "-0" is the integer 0 to the tree reader
        return true;
    }

    // Any value, checked and dropped.
    bool Check(od::value value, int depth) {
        if (depth > ChartTextReader::kMaxDepth) return false;
        od::json_type type;
        if (value.type().get(type)) return false;
        switch (type) {
            case od::json_type::object: {
                od::object object;
                if (value.get_object().get(object)) return false;
                for (auto member : object) {
                    od::field field;
                    std::string_view key;
                    if (std::move(member).get(field) || !Key(field, key) || !Check(field.value(), depth + 1))
                        return false;
                }
                return true;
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
        od::object object;
        if (value.get_object().get(object)) return false;
        for (auto member : object) {
            od::field field;
            std::string_view key;
            if (std::move(member).get(field) || !Key(field, key)) return false;
            const ChartKey k = ChartKeyOf(key);
            if (k == ChartKey::Notes) {
                segment.notes.clear();
                if (!Rows(field.value(), segment.notes)) return false;
            } else if (!Member(field.value(), k, kSegmentDepth + 1, [&](ChartKey which, const JsonNode& v) {
                           ReadSegmentValue(segment, which, v);
                       })) {
                return false;
            }
        }
        // Sections carry their segment's speed, wherever the segment gives it.
        for (const ChartRowPtr& row : segment.notes)
            for (ChartSection& section : *row) section.speed = segment.speed;
        return true;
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
        od::object object;
        if (value.get_object().get(object)) return false;
        for (auto member : object) {
            od::field field;
            std::string_view key;
            if (std::move(member).get(field) || !Key(field, key)) return false;
            const ChartKey k = ChartKeyOf(key);
            if (k == ChartKey::Notes || k == ChartKey::ExtraNotes) {
                const bool extra = k == ChartKey::ExtraNotes;
                std::vector<ChartNote>& notes = extra ? section.extra_notes : section.notes;
                notes.clear();
                if (!List(field.value(), [&](od::value n) { return Note(n, extra, notes.emplace_back()); }))
                    return false;
            } else if (!Member(field.value(), k, kSectionDepth + 1, [&](ChartKey which, const JsonNode& v) {
                           ReadSectionValue(section, which, v);
                       })) {
                return false;
            }
        }
        return true;
    }

    bool Note(od::value value, bool extra, ChartNote& note) {
        od::object object;
        if (value.get_object().get(object)) return false;
        for (auto member : object) {
            od::field field;
            std::string_view key;
            if (std::move(member).get(field) || !Key(field, key)) return false;
            if (!Member(field.value(), ChartKeyOf(key), kNoteDepth + 1, [&](ChartKey which, const JsonNode& v) {
                    ReadNoteValue(note, which, v, extra);
                }))
                return false;
        }
        return true;
    }

    // A member the model may read: known keys go through their reading rule as nodes, the rest are
    // only checked.
    template <typename Apply>
    bool Member(od::value value, ChartKey key, int depth, Apply&& apply) {
        if (key == ChartKey::Other) return Check(value, depth);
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
    const simdjson::padded_string padded(text);
    od::parser parser;
    od::document doc;
    if (parser.iterate(padded).get(doc)) return std::nullopt;
    Chart chart;
    if (!ChartWalker(doc).Chart(chart)) return std::nullopt;
    return chart;
}

}  // namespace game
