#pragma once
// One timed event read from a stage's chart-event text: what it sends to the stage rules (note id,
// tag, side), what it was read as, and whether it has fired (or been skipped) yet.

#include <optional>
#include <string>

namespace game {

class ChartEventRecord {
public:
    ChartEventRecord(int noteId, std::string tag, std::optional<std::string> name, std::optional<std::string> value1,
                     std::optional<std::string> value2, float time, bool mustHitSection)
        : noteId(noteId), tag(std::move(tag)), name(std::move(name)), value1(std::move(value1)),
          value2(std::move(value2)), time(time), mustHitSection(mustHitSection) {}

    int noteId = 0;
    std::string tag;
    std::optional<std::string> name;
    std::optional<std::string> value1;
    std::optional<std::string> value2;
    float time = 0.0f;  // music seconds
    bool mustHitSection = false;
    bool triggered = false;
};

}  // namespace game
