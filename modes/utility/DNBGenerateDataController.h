#pragma once
// A developer's tool of its own scene: plays a song and records the time of every beat its audio
// analysis hears, then saves the times as "<songID>.dat" in the data folder. The song id must be
// a plain file name; any other is refused (logged) and nothing is saved.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "platform/AudioAnalyzer.h"

namespace game {

class DNBGenerateDataController : public engine::ComponentOf<DNBGenerateDataController> {
  public:
    ENGINE_OPERATIONS;

    std::string songID;
    std::string songName;
    std::string singer;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<platform::AudioAnalyzer> audioProcessor;
    bool isPlaying = false;
    float currentTime = 0.0f;
    std::vector<float> listNotes;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The buttons.
    void StartGenerateData();
    void FinishGenerateData();

    // The analysis' events.
    void OnBeat();
    void OnSpectrum(const std::vector<float>& values);

    const std::vector<float>& lastSpectrum() const { return spectrum_; }

  private:
    void Unsubscribe();

    engine::Ref<platform::AudioAnalyzer> subscribed_;
    int beatListener_ = 0;
    int spectrumListener_ = 0;
    // The engine has no editor to draw the bins' debug lines in; the last values are kept instead.
    std::vector<float> spectrum_;
};

}  // namespace game
