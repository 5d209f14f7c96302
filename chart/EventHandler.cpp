/*
 * Stage rules are tested in list order through Matches, and the first fit is run by HandleEvent,
 * at once or from a coroutine. The caller's answer is settled straight away, even when the run
 * itself is delayed. Rules are found again by index rather than by pointer, so the order of
 * `noteEvents` has to stay stable while a run is pending.
 */
#include "chart/EventHandler.h"

#include "chart/IMatchLink.h"
#include "core/CoroutineUtil.h"
#include "engine/Log.h"

namespace game {

const engine::OperationTable* EventHandler::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("SampleEvent", &EventHandler::SampleEvent)});
    return &table;
}

// The instance that wakes last replaces any earlier one.
void EventHandler::Awake() { ins = this; }

void EventHandler::AppendEventListener(const std::vector<EventItem>& items) {
    events.insert(events.end(), items.begin(), items.end());
}

void EventHandler::AppendNoteEventListener(const std::vector<NoteEventItem>& items) {
    noteEvents.insert(noteEvents.end(), items.begin(), items.end());
}

bool EventHandler::Matches(const NoteEventItem& rule, EventKind kind, const engine::JsonNode& data) {
    if (rule.eventType != kind) return false;
    if (rule.noteID != ID_FOR_ALL_NOTE && rule.noteID != data["note_id"].AsInt()) return false;
    const engine::JsonNode& tag = data["note_tag"];
    // Tags must agree both ways: an event without a tag fits only a rule without one, so an
    // untagged rule is not a wildcard.
    if (tag.IsNull() ? rule.noteTag.has_value() : (!rule.noteTag || *rule.noteTag != tag.AsString())) return false;
    return rule.mustHitSection == data["mustHitSection"].AsBool();
}

const NoteEventItem* EventHandler::GetEvent(EventKind kind, const engine::JsonNode& data) const {
    switch (kind) {
        case EventKind::GENERATE_NOTE:
        case EventKind::TOUCHED_NOTE:
        case EventKind::DATA_MUSIC_TRIGGER:
        case EventKind::MISS_NOTE: break;
        default: return nullptr;
    }
    for (const NoteEventItem& rule : noteEvents)
        if (Matches(rule, kind, data)) return &rule;
    return nullptr;
}

bool EventHandler::HasRulesFor(EventKind kind) const {
    for (const NoteEventItem& rule : noteEvents)
        if (rule.eventType == kind) return true;
    return false;
}

bool EventHandler::HandleEvent(const engine::Component* /*sender*/, EventKind kind, const engine::JsonNode& data) {
    const NoteEventItem* found = GetEvent(kind, data);
    if (!found) return false;
    // Rules are only ever appended, so a delayed run finds its rule again by position.
    const size_t index = static_cast<size_t>(found - noteEvents.data());
    // Copied before the run, because a callback may append rules and move the list, which would
    // leave `found` dangling at the return below.
    const bool ignoreGenerateNote = found->ignoreGenerateNote;
    const bool toMatch = kind == EventKind::DATA_MUSIC_TRIGGER;
    auto run = [this, index, toMatch] {
        // If the list got shorter during the delay, the run does nothing.
        if (index >= noteEvents.size()) return;
        if (toMatch) HandleEvent(noteEvents[index]);
        else noteEvents[index].onTrigger.Invoke();
    };
    // A delay of zero or less runs the rule before this call returns.
    if (found->delayTime > 0.0f) StartCoroutine(CoroutineUtil::PlayAfterTimeCor(found->delayTime, run));
    else run();
    if (toMatch) return true;
    return kind == EventKind::GENERATE_NOTE ? ignoreGenerateNote : true;
}

void EventHandler::HandleEvent(const NoteEventItem& rule) {
    if (IMatchLink* match = IMatchLink::Current()) match->HandleEvent(rule);
}

void EventHandler::SampleEvent() { engine::Debug::Log("Trigger Sample Event"); }

}  // namespace game
