#pragma once
// A plain beat clock: counts beats of `bpm` on summed frame time and raises `onTick` on each,
// which calls the ITickable component of every object of `listTick` registered when it started.
// The song clock (MusicController) derives from it and counts on music time instead.
//
// A tempo of 0 or less would make every beat infinitely long; the clock then counts at
// kFallbackBpm instead (a plain clock that counts so says it once).

#include <utility>
#include <vector>

#include "chart/ITickable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class BPMTick : public engine::ComponentOf<BPMTick> {
public:
    static constexpr int kFallbackBpm = 100;
    using ListenerId = engine::Event<int>::ListenerId;

    int bpm = 0;
    float timePerBeat = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> listTick;
    int beatIndex = 0;
    float elapsed = 0.0f;
    engine::Event<int> onTick;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Adds the object's ITickable to onTick, when it is present and has one.
    void Add(engine::GameObject* object);
    ListenerId AddTickListener(BeatHandler handler) { return onTick.AddListener(std::move(handler)); }
    void RemoveTickListener(ListenerId id) { onTick.RemoveListener(id); }

protected:
    // 60 / bpm in seconds, at the fallback tempo when bpm is not above 0.
    static float SecondsPerBeat(int tempo);

private:
    // The listeners this clock added for tickables; a copy of the clock has added none yet.
    struct Registrations {
        Registrations() = default;
        Registrations(const Registrations&) {}
        Registrations& operator=(const Registrations&) { return *this; }
        std::vector<std::pair<engine::Ref<engine::Component>, ListenerId>> list;
    };
    Registrations registered_;
    bool warnedTempo_ = false;
};

}  // namespace game
