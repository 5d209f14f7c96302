#pragma once
// A stage's tuning per difficulty. -1 means "not set" in every quantity but the damage ratio; the
// match says what an unset value falls back to.

namespace game {

struct MapDataConfig {
    float bfDamageReceivedRatioEasy = 0.0f;
    float bfDamageReceivedRatioNormal = 1.0f;
    float bfDamageReceivedRatioHard = 1.0f;
    float minTimeBetweenTwoNoteEasy = 0.2f;
    float minTimeBetweenTwoNoteNormal = -1.0f;
    float minTimeBetweenTwoNoteHard = -1.0f;
    float minTimeBetweenTwoSpecialNoteEasy = -1.0f;
    float minTimeBetweenTwoSpecialNoteNormal = -1.0f;
    float minTimeBetweenTwoSpecialNoteHard = -1.0f;
    float maxHealthEasy = -1.0f;
    float maxHealthNormal = -1.0f;
    float maxHealthHard = -1.0f;
    float damageReceivedWhenMissNoteEasy = -1.0f;
    float damageReceivedWhenMissNoteNormal = -1.0f;
    float damageReceivedWhenMissNoteHard = -1.0f;
};

}  // namespace game
