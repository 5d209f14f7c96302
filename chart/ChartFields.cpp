#include "chart/ChartFields.h"

namespace game {

ChartKey ChartKeyOf(std::string_view key) {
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

void ReadSectionValue(ChartSection& section, ChartKey key, const engine::JsonNode& value) {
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

void ReadNoteValue(ChartNote& note, ChartKey key, const engine::JsonNode& value, bool extra) {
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

void ReadSegmentValue(ChartSegment& segment, ChartKey key, const engine::JsonNode& value) {
    switch (key) {
        case ChartKey::StartTime: segment.start_time = value.AsInt(); break;
        case ChartKey::EndTime: segment.end_time = value.AsInt(); break;
        case ChartKey::Speed: segment.speed = value.AsFloat(); break;
        case ChartKey::OffsetTime: segment.offset_time = value.AsInt(); break;
        case ChartKey::SegmentName: segment.segment_name = value; break;
        default: break;
    }
}

}  // namespace game
