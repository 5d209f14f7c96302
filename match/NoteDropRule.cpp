/*
 * Compares a note's start with the notes remembered before it, using limits in seconds.
 */
#include "match/NoteDropRule.h"

#include "core/GameConfig.h"

namespace game {

bool NoteDropRule::DropsPlain(float start, float length, LaneLastNote lane, float lastPlayerNoteEnd) const {
    // The first test includes equality: at a sameLaneMinGap of 0.5, a start exactly 0.5 later is
    // dropped.
    return start - lane.time <= GameConfig::sameLaneMinGap || start + length < lane.time + lane.length ||
           start - lastPlayerNoteEnd < minTimeBetweenTwoNote;
}

bool NoteDropRule::DropsTagged(float start, std::optional<float> lastOfTag) const {
    return lastOfTag && start - *lastOfTag < minTimeBetweenTwoSpecialNote;
}

}  // namespace game
