#include "platform/VideoPlayer.h"

#include "engine/Log.h"
#include "engine/Routine.h"

namespace platform {
namespace {

engine::Routine RaiseNextFrame(engine::Event<std::string>* event, std::string message) {
    co_await engine::NextFrame();
    event->Invoke(message);
}

}  // namespace

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Prepare() { ReportUnavailable(); }

void VideoPlayer::Play() { ReportUnavailable(); }

void VideoPlayer::SetTime(double /*seconds*/) { seekCompleted.Invoke(); }

void VideoPlayer::ReportUnavailable() {
    if (!warned_) engine::Debug::LogWarning(std::string(kUnavailable) + " (" + name() + ")");
    warned_ = true;
    // The event belongs to this component, and the routine stops with it.
    if (gameObject()) StartCoroutine(RaiseNextFrame(&errorReceived, kUnavailable));
}

}  // namespace platform
