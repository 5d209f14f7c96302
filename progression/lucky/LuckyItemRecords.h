#pragma once
// The lucky-item records of the game scenes: one per kind, with the lucky star's health
// thresholds and chances. They ship as the resource "LuckyItems" (JSON); a file "LuckyItems.json"
// in the data folder takes their place, so a test run can force a chance. A record file that
// cannot be read is one error line, and the shipped records are used instead (none when those
// are broken too).
//
// Layout: {"items": [{"type": 0, "numberItemMax": -1, "probabilityActive": 100,
//          "timeActivating": 10, "itemPrefab": "lucky/LuckyStar", "scoreBoostRate": 1,
//          "isNotLoseHpWhenTouchWrong": true, "isNotLoseHPWhenMissNote": false,
//          "percentHp1": 60, "percentHp2": 30, "probability_hp1": 2, "probability_hp2": 5,
//          "probability_hp3": 10}, ...]}; a missing member keeps its default.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/lucky/LuckyItemInfo.h"

namespace game {

struct LuckyItemRecord {
    LuckyItemInfo info;
    // The lucky star's chance by health (LuckyStarItemController); unused by other kinds.
    int percentHp1 = 60;
    int percentHp2 = 30;
    int probability_hp1 = 2;
    int probability_hp2 = 5;
    int probability_hp3 = 10;
};

class LuckyItemRecords {
public:
    static constexpr const char* kResource = "LuckyItems";
    static constexpr const char* kDataFile = "LuckyItems.json";

    // None (with an error line naming `name`) for a text that is not a record file.
    static std::optional<std::vector<LuckyItemRecord>> Parse(std::string_view text, const std::string& name);
    // The data folder's records when it has a readable file, else the shipped ones.
    static std::vector<LuckyItemRecord> Load();
};

}  // namespace game
