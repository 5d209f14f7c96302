#pragma once
// A counter that content drives (`Count`, `SetCount` are bound to scene events): it shows its
// value on a label and, on each count, fires the trigger of the first range holding the new value.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "presentation/triggers/DoTrigger.h"

namespace game {

// One count range (both ends included) and the trigger it fires.
struct GameCounterEvent {
    float countMin = 0.0f;
    float countMax = 0.0f;
    engine::Ref<DoTrigger> trigger;
};

class GameCounter : public engine::ComponentOf<GameCounter> {
public:
    ENGINE_OPERATIONS;

    std::string counterID;  // a name for authors; nothing reads it
    engine::Ref<engine::Text> counterText;
    float currentCount = 0.0f;
    std::string prefixCounterText;
    std::string afterFixCounterText;
    float offsetCountDisplay = 0.0f;
    std::vector<GameCounterEvent> listEvents;

    void Count(float delta);
    void SetCount(float value);

    // The label's text for a value: up to 7 significant digits, "." as the decimal point.
    static std::string FormatCount(float value);
};

}  // namespace game
