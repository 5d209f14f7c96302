#pragma once
// The scene's audio analysis: raises a beat event on every detected beat and a spectrum event
// with the band levels of the music. With a `source` it listens to the clip that source plays,
// as far as it has played each frame (BeatOnsetDetector over the clip's decoded samples, mixed to
// mono); without one the events are raised by whoever feeds it (tests, tools).

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "platform/BeatOnsetDetector.h"

namespace platform {

class AudioAnalyzer : public engine::ComponentOf<AudioAnalyzer> {
  public:
    engine::Event<> onBeat;
    engine::Event<const std::vector<float>&> onSpectrum;
    engine::Ref<engine::AudioSource> source;

    void FeedBeat() { onBeat.Invoke(); }
    void FeedSpectrum(const std::vector<float>& bands) { onSpectrum.Invoke(bands); }

    void Update() override;

  private:
    void Restart(int sampleRate);

    std::weak_ptr<const engine::AudioClip> clip_;  // the clip analysed so far
    int analysedTo_ = 0;                           // sample frames of it
    BeatOnsetDetector detector_{44100};
    std::vector<float> bands_;
};

}  // namespace platform
