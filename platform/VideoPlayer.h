#pragma once
// The video surface of a scene (a stand-in for the engine's video player). This platform decodes
// no video: a player never becomes prepared, its length and time stay 0, and asking it to prepare
// or play reports the error kUnavailable (logged once per player, and raised through
// errorReceived on the next frame).
// Seeks complete at once, since there is nothing to wait for, so callers that wait for a seek go on.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

namespace platform {

class VideoPlayer : public engine::ComponentOf<VideoPlayer> {
public:
    static constexpr const char* kUnavailable = "Video is not available on this platform";

    // The camera it would draw in front of.
    engine::Ref<engine::Camera> targetCamera;
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1.0f;

    engine::Event<> started;
    engine::Event<> loopPointReached;
    engine::Event<> seekCompleted;
    engine::Event<std::string> errorReceived;

    bool isPrepared() const { return false; }
    bool isPlaying() const { return false; }
    double time() const { return 0.0; }
    double length() const { return 0.0; }

    void Prepare();
    void Play();
    void Pause() {}
    void Stop() {}
    void SetTime(double seconds);

    void Start() override;

private:
    void ReportUnavailable();
    bool warned_ = false;
};

}  // namespace platform
