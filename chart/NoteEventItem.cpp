/*
 * Builds stage rules: the constructor resolves the event name to a direction type and stores the
 * first start time, and AddTime adds further ones in order.
 */
#include "chart/NoteEventItem.h"

#include <algorithm>
#include <array>

namespace game {

NoteEventType NoteEventTypeFromName(std::string_view eventName) {
    static constexpr std::array<std::pair<std::string_view, NoteEventType>, 8> kNames = {{
        {"None", NoteEventType::None},
        {"Add_Camera_Zoom", NoteEventType::Add_Camera_Zoom},
        {"Play_Animation", NoteEventType::Play_Animation},
        {"Change_Character", NoteEventType::Change_Character},
        {"Lyric", NoteEventType::Lyric},
        {"Screen_Shake", NoteEventType::Screen_Shake},
        {"Change_Scroll_Speed", NoteEventType::Change_Scroll_Speed},
        {"Add_Map_Zoom", NoteEventType::Add_Map_Zoom},
    }};
    // The match is case-sensitive: "Add Map Zoom" becomes "Add_Map_Zoom" and is found, while "add
    // map zoom" gives None.
    std::string name(eventName);
    std::replace(name.begin(), name.end(), ' ', '_');
    for (const auto& [valueName, type] : kNames)
        if (name == valueName) return type;
    return NoteEventType::None;
}

// Members initialise in their declared order, so the mapping copies and triggerType read the
// members already filled, not the moved-from parameters. Moving those fields ahead of their
// sources in the class would break this.
NoteEventItem::NoteEventItem(int noteID_, std::optional<std::string> noteTag_, std::string eventName_,
                             std::string eventData1_, std::string eventData2_, bool mustHitSection_,
                             EventKind eventType_, float startTime)
    : noteID(noteID_), noteTag(std::move(noteTag_)), eventName(std::move(eventName_)),
      eventData1(std::move(eventData1_)), eventData2(std::move(eventData2_)), mappingEventData1(eventData1),
      mappingEventData2(eventData2), mustHitSection(mustHitSection_),
      triggerType(NoteEventTypeFromName(eventName)) {
    eventType = eventType_;
    AddTime(startTime);
}

// Equal times are all kept: adding 2 to {1, 2, 3} gives {1, 2, 2, 3}.
void NoteEventItem::AddTime(float time) {
    // Kept in order as it grows: the same as appending and sorting, without a sort's trouble with
    // a time that is not a number.
    startTimes.insert(std::upper_bound(startTimes.begin(), startTimes.end(), time), time);
}

}  // namespace game
