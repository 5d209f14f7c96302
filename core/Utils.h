#pragma once
// Time and number texts for timers and scores, and small lookups.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class Utils {
public:
    // "59sec", "1h 2m 5sec", "1d 0sec".
    static std::string FormatDuration(int seconds);
    // "05", "01:05", "10:00", "1:02:05", "1:00" (a zero minutes field is left out).
    static std::string FormatClock(int seconds);
    // True when some item equals the text, both in lower case.
    static bool ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view text);
    // True when the state machine has a parameter of exactly that name; false for none.
    static bool AnimatorHasParameter(std::string_view name, const engine::Animator* animator);
    // Same as StringUtils::getNumberDot.
    static std::string FormatThousands(double number);
};

}  // namespace game
