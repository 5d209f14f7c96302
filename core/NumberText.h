#pragma once
// Numbers to text and back the same way on every machine: "." as the decimal point, "," between
// thousands, never the machine's locale.

#include <string>
#include <string_view>

namespace game {

class NumberText {
public:
    // Rounded to a whole number (halves away from zero), thousands joined by commas: "1,234,567".
    static std::string GroupThousands(double number);
    // The shortest text that reads back as the same float ("14.3", "3", "-0.5").
    static std::string Float(float value);
    // Whole text as a 32-bit decimal integer (surrounding spaces and a leading sign allowed).
    static bool ParseInt(std::string_view text, int& out);
    // Whole text as a finite decimal number with "." as the decimal point and an optional exponent.
    static bool ParseFloat(std::string_view text, float& out);
};

}  // namespace game
