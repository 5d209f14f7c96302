#pragma once
// Fires a list of triggers once, on the first frame in which the song's music time is past
// `timeTrigger` (strictly). With `numTriggerRandom` of 1 or more only that many, picked at random,
// fire. A skip past the time arms nothing: the trigger is then spent without firing.

#include <vector>

#include "engine/Ref.h"
#include "presentation/triggers/DoTrigger.h"

namespace game {

class TimeMusicTrigger : public engine::ComponentOf<TimeMusicTrigger> {
public:
    float timeTrigger = 0.0f;
    std::vector<engine::Ref<DoTrigger>> listTrigger;
    int numTriggerRandom = 0;
    bool triggered = false;

    // Follows the match's song clock; nothing while there is no match.
    void Update() override;
    // The per-frame check against a given music time (the match's debug skip).
    void CheckAndTrigger(float time);
    // A skip to `time`: a trigger whose time lies before it is spent without firing.
    void SkipAll(float time);

    void TriggerAll();
    void TriggerRandom();

private:
    void Fire(DoTrigger* trigger);
    bool warnedMissing_ = false;
};

}  // namespace game
