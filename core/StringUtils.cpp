/*
 * Formats numbers, strips Vietnamese accents, checks e-mail addresses and splits text, with no
 * state kept between calls. Accent stripping runs a fixed letter table over a copy of the text.
 * The e-mail check cuts the text at its single @ and gives each side to its own checker, the
 * domain side being checked label by label.
 */
#include "core/StringUtils.h"

#include <cstring>

#include "core/NumberText.h"

namespace game {
namespace {

// One letter in both cases. The accented forms are strings because they take several bytes each;
// only the lower-case plain letter is stored, and the upper-case one is worked out from it.
struct Accented {
    const char* lower;
    const char* upper;
    char plain;
};

// Walked in this order, lower case before upper case for each letter.
constexpr Accented kAccented[] = {
    {"á", "Á", 'a'}, {"à", "À", 'a'}, {"ả", "Ả", 'a'}, {"ã", "Ã", 'a'}, {"ạ", "Ạ", 'a'}, {"â", "Â", 'a'},
    {"ấ", "Ấ", 'a'}, {"ầ", "Ầ", 'a'}, {"ẩ", "Ẩ", 'a'}, {"ẫ", "Ẫ", 'a'}, {"ậ", "Ậ", 'a'}, {"ă", "Ă", 'a'},
    {"ắ", "Ắ", 'a'}, {"ằ", "Ằ", 'a'}, {"ẳ", "Ẳ", 'a'}, {"ẵ", "Ẵ", 'a'}, {"ặ", "Ặ", 'a'},
    {"đ", "Đ", 'd'},
    {"é", "É", 'e'}, {"è", "È", 'e'}, {"ẻ", "Ẻ", 'e'}, {"ẽ", "Ẽ", 'e'}, {"ẹ", "Ẹ", 'e'}, {"ê", "Ê", 'e'},
    {"ế", "Ế", 'e'}, {"ề", "Ề", 'e'}, {"ể", "Ể", 'e'}, {"ễ", "Ễ", 'e'}, {"ệ", "Ệ", 'e'},
    {"í", "Í", 'i'}, {"ì", "Ì", 'i'}, {"ỉ", "Ỉ", 'i'}, {"ĩ", "Ĩ", 'i'}, {"ị", "Ị", 'i'},
    {"ó", "Ó", 'o'}, {"ò", "Ò", 'o'}, {"ỏ", "Ỏ", 'o'}, {"õ", "Õ", 'o'}, {"ọ", "Ọ", 'o'}, {"ô", "Ô", 'o'},
    {"ố", "Ố", 'o'}, {"ồ", "Ồ", 'o'}, {"ổ", "Ổ", 'o'}, {"ỗ", "Ỗ", 'o'}, {"ộ", "Ộ", 'o'}, {"ơ", "Ơ", 'o'},
    {"ớ", "Ớ", 'o'}, {"ờ", "Ờ", 'o'}, {"ở", "Ở", 'o'}, {"ỡ", "Ỡ", 'o'}, {"ợ", "Ợ", 'o'},
    {"ú", "Ú", 'u'}, {"ù", "Ù", 'u'}, {"ủ", "Ủ", 'u'}, {"ũ", "Ũ", 'u'}, {"ụ", "Ụ", 'u'}, {"ư", "Ư", 'u'},
    {"ứ", "Ứ", 'u'}, {"ừ", "Ừ", 'u'}, {"ử", "Ử", 'u'}, {"ữ", "Ữ", 'u'}, {"ự", "Ự", 'u'},
    {"ý", "Ý", 'y'}, {"ỳ", "Ỳ", 'y'}, {"ỷ", "Ỷ", 'y'}, {"ỹ", "Ỹ", 'y'}, {"ỵ", "Ỵ", 'y'},
};

// Swaps a whole byte sequence for one character, so the text shrinks. The search resumes just
// after that character, which is at + 1 whatever the length of the sequence was.
void ReplaceAll(std::string& text, std::string_view from, char to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
        text.replace(at, from.size(), 1, to);
}

// Plain ASCII ranges keep the answer independent of the locale, and bytes of accented letters
// fail.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsAtomChar(char c) {
    // strchr also finds the terminating zero of its list, so a zero character has to be ruled out
    // first.
    return IsAsciiLetterOrDigit(c) || (c != '\0' && std::strchr("!#$%&'*+/=?^_`{|}~-", c) != nullptr);
}

// One or more atoms joined by single dots.
bool IsLocalPart(std::string_view local) {
    // Rejecting a dot at either end also makes the look-ahead in the loop valid.
    if (local.empty() || local.front() == '.' || local.back() == '.') return false;
    for (size_t i = 0; i < local.size(); ++i) {
        if (local[i] == '.') {
            if (local[i + 1] == '.') return false;  // the last character is no dot, so i + 1 is in range
        } else if (!IsAtomChar(local[i])) {
            return false;
        }
    }
    return true;
}

// A letter or digit, then letters, digits and hyphens, ending in a letter or digit.
bool IsLabel(std::string_view label) {
    if (label.empty() || !IsAsciiLetterOrDigit(label.front()) || !IsAsciiLetterOrDigit(label.back())) return false;
    for (char c : label)
        if (!IsAsciiLetterOrDigit(c) && c != '-') return false;
    return true;
}

// At least two labels joined by dots.
bool IsDomain(std::string_view domain) {
    // Cuts one label off the front per round. "a.b" gives a, then b with no dot left, so 2 labels
    // pass; "a" stops at 1 and fails; "a." leaves an empty label, which IsLabel refuses.
    int labels = 0;
    while (true) {
        size_t dot = domain.find('.');
        if (!IsLabel(domain.substr(0, dot))) return false;
        ++labels;
        if (dot == std::string_view::npos) return labels >= 2;
        domain.remove_prefix(dot + 1);
    }
}

}  // namespace

std::string StringUtils::getNumberDot(double number) { return NumberText::GroupThousands(number); }

std::string StringUtils::ConvertStringToUnUnicode(std::string_view text) {
    std::string out(text);
    for (const Accented& letter : kAccented) {
        ReplaceAll(out, letter.lower, letter.plain);
        // Shifts the plain letter to upper case: 'd' - 'a' is 3, and 'A' + 3 is 'D'.
        ReplaceAll(out, letter.upper, static_cast<char>(letter.plain - 'a' + 'A'));
    }
    return out;
}

// A plain scan in one pass over the text: user text never meets a backtracking pattern matcher.
bool StringUtils::EmailValidate(std::string_view text) {
    size_t at = text.find('@');
    // Exactly one @ is accepted; none or a second one fails before either side is looked at.
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    return IsLocalPart(text.substr(0, at)) && IsDomain(text.substr(at + 1));
}

std::vector<std::string> StringUtils::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        // A separator at the very end leaves start equal to the text's length, which substr
        // accepts, so "a," gives "a" and a last empty part.
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace game
