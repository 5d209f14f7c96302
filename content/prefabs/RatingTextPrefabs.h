#pragma once

namespace content {
// "Effects/TextScoreBonus": the pop-up of a judged hit in its full form (rating word, three combo
// digits and the timing line), built at rest with everything hidden, for the match to pool.
void RegisterRatingTextPrefabs();
class RatingTextPrefabs {
public:
    static constexpr const char* kTextScoreBonus = "Effects/TextScoreBonus";
};
}  // namespace content
