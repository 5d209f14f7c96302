#pragma once
// A named action that stage animations fire (authored content: one id per asset). It is an engine
// object, so an animation event can carry it as its argument.

#include <memory>
#include <string>

#include "engine/Object.h"

namespace game {

class ActionEvent : public engine::Object, public std::enable_shared_from_this<ActionEvent> {
public:
    ActionEvent() = default;
    explicit ActionEvent(std::string id) : eventId(std::move(id)) {}
    const std::string& EventId() const { return eventId; }

    std::string eventId;
};

}  // namespace game
