#pragma once
// The body of a chart: segments holding rows in file order (never sorted by time), each row the
// sections that start together and go to the match as one unit, each section with its notes.
//
// The members carry the names of the chart's keys ("start_time", "note_tag"...) because every
// reader addresses them by those keys. Sections read from a chart carry every key; the bonus rows
// of the song clock carry only some, and `Has` tells which.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/ChartNote.h"
#include "engine/Json.h"

namespace game {

struct ChartSection {
    enum Key : uint16_t {
        kNum = 1 << 0,
        kNoteId = 1 << 1,
        kMustHitSection = 1 << 2,
        kNoteTag = 1 << 3,
        kLength = 1 << 4,
        kSizeY = 1 << 5,
        kStartTime = 1 << 6,
        kSpeed = 1 << 7,
        kNotes = 1 << 8,
        kExtraNotes = 1 << 9,
        kBpm = 1 << 10,
        kMidi = 1 << 11,
        kAllKeys = (1 << 12) - 1,
    };

    uint16_t keys = kAllKeys;
    int num = 0;
    int note_id = 0;
    bool mustHitSection = false;
    // The compact JSON text of the chart's value: a text tag keeps its double quotes.
    std::string note_tag;
    float length = 0.0f;
    float size_y = 0.0f;
    float start_time = 0.0f;  // music seconds
    float speed = 0.0f;       // the enclosing segment's
    std::vector<ChartNote> notes;
    std::vector<ChartNote> extra_notes;
    int bpm = -1;  // -1: the chart gives none
    int midi = 0;

    bool Has(Key key) const { return (keys & key) != 0; }
};

// Rows are shared: the song clock hands out the chart's own row, and the match writes into it.
using ChartRow = std::vector<ChartSection>;
using ChartRowPtr = std::shared_ptr<ChartRow>;

struct ChartSegment {
    int start_time = 0;
    int end_time = 0;
    float speed = 0.0f;
    int offset_time = 0;
    engine::JsonNode segment_name;  // the chart's value as it is
    std::vector<ChartRowPtr> notes;
};

}  // namespace game
