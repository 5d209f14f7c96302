/*
 * Compares two LevelData from the top down: the chart's own fields, then segments, rows, sections
 * and notes. Each level answers the text of its first mismatch, or an empty string, and its caller
 * puts its own position in front, so a result reads as a path such as "segment 0 row 3 section 1
 * notes: note 2 volume". The search stops at the first mismatch, so others may lie behind it. List
 * sizes are compared before elements, which keeps the shared index within both lists.
 */
#pragma once
// The first difference between two chart models, in words ("" when they are the same), for the
// tests and the fuzz target that compare the chart readers. Floats compare by their bits, so a
// -0 against a 0 counts; the handed-out flags count too.

#include <bit>
#include <cstdint>
#include <string>

#include "chart/LevelData.h"

namespace testing_support {

namespace chart_diff {

// Comparing bits also makes a NaN equal to a NaN with the same bits, where == would report a
// difference between two identical charts.
inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
inline bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Recurses through objects and arrays. Object members are compared in list order, so {a, b}
// against {b, a} counts as different even when the values agree.
inline bool SameNode(const engine::JsonNode& a, const engine::JsonNode& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case engine::JsonNode::Type::Object: {
            const auto& x = a.MembersList();
            const auto& y = b.MembersList();
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (x[i].first != y[i].first || !SameNode(x[i].second, y[i].second)) return false;
            return true;
        }
        case engine::JsonNode::Type::Array: {
            if (a.Count() != b.Count()) return false;
            for (size_t i = 0; i < a.Count(); ++i)
                if (!SameNode(a[i], b[i])) return false;
            return true;
        }
        case engine::JsonNode::Type::Number: return SameBits(a.AsDouble(), b.AsDouble());
        // The types are known to match by now, so equal text cannot pass a string off as a value
        // of another kind.
        default: return a.ToString() == b.ToString();
    }
}

inline std::string NoteDiff(const game::ChartNote& a, const game::ChartNote& b) {
    if (!SameBits(a.startTime, b.startTime)) return "startTime";
    if (a.noteId != b.noteId) return "noteId";
    if (!SameBits(a.volume, b.volume)) return "volume";
    if (!SameBits(a.length, b.length)) return "length";
    if (a.offsetTime != b.offsetTime) return "offsetTime";
    if (!SameBits(a.subSizeY, b.subSizeY)) return "subSizeY";
    if (a.isHandedOut != b.isHandedOut) return "isHandedOut";
    return "";
}

inline std::string NotesDiff(const std::vector<game::ChartNote>& a, const std::vector<game::ChartNote>& b) {
    // Both counts go into the text, since a dropped or doubled note shows up here before the
    // fields of any note are looked at.
    if (a.size() != b.size()) return "note count " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i)
        if (std::string d = NoteDiff(a[i], b[i]); !d.empty()) return "note " + std::to_string(i) + " " + d;
    return "";
}

inline std::string SectionDiff(const game::ChartSection& a, const game::ChartSection& b) {
    if (a.keys != b.keys) return "keys";
    if (a.num != b.num) return "num";
    if (a.note_id != b.note_id) return "note_id";
    if (a.mustHitSection != b.mustHitSection) return "mustHitSection";
    if (a.note_tag != b.note_tag) return "note_tag " + a.note_tag + " vs " + b.note_tag;
    if (!SameBits(a.length, b.length)) return "length";
    if (!SameBits(a.size_y, b.size_y)) return "size_y";
    if (!SameBits(a.start_time, b.start_time)) return "start_time";
    if (!SameBits(a.speed, b.speed)) return "speed";
    if (a.bpm != b.bpm) return "bpm";
    if (a.midi != b.midi) return "midi";
    // The prefix tells the two note lists apart, as NotesDiff uses the same words for either.
    if (std::string d = NotesDiff(a.notes, b.notes); !d.empty()) return "notes: " + d;
    if (std::string d = NotesDiff(a.extra_notes, b.extra_notes); !d.empty()) return "extra_notes: " + d;
    return "";
}

inline std::string SegmentDiff(const game::ChartSegment& a, const game::ChartSegment& b) {
    if (a.start_time != b.start_time) return "start_time";
    if (a.end_time != b.end_time) return "end_time";
    if (!SameBits(a.speed, b.speed)) return "speed";
    if (a.offset_time != b.offset_time) return "offset_time";
    if (!SameNode(a.segment_name, b.segment_name))
        return "segment_name " + a.segment_name.ToString() + " vs " + b.segment_name.ToString();
    if (a.notes.size() != b.notes.size())
        return "row count " + std::to_string(a.notes.size()) + " vs " + std::to_string(b.notes.size());
    for (size_t r = 0; r < a.notes.size(); ++r) {
        const std::string row = "row " + std::to_string(r);
        // A null row on either side is a difference, even when both are null, and the check keeps
        // the dereferences below valid.
        if (!a.notes[r] || !b.notes[r]) return row + " missing";
        // Equal pointers mean one row object in both charts, so a flag set through one would show
        // in the other. A chart compared with itself, or with a shallow copy, is therefore
        // reported as different once it has a row.
        if (a.notes[r] == b.notes[r]) return row + " shared between the two charts";
        if (a.notes[r]->size() != b.notes[r]->size()) return row + " section count";
        for (size_t s = 0; s < a.notes[r]->size(); ++s)
            if (std::string d = SectionDiff((*a.notes[r])[s], (*b.notes[r])[s]); !d.empty())
                return row + " section " + std::to_string(s) + " " + d;
    }
    return "";
}

}  // namespace chart_diff

inline std::string ChartDiff(const game::LevelData& a, const game::LevelData& b) {
    using chart_diff::SameBits;
    if (a.maxLength != b.maxLength) return "maxLength";
    if (!SameBits(a.speedOffset, b.speedOffset)) return "speedOffset";
    if (a.minLength != b.minLength) return "minLength";
    if (a.noteTotal != b.noteTotal) return "noteTotal";
    if (a.starScores != b.starScores) return "starScores";
    if (a.starNoteCounts != b.starNoteCounts) return "starNoteCounts";
    if (a.bpm != b.bpm) return "bpm";
    // The optionals themselves are compared, so a missing name differs from an empty one; "(none)"
    // only fills the message.
    if (a.songName != b.songName)
        return "songName " + a.songName.value_or("(none)") + " vs " + b.songName.value_or("(none)");
    if (a.singer != b.singer) return "singer " + a.singer.value_or("(none)") + " vs " + b.singer.value_or("(none)");
    if (a.songId != b.songId) return "songId";
    if (!SameBits(a.startTime, b.startTime)) return "startTime";
    if (a.segments.size() != b.segments.size())
        return "segment count " + std::to_string(a.segments.size()) + " vs " + std::to_string(b.segments.size());
    for (size_t i = 0; i < a.segments.size(); ++i)
        if (std::string d = chart_diff::SegmentDiff(a.segments[i], b.segments[i]); !d.empty())
            return "segment " + std::to_string(i) + " " + d;
    return "";
}

}  // namespace testing_support
