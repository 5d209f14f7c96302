/*
 * Turns a dialogue text into raw lines and splits a single line into its fields. Read brings JSON
 * into the plain form through FromJson, so both forms share the same splitting and checking, and
 * Parse is applied later to one line at a time.
 */
#include "presentation/dialogue/DialogueText.h"

#include "engine/Json.h"

namespace game {

namespace {

// Empty parts are kept and the result always has at least one: "a::b" gives "a", "" and "b". Parse
// relies on this when it takes fields[0] unchecked.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

DialogueText::Lines DialogueText::Read(std::string_view text) {
    Lines out;
    // Only the very first character decides, so a space before the brace makes the text plain.
    if (!text.empty() && text.front() == '{') {
        const std::string plain = FromJson(text, out.problems);
        out.lines = SplitAt(plain, '\n');
    } else {
        out.lines = SplitAt(text, '\n');
    }
    for (const std::string& line : out.lines)
        if (IsMalformed(line)) ++out.problems;
    return out;
}

std::string DialogueText::FromJson(std::string_view text, int& problems) {
    const std::optional<engine::JsonNode> root = engine::JsonNode::Parse(text);
    if (!root || !(*root)["dialogue"].IsArray()) {
        ++problems;
        return {};
    }
    std::string plain;
    const engine::JsonNode& list = (*root)["dialogue"];
    for (size_t i = 0; i < list.Count(); ++i) {
        const engine::JsonNode& item = list[i];
        if (!item.IsObject() || !item["text"].IsString()) ++problems;
        if (i > 0) plain += '\n';
        // A colon or line feed inside a value would split the line: the plain form cannot carry it.
        plain += ':' + item["portrait"].AsString() + ':' + item["text"].AsString() + ':' +
                 item["expression"].AsString();
    }
    return plain;
}

DialogueLine DialogueText::Parse(std::string_view line) {
    DialogueLine out;
    if (line.empty()) return out;
    // ":bf:Hi:happy" gives "bf", "Hi" and "happy". A malformed "bf:Hello" loses its b and gives
    // the speaker "f" with the text "Hello".
    const std::vector<std::string> fields = SplitAt(line.substr(1), ':');
    out.speaker = fields[0];
    if (fields.size() > 1) out.text = fields[1];
    if (fields.size() > 2) out.expression = fields[2];
    return out;
}

bool DialogueText::IsMalformed(std::string_view line) {
    // Short lines leave here, which also keeps front() from being called on an empty line.
    if (!IsShown(line)) return false;
    return line.front() != ':' || line.find(':', 1) == std::string_view::npos;
}

}  // namespace game
