#pragma once
// Which chart notes the note generation leaves out, in one place: the match's generation decides
// by it, and the tests' perfect player reads a chart by it, so the two cannot drift apart.
//
// - A row that starts before the latest row so far is left out whole.
// - A plain player note is left out when it comes within GameConfig::sameLaneMinGap after its
//   lane's last player note, ends inside that note, or starts less than the difficulty's gap after
//   the end of the last player note.
// - A tagged player note (one with a template of its own) is left out only when it comes less than
//   its own gap after the last note of its tag.
// - Either kind is left out when it starts exactly when its lane's last note still in play does.
// - A long player note that starts inside its lane's last note cuts that note short, when that one
//   is long too.

#include <optional>

namespace game {

// What the generation remembers of a lane's last player note (before the first: long ago).
struct LaneLastNote {
    float time = -10.0f;    // chart start time, seconds
    float length = -10.0f;  // seconds
};

struct NoteDropRule {
    float minTimeBetweenTwoNote = 0.0f;         // seconds from the last player note's end to a plain note
    float minTimeBetweenTwoSpecialNote = 0.0f;  // seconds between two tagged notes of one tag

    static bool IsLateRow(float rowStart, float latestRowStart) { return rowStart < latestRowStart; }
    bool DropsPlain(float start, float length, LaneLastNote lane, float lastPlayerNoteEnd) const;
    // `lastOfTag`: the start of the last note of the same tag, none before the first.
    bool DropsTagged(float start, std::optional<float> lastOfTag) const;
    // `laneNoteInPlay`: the start of the lane's last note while it is still in play.
    static bool StartsWithLaneNote(float start, std::optional<float> laneNoteInPlay) {
        return laneNoteInPlay && start == *laneNoteInPlay;
    }
    static bool CutsLaneNote(float start, LaneLastNote lane) { return start < lane.time + lane.length; }
};

}  // namespace game
