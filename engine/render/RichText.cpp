/*
 * Turns tagged text into styled runs and sets them out as measured lines. Parse walks the
 * characters with a stack of styles, and ReadTag decides whether a '<' begins a tag or is plain
 * text. Layout passes those runs to Pieces, which cuts them into words, spaces and breaks with
 * their widths, then places them with AddToLine, wrapping before a word that doesn't fit. Line
 * heights come last, since they depend on the largest run that ended up on the line.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/render/FontCache.h"

namespace engine {
namespace {

struct Style {
    std::optional<Color> color;
    float size;
    bool bold;
    bool italic;
};

FontStyle ToFontStyle(bool bold, bool italic) {
    if (bold && italic) return FontStyle::BoldAndItalic;
    if (bold) return FontStyle::Bold;
    if (italic) return FontStyle::Italic;
    return FontStyle::Normal;
}

// Gives -1 for a character that is no hex digit, which ParseColor takes as a failed colour.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A recognised tag at the start of `s`: its length and what it does to the style stack.
struct Tag {
    enum Kind { Open, Close } kind;
    std::string name;  // color, b, i, size
    std::optional<Color> color;
    float size = 0;
    size_t length = 0;
};

// An empty result means the '<' is ordinary text. Names match in either case but spaces aren't
// trimmed, so "<B>" is a tag and "< b>" isn't.
std::optional<Tag> ReadTag(std::string_view s) {
    if (s.size() < 3 || s[0] != '<') return std::nullopt;
    size_t end = s.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(1, end - 1);
    Tag tag;
    tag.length = end + 1;
    if (!body.empty() && body[0] == '/') {
        std::string name = Lower(body.substr(1));
        if (name != "color" && name != "b" && name != "i" && name != "size") return std::nullopt;
        tag.kind = Tag::Close;
        tag.name = name;
        return tag;
    }
    tag.kind = Tag::Open;
    std::string lower = Lower(body);
    if (lower == "b" || lower == "i") {
        tag.name = lower;
        return tag;
    }
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string name = Lower(body.substr(0, eq));
    std::string_view value = body.substr(eq + 1);
    // The length check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (name == "color") {
        tag.color = RichText::ParseColor(value);
        if (!tag.color) return std::nullopt;
    } else if (name == "size") {
        std::string v(value);
        char* endp = nullptr;
        float size = std::strtof(v.c_str(), &endp);
        // The number must fill the whole value: "20" passes, while "20px" stops at 'p' and the tag
        // stays as text.
        if (v.empty() || endp != v.c_str() + v.size() || size <= 0) return std::nullopt;
        tag.size = size;
    } else {
        return std::nullopt;
    }
    tag.name = name;
    return tag;
}

}  // namespace

// Takes '#' with six or eight hex digits, or one of the names below in any case. "#ff8000" gives
// 255, 128 and 0 over 255, about (1, 0.5, 0), and alpha keeps its 1 because just three pairs were
// read.
std::optional<Color> RichText::ParseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size() / 2; ++i) {
            int hi = Hex(v[2 * i]), lo = Hex(v[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            ch[i] = float(hi * 16 + lo) / 255.0f;
        }
        return Color(ch[0], ch[1], ch[2], ch[3]);
    }
    static const std::pair<const char*, Color> names[] = {
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},       {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},     {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    };
    std::string lower = Lower(v);
    for (const auto& [name, color] : names)
        if (lower == name) return color;
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, bool rich, float size, FontStyle style, float tagScale) {
    std::vector<TextRun> runs;
    if (!rich) {
        runs.push_back({std::string(text), std::nullopt, size, style, 0, 0});
        return runs;
    }
    bool baseBold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool baseItalic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    // The bottom entry is the base style and is never removed, so the stack holds one more entry
    // than `open` and back() is valid throughout.
    std::vector<Style> stack{{std::nullopt, size, baseBold, baseItalic}};
    std::vector<std::string> open;  // tag names, innermost last
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({current, s.color, s.size, ToFontStyle(s.bold, s.italic), 0, 0});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // A failed read consumes just the one '<', so in "a < <b>c" the second '<' is still
            // tried and found to be a tag.
            if (auto tag = ReadTag(text.substr(i))) {
                if (tag->kind == Tag::Close) {
                    // A closing tag ends the innermost open tag of that name.
                    auto it = std::find(open.rbegin(), open.rend(), tag->name);
                    if (it != open.rend()) {
                        // The text gathered so far belongs to the style about to be dropped, so it
                        // is flushed first.
                        flush();
                        size_t depth = size_t(open.rend() - it);  // 1-based position in `open`
                        // Tags opened inside the closed one end with it: for "<b><i>x</b>" `open`
                        // is {b, i}, depth is 1, `open` becomes empty and `stack` keeps just its
                        // base. A later "</i>" then finds no match and is shown as text.
                        open.resize(depth - 1);
                        stack.resize(depth);
                    } else {
                        current.append(text.substr(i, tag->length));
                    }
                } else {
                    flush();
                    // Starting from a copy of the current style lets nested tags add up, so
                    // "<b><i>" gives bold italic. tagScale applies to sizes named in tags, not to
                    // the base size.
                    Style s = stack.back();
                    if (tag->name == "color") s.color = tag->color;
                    else if (tag->name == "size") s.size = tag->size * tagScale;
                    else if (tag->name == "b") s.bold = true;
                    else if (tag->name == "i") s.italic = true;
                    stack.push_back(s);
                    open.push_back(tag->name);
                }
                i += tag->length;
                continue;
            }
        }
        current.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

// The size and style passed don't matter, as only the text is used. Unmatched closing tags remain
// in it.
std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text, true, 14, FontStyle::Normal)) out += r.text;
    return out;
}

namespace {

// A piece of a run: a word, a run of spaces, or a line break.
struct Piece {
    std::string text;
    size_t run;
    bool space;
    bool newline;
    float width;
};

std::vector<Piece> Pieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                out.push_back({"\n", r, false, true, 0});
                ++i;
                continue;
            }
            bool space = t[i] == ' ';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
            std::string piece = t.substr(i, j - i);
            float w = FontCache::MeasureWidth(piece, runs[r].size, runs[r].style);
            out.push_back({std::move(piece), r, space, false, w});
            i = j;
        }
    }
    return out;
}

void AddToLine(TextLine& line, const TextRun& style, const Piece& p) {
    // Neighbouring pieces of equal style join, so "ab cd" becomes one run again, not three. A new
    // run takes the line's width so far as its start, so line.width must grow afterwards.
    if (!line.runs.empty() && line.runs.back().color == style.color && line.runs.back().size == style.size &&
        line.runs.back().style == style.style) {
        TextRun& last = line.runs.back();
        last.text += p.text;
        last.width += p.width;
    } else {
        line.runs.push_back({p.text, style.color, style.size, style.style, line.width, p.width});
    }
    line.width += p.width;
}

}  // namespace

TextBlock RichText::Layout(std::string_view text, bool rich, float size, FontStyle style, float lineSpacing,
                           float wrapWidth, float tagScale) {
    std::vector<TextRun> runs = Parse(text, rich, size, style, tagScale);
    std::vector<Piece> pieces = Pieces(runs);
    TextBlock block;
    block.lines.emplace_back();
    // Words are sequences of non-space pieces (a word may change colour midway).
    size_t i = 0;
    while (i < pieces.size()) {
        const Piece& p = pieces[i];
        TextLine& line = block.lines.back();
        if (p.newline) {
            block.lines.emplace_back();
            ++i;
            continue;
        }
        // When wrapping, leading spaces are kept on the very first line alone, so those after a
        // line break drop too.
        if (p.space) {
            if (!line.runs.empty()) AddToLine(line, runs[p.run], p);  // leading spaces of a wrapped line drop
            else if (block.lines.size() == 1 || wrapWidth <= 0) AddToLine(line, runs[p.run], p);
            ++i;
            continue;
        }
        // A word may span several pieces, as in "re<b>d</b>", so its whole width is summed before
        // deciding where it goes.
        size_t j = i;
        float wordWidth = 0;
        while (j < pieces.size() && !pieces[j].space && !pieces[j].newline) wordWidth += pieces[j++].width;
        float trimmed = line.width;
        // Trailing spaces do not count against the width when the word moves to the next line.
        if (wrapWidth > 0 && !line.runs.empty() && trimmed + wordWidth > wrapWidth + 0.01f) {
            // With a wrap width of 100, "aaa" 60 wide, a space 10 and "bbb" 40, 70 + 40 exceeds
            // 100: the space is taken off, the line ends at 60 and "bbb" opens the next. A word
            // too wide for an empty line isn't split.
            while (!line.runs.empty() && !line.runs.back().text.empty() && line.runs.back().text.back() == ' ') {
                TextRun& last = line.runs.back();
                float sw = FontCache::MeasureWidth(" ", last.size, last.style);
                last.text.pop_back();
                last.width -= sw;
                line.width -= sw;
                if (last.text.empty()) line.runs.pop_back();
            }
            block.lines.emplace_back();
        }
        // Adding a line may move the vector's storage and leave `line` dangling, so the last line
        // is looked up again.
        for (size_t k = i; k < j; ++k) AddToLine(block.lines.back(), runs[pieces[k].run], pieces[k]);
        i = j;
    }
    float y = 0;
    for (TextLine& line : block.lines) {
        float largest = 0;
        for (const TextRun& r : line.runs) largest = std::max(largest, r.size);
        // A line with no runs, such as one between two breaks, takes the base size and so keeps
        // its height.
        if (largest == 0) largest = size;
        line.height = FontCache::LineHeight(largest) * lineSpacing;
        line.ascent = FontCache::Ascent(largest);
        block.width = std::max(block.width, line.width);
        y += line.height;
    }
    block.height = y;
    return block;
}

}  // namespace engine
