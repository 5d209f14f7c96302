#pragma once
// The reader of a story dialogue text. Two forms are read:
//   - plain lines, one per line feed: ":speaker:text:expression" (the expression may be left out);
//   - JSON, when the text starts with "{": {"dialogue": [{"portrait", "text", "expression"}, ...]},
//     turned into the plain form, one line per element in array order.
// The speaker "bf" is the player; any other speaker is the other side. Neither form can carry a
// colon inside a line's text: the text ends at the first colon after the speaker.
//
// What cannot be read is played as far as it goes: a broken JSON text gives no lines, an element
// that is not an object or has no text gives a line without text, and `problems` counts them so
// the box can say so in one warning.

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DialogueLine {
    std::string speaker;
    std::string text;
    std::string expression;  // empty when the line has no third field
};

class DialogueText {
public:
    static constexpr const char* kPlayerSpeaker = "bf";
    // Lines shorter than this are blank lines or stray separators and are passed over.
    static constexpr size_t kMinLineLength = 4;

    struct Lines {
        std::vector<std::string> lines;
        int problems = 0;  // elements or lines that could not be read whole
    };

    // The text as raw lines: converted from JSON first when it starts with "{", then split at
    // every line feed (a carriage return stays at the end of its line).
    static Lines Read(std::string_view text);
    // The JSON form turned into plain lines joined by line feeds; `problems` counts elements read
    // in part and a text that is no dialogue JSON at all.
    static std::string FromJson(std::string_view text, int& problems);
    // One raw line's fields: its first character is dropped unread (the leading colon) and the
    // rest split at every colon; fields past the third are ignored.
    static DialogueLine Parse(std::string_view line);
    // A raw line of kMinLineLength characters or more that does not have the plain form's shape
    // (a leading colon and a text field).
    static bool IsMalformed(std::string_view line);
    static bool IsPlayer(std::string_view speaker) { return speaker == kPlayerSpeaker; }
    static bool IsShown(std::string_view line) { return line.size() >= kMinLineLength; }
};

}  // namespace game
