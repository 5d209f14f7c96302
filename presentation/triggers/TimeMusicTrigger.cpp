/*
 * Compares the song time with timeTrigger each frame and fires the list through CheckAndTrigger.
 * Firing and skipping share `triggered`, so whichever comes first ends the work; TriggerAll and
 * TriggerRandom do not look at it.
 */
#include "presentation/triggers/TimeMusicTrigger.h"

#include "chart/MusicController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/GameController.h"
#include "presentation/triggers/ListShuffler.h"

namespace game {

void TimeMusicTrigger::Update() {
    if (triggered) return;
    // Match and clock are looked up anew each frame, so ones that appear later are still picked
    // up.
    GameController* match = GameController::THIS.get();
    if (!match) return;
    MusicController* clock = match->musicController.get();
    if (!clock) return;
    CheckAndTrigger(clock->GetCurrentTimePlay());
}

void TimeMusicTrigger::CheckAndTrigger(float time) {
    // The negated comparison also turns away a NaN time.
    if (triggered || !(time > timeTrigger)) return;
    // Set before firing, so a trigger that leads back here cannot fire the list again.
    triggered = true;
    if (numTriggerRandom < 1) TriggerAll();
    else TriggerRandom();
}

void TimeMusicTrigger::SkipAll(float time) {
    if (time > timeTrigger && !triggered) triggered = true;
}

void TimeMusicTrigger::TriggerAll() {
    for (const auto& trigger : listTrigger) Fire(trigger.get());
}

void TimeMusicTrigger::TriggerRandom() {
    // An empty entry can be drawn too and then takes one of the picks.
    for (const auto& trigger : ListShuffler::PickRandom(listTrigger, numTriggerRandom)) Fire(trigger.get());
}

// Content is expected to fill every entry; an empty one is skipped (said once) so that the
// triggers after it still fire.
void TimeMusicTrigger::Fire(DoTrigger* trigger) {
    if (trigger) {
        trigger->Trigger();
        return;
    }
    if (!warnedMissing_)
        engine::Debug::LogWarning("TimeMusicTrigger " + gameObject()->name + " has an empty entry in listTrigger");
    warnedMissing_ = true;
}

}  // namespace game
