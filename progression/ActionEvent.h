#pragma once
// A named action that stage animations fire (authored content: one id per asset).

#include <string>

namespace game {

class ActionEvent {
public:
    ActionEvent() = default;
    explicit ActionEvent(std::string id) : eventId(std::move(id)) {}
    const std::string& EventId() const { return eventId; }

    std::string eventId;
};

}  // namespace game
