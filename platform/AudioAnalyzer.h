#pragma once
// The scene's audio analysis: raises a beat event on every detected beat and a spectrum event
// with the band levels of the music. This build has no analysis backend; the events are raised by
// whoever feeds it (tests, tools).

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace platform {

class AudioAnalyzer : public engine::ComponentOf<AudioAnalyzer> {
public:
    engine::Event<> onBeat;
    engine::Event<const std::vector<float>&> onSpectrum;

    void FeedBeat() { onBeat.Invoke(); }
    void FeedSpectrum(const std::vector<float>& bands) { onSpectrum.Invoke(bands); }
};

}  // namespace platform
