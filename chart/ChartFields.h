#pragma once
// The keys a chart is read by, their two-character short forms, and the rule each member's value
// goes through on its way into the chart model. The chart readers share them, so a chart reads the
// same whichever reader takes it.
//
// A member is matched by its key after expansion; a key the chart model does not know is read as
// `ChartKey::Other` and ignored (its value must still be valid JSON).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "chart/ChartNote.h"
#include "chart/ChartRows.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace game {

// In the order the expansion replaces them: each one over the result of the one before.
inline constexpr std::pair<std::string_view, std::string_view> kChartShortForms[] = {
    {"a1", "singer"},     {"b1", "start_time"}, {"c1", "min_length"},     {"d1", "max_length"},
    {"e1", "num_note"},   {"f1", "mustHitSection"}, {"g1", "track_1"},    {"h1", "note_id"},
    {"i1", "sub_size_y"}, {"k1", "size_y"},     {"l1", "extra_notes"},    {"n1", "length"},
    {"o1", "notes"},      {"p1", "num"},        {"q1", "note_tag"},
};

enum class ChartKey : uint8_t {
    Other,
    // sections, notes and segments
    Num, NoteId, MustHitSection, NoteTag, Length, SizeY, StartTime, Notes, ExtraNotes, Bpm, Midi,
    Vol, SubSizeY, OffsetTime, EndTime, Speed, SegmentName,
    // the top level
    Track, MinLength, MaxLength, SongName, Singer, NumNote, SpeedOffset, ScoreStar1, ScoreStar2, ScoreStar3,
};

constexpr ChartKey ChartKeyOf(std::string_view key) {
    // By length first: this runs for every member of a chart.
    switch (key.size()) {
        case 3:
            if (key == "num") return ChartKey::Num;
            if (key == "vol") return ChartKey::Vol;
            if (key == "bpm") return ChartKey::Bpm;
            break;
        case 4:
            if (key == "midi") return ChartKey::Midi;
            break;
        case 5:
            if (key == "notes") return ChartKey::Notes;
            if (key == "speed") return ChartKey::Speed;
            break;
        case 6:
            if (key == "length") return ChartKey::Length;
            if (key == "size_y") return ChartKey::SizeY;
            if (key == "singer") return ChartKey::Singer;
            break;
        case 7:
            if (key == "note_id") return ChartKey::NoteId;
            if (key == "track_1") return ChartKey::Track;
            break;
        case 8:
            if (key == "note_tag") return ChartKey::NoteTag;
            if (key == "end_time") return ChartKey::EndTime;
            if (key == "num_note") return ChartKey::NumNote;
            if (key == "songName") return ChartKey::SongName;
            break;
        case 10:
            if (key == "start_time") return ChartKey::StartTime;
            if (key == "sub_size_y") return ChartKey::SubSizeY;
            if (key == "min_length") return ChartKey::MinLength;
            if (key == "max_length") return ChartKey::MaxLength;
            break;
        case 11:
            if (key == "extra_notes") return ChartKey::ExtraNotes;
            if (key == "offset_time") return ChartKey::OffsetTime;
            break;
        case 12:
            if (key == "segment_name") return ChartKey::SegmentName;
            if (key == "speed_offset") return ChartKey::SpeedOffset;
            if (key == "score_star_1") return ChartKey::ScoreStar1;
            if (key == "score_star_2") return ChartKey::ScoreStar2;
            if (key == "score_star_3") return ChartKey::ScoreStar3;
            break;
        case 14:
            if (key == "mustHitSection") return ChartKey::MustHitSection;
            break;
        default: break;
    }
    return ChartKey::Other;
}


// Whether the top level's member of this key is one the chart header reads.
bool IsHeaderKey(ChartKey key);

// A number member's value read without building a node: it answers as `JsonNode(value)` does.
struct ChartNumber {
    double value = 0.0;

    bool IsNull() const { return false; }
    int AsInt() const { return engine::Mathf::TruncToInt(value); }
    float AsFloat() const { return static_cast<float>(value); }
    bool AsBool() const { return true; }
    std::string ToString() const { return engine::JsonNode::FormatNumber(value); }
};

// A section's member other than its two note lists (the section keeps its segment's speed).
// Keys a section does not read change nothing. `Value` is a `JsonNode` or a `ChartNumber`.
template <typename Value>
void ReadSectionValue(ChartSection& section, ChartKey key, const Value& value) {
    switch (key) {
        case ChartKey::Num: section.num = value.AsInt(); break;
        case ChartKey::NoteId: section.note_id = value.AsInt(); break;
        case ChartKey::MustHitSection: section.mustHitSection = value.AsBool(); break;
        case ChartKey::NoteTag: section.note_tag = value.IsNull() ? std::string() : value.ToString(); break;
        case ChartKey::Length: section.length = value.AsFloat(); break;
        case ChartKey::SizeY: section.size_y = value.AsFloat(); break;
        case ChartKey::StartTime: section.start_time = value.AsFloat(); break;
        case ChartKey::Bpm: section.bpm = value.IsNull() ? -1 : value.AsInt(); break;
        case ChartKey::Midi: section.midi = value.AsInt(); break;
        default: break;
    }
}

// A note's member; an extra note also reads its offset.
template <typename Value>
void ReadNoteValue(ChartNote& note, ChartKey key, const Value& value, bool extra) {
    switch (key) {
        case ChartKey::NoteId: note.noteId = value.AsInt(); break;
        case ChartKey::StartTime: note.startTime = value.AsFloat(); break;
        case ChartKey::Vol: note.volume = value.AsFloat(); break;
        case ChartKey::Length: note.length = value.AsFloat(); break;
        case ChartKey::SubSizeY: note.subSizeY = value.AsFloat(); break;
        case ChartKey::OffsetTime:
            if (extra) note.offsetTime = value.AsInt();
            break;
        default: break;
    }
}

// A segment's member other than its rows.
void ReadSegmentValue(ChartSegment& segment, ChartKey key, const engine::JsonNode& value);

}  // namespace game
