#pragma once
// The match scene's stage rules. Whoever raises an event (the match while it makes notes, a note
// when it is touched or missed, the chart events on music time) asks HandleEvent with the event's
// data: the first matching rule runs, now or after its delay. A music-time rule goes to the
// match's stage direction; any other rule invokes its scene callbacks.
//
// Event data is a JSON object: "note_id" (number), "note_tag" (text, or null when the raiser has
// no tag) and "mustHitSection" (boolean).

#include <vector>

#include "chart/NoteEventItem.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Operations.h"
#include "engine/Ref.h"

namespace game {

class EventHandler : public engine::ComponentOf<EventHandler> {
public:
    static constexpr int ID_FOR_ALL_NOTE = -2;
    static inline engine::Ref<EventHandler> ins;

    std::vector<EventItem> events;          // kept, never searched
    std::vector<NoteEventItem> noteEvents;  // searched in order

    ENGINE_OPERATIONS;
    void Awake() override;

    void AppendEventListener(const std::vector<EventItem>& items);
    void AppendNoteEventListener(const std::vector<NoteEventItem>& items);
    // The first rule of `noteEvents` that answers this kind and data; none for NONE or any other
    // kind. The rule lives in `noteEvents`: do not keep the pointer past a change of the list.
    const NoteEventItem* GetEvent(EventKind kind, const engine::JsonNode& data) const;
    // Runs the first matching rule. False when none matches; for GENERATE_NOTE the rule's
    // `ignoreGenerateNote` (true: the note is left out); true otherwise.
    bool HandleEvent(const engine::Component* sender, EventKind kind, const engine::JsonNode& data);
    // Whether any rule answers this kind, so a raiser that is told no builds no event data: a
    // touched or missed note asks on every hit of the song.
    bool HasRulesFor(EventKind kind) const;
    // Hands a music-time rule to the match's stage direction; nothing without a match.
    void HandleEvent(const NoteEventItem& rule);
    void SampleEvent();

    static bool Matches(const NoteEventItem& rule, EventKind kind, const engine::JsonNode& data);
};

}  // namespace game
