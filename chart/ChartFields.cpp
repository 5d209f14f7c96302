/*
 * Tells a chart's header keys from the rest and copies segment values into a ChartSegment, one key
 * per call.
 */
#include "chart/ChartFields.h"

namespace game {

bool IsHeaderKey(ChartKey key) {
    switch (key) {
        case ChartKey::MinLength:
        case ChartKey::MaxLength:
        case ChartKey::SongName:
        case ChartKey::Singer:
        case ChartKey::NumNote:
        case ChartKey::Bpm:
        case ChartKey::SpeedOffset:
        case ChartKey::ScoreStar1:
        case ChartKey::ScoreStar2:
        case ChartKey::ScoreStar3: return true;
        default: return false;
    }
}

// Keys not listed here leave the segment unchanged, and a field whose key does not come keeps its
// earlier value.
void ReadSegmentValue(ChartSegment& segment, ChartKey key, const engine::JsonNode& value) {
    switch (key) {
        case ChartKey::StartTime: segment.start_time = value.AsInt(); break;
        case ChartKey::EndTime: segment.end_time = value.AsInt(); break;
        case ChartKey::Speed: segment.speed = value.AsFloat(); break;
        case ChartKey::OffsetTime: segment.offset_time = value.AsInt(); break;
        // Kept as a JSON node, not converted to text here.
        case ChartKey::SegmentName: segment.segment_name = value; break;
        default: break;
    }
}

}  // namespace game
