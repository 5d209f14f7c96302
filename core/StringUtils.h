#pragma once
// Text helpers of the menus, the HUD and the song catalogue.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StringUtils {
public:
    // The number rounded to a whole number with its thousands joined by commas ("1,234,567", "0").
    static std::string getNumberDot(double number);
    // The text with every accented Vietnamese letter replaced by its plain letter, in the same case
    // ("Đường" gives "Duong"). Letters written with combining marks are left as they are.
    static std::string ConvertStringToUnUnicode(std::string_view text);
    // True when the whole text is an e-mail address, letter case ignored.
    static bool EmailValidate(std::string_view text);
    // The parts between separators, empty ones included ("a,,b" gives "a", "", "b"; "" gives "").
    static std::vector<std::string> Split(std::string_view text, char separator);
};

}  // namespace game
