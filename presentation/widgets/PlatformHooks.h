#pragma once
// Hooks that phone builds fill in (the audio session category, the tracking consent prompt, the
// screenshot store). On desktop there is nothing to set up, so they do nothing, but scenes keep
// them where a phone build expects them.

#include "engine/Component.h"

namespace game {

class AudioSessionSetter : public engine::ComponentOf<AudioSessionSetter> {
public:
    void Awake() override {}
    void SetAudioSession() {}
};

class AppTrackingController : public engine::ComponentOf<AppTrackingController> {
public:
    void Awake() override {}
    void StartTracking() {}
};

class ScreenShotStore2 : public engine::ComponentOf<ScreenShotStore2> {};

}  // namespace game
