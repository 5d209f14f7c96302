#pragma once
// The keys a chart is read by, their two-character short forms, and the rule each member's value
// goes through on its way into the chart model. The chart readers share them, so a chart reads the
// same whichever reader takes it.
//
// A member is matched by its key after expansion; a key the chart model does not know is read as
// `ChartKey::Other` and ignored (its value must still be valid JSON).

#include <cstdint>
#include <string_view>
#include <utility>

#include "chart/ChartNote.h"
#include "chart/ChartRows.h"
#include "engine/Json.h"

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

ChartKey ChartKeyOf(std::string_view key);

// Whether the top level's member of this key is one the chart header reads.
bool IsHeaderKey(ChartKey key);

// A section's member other than its two note lists (the section keeps its segment's speed).
// Keys a section does not read change nothing.
void ReadSectionValue(ChartSection& section, ChartKey key, const engine::JsonNode& value);
// A note's member; an extra note also reads its offset.
void ReadNoteValue(ChartNote& note, ChartKey key, const engine::JsonNode& value, bool extra);
// A segment's member other than its rows.
void ReadSegmentValue(ChartSegment& segment, ChartKey key, const engine::JsonNode& value);

}  // namespace game
