#pragma once
// Stage rules that answer what happens in a match: a note generated, touched or missed, or a
// moment of music time reached. A rule names the event kind, the note id (-2 for every id), the
// note tag and the side it answers, and what to do: invoke its scene callbacks (`onTrigger`), or,
// for music-time events, hand its stage direction (`triggerType` and the event values) to the match.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace game {

enum class EventKind { GENERATE_NOTE = 0, TOUCHED_NOTE = 1, DATA_MUSIC_TRIGGER = 2, MISS_NOTE = 3, NONE = 4 };

enum class NoteEventType {
    None = 0,
    Add_Camera_Zoom = 1,
    Play_Animation = 2,
    Change_Character = 3,
    Lyric = 4,
    Screen_Shake = 5,
    Change_Scroll_Speed = 6,
    Add_Map_Zoom = 7,
};

// The type whose value name equals `eventName` with every blank made an underscore ("Screen Shake"
// gives Screen_Shake); None for any other name.
NoteEventType NoteEventTypeFromName(std::string_view eventName);

class EventItem {
public:
    EventKind eventType = EventKind::NONE;
    engine::Event<> onTrigger;
    float delayTime = 0.0f;  // seconds; the rule runs that long after the event when above 0
};

class NoteEventItem : public EventItem {
public:
    NoteEventItem() = default;
    NoteEventItem(int noteID, std::optional<std::string> noteTag, std::string eventName, std::string eventData1,
                  std::string eventData2, bool mustHitSection, EventKind eventType, float startTime);

    int noteID = 0;
    // Compared as exact text; none matches only an event without a tag.
    std::optional<std::string> noteTag;
    std::string eventName;
    std::string eventData1;
    std::string eventData2;
    // What the stage direction uses; the constructor copies the event data, a stage may set others.
    std::string mappingEventData1;
    std::string mappingEventData2;
    bool mustHitSection = false;
    NoteEventType triggerType = NoteEventType::None;
    bool ignoreGenerateNote = false;
    std::vector<float> startTimes;  // ascending

    void AddTime(float time);
};

}  // namespace game
