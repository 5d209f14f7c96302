#pragma once
// A debug visualiser of the audio analysis: one cube per band, its height following the band's
// level; every beat is logged.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "platform/AudioAnalyzer.h"

namespace game {

class SpectrumEffects : public engine::ComponentOf<SpectrumEffects> {
public:
    static constexpr float kFollow = 0.2f;

    std::vector<engine::Ref<engine::GameObject>> cubeList;
    float height = 0.0f;
    float width = 0.0f;

    void Start() override;
    void OnDestroy() override;

    // Bands beyond the last cube are not shown.
    void OnSpectrum(const std::vector<float>& values);

private:
    engine::Ref<platform::AudioAnalyzer> analyzer_;
    int beatListener_ = 0;
    int spectrumListener_ = 0;
};

}  // namespace game
