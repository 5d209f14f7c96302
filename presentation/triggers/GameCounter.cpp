/*
 * Count adds to the running value, lets SetCount store and show it, then fires at most one
 * trigger; SetCount alone fires none.
 */
#include "presentation/triggers/GameCounter.h"

#include <algorithm>
#include <charconv>

namespace game {

const engine::OperationTable* GameCounter::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("Count", &GameCounter::Count), engine::Op("SetCount", &GameCounter::SetCount)});
    return &table;
}

void GameCounter::SetCount(float value) {
    currentCount = value;
    // The offset changes only the label: a count of 3 with an offset of 1 shows 4, while the
    // ranges are tested against 3.
    if (engine::Text* label = counterText.get())
        label->text = prefixCounterText + FormatCount(currentCount + offsetCountDisplay) + afterFixCounterText;
}

void GameCounter::Count(float delta) {
    const float count = currentCount + delta;
    SetCount(count);
    // List order settles overlaps: with ranges 0 to 5 and 5 to 10, a count of 5 fires the first.
    auto hit = std::find_if(listEvents.begin(), listEvents.end(),
                            [count](const GameCounterEvent& e) { return e.countMin <= count && count <= e.countMax; });
    if (hit == listEvents.end()) return;
    if (DoTrigger* trigger = hit->trigger.get()) trigger->Trigger();
}

std::string GameCounter::FormatCount(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    // Large values show a capital exponent: 1e+10 becomes 1E+10.
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace game
