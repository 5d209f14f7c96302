/*
 * Matches an action-event condition whose event has exactly the configured id; a null or other
 * condition, or one without an event, fails.
 */
#include "progression/filters/ActionEventFilter.h"

#include "engine/Json.h"

namespace game {

bool ActionEventFilter::Match(const IAchievementCondition* condition) {
    auto* action = dynamic_cast<const ActionEventCondition*>(condition);
    return action && action->actionEvent && action->actionEvent->EventId() == eventId;
}

void ActionEventFilter::Read(const engine::JsonNode& data, const FilterReader&) { eventId = data["eventId"].AsString(); }

}  // namespace game
