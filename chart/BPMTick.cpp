/*
 * Sums frame time into elapsed and raises onTick when it passes the time of beat beatIndex. Start
 * hooks up the tickables through Add, and OnDestroy removes just those listeners, not ones added
 * through AddTickListener.
 */
#include "chart/BPMTick.h"

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace game {

void BPMTick::Start() {
    for (const auto& object : listTick) Add(object.get());
    timePerBeat = SecondsPerBeat(bpm);
}

void BPMTick::Update() {
    if (bpm <= 0 && !warnedTempo_)
        engine::Debug::LogWarning("Beat clock " + name() + " has no tempo; counting at " +
                                  std::to_string(kFallbackBpm) + " bpm");
    warnedTempo_ = warnedTempo_ || bpm <= 0;
    timePerBeat = SecondsPerBeat(bpm);
    elapsed += engine::Time::deltaTime;
    // At 120 bpm a beat lasts 0.5 s. If a slow frame brings elapsed to 1.7 with beatIndex 1, one
    // tick is raised and beatIndex becomes 3 + 1 = 4; the beats in between are not made up.
    if (elapsed > timePerBeat * static_cast<float>(beatIndex)) {
        beatIndex = engine::Mathf::TruncToInt(elapsed / timePerBeat) + 1;
        onTick.Invoke(bpm);
    }
}

void BPMTick::OnDestroy() {
    for (auto& [component, id] : registered_.list) onTick.RemoveListener(id);
    registered_.list.clear();
}

void BPMTick::Add(engine::GameObject* object) {
    if (!object) return;
    auto* tickable = object->GetComponent<ITickable>();
    auto* component = dynamic_cast<engine::Component*>(tickable);
    if (!component) return;
    engine::Ref<engine::Component> target(component);
    ListenerId id = onTick.AddListener([target](int tempo) {
        // Resolved on each tick; a null target is skipped.
        if (auto* t = dynamic_cast<ITickable*>(target.get())) t->Tick(tempo);
    });
    registered_.list.emplace_back(target, id);
}

float BPMTick::SecondsPerBeat(int tempo) {
    return 60.0f / static_cast<float>(tempo > 0 ? tempo : kFallbackBpm);
}

}  // namespace game
