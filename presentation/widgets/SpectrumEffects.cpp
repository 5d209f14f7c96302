/*
 * Draws audio levels as cube heights. Start looks up the analyzer in the scene and subscribes to
 * its beats and spectrum; without one it warns and stays idle. Each spectrum then reaches
 * OnSpectrum, and OnDestroy removes both listeners.
 */
#include "presentation/widgets/SpectrumEffects.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace game {

void SpectrumEffects::Start() {
    analyzer_ = engine::FindObjectOfType<platform::AudioAnalyzer>();
    if (!analyzer_) {
        engine::Debug::LogWarning("[SpectrumEffects] no audio analysis in the scene");
        return;
    }
    beatListener_ = analyzer_->onBeat.AddListener([] { engine::Debug::Log("Beat!!!"); });
    spectrumListener_ = analyzer_->onSpectrum.AddListener([self = engine::Ref<SpectrumEffects>(this)](
                                                               const std::vector<float>& values) {
        if (self) self->OnSpectrum(values);
    });
}

void SpectrumEffects::OnDestroy() {
    // Without an analyzer, nothing was subscribed.
    if (!analyzer_) return;
    analyzer_->onBeat.RemoveListener(beatListener_);
    analyzer_->onSpectrum.RemoveListener(spectrumListener_);
}

void SpectrumEffects::OnSpectrum(const std::vector<float>& values) {
    size_t n = std::min(values.size(), cubeList.size());
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* cube = cubeList[i].get();
        if (!cube) continue;
        engine::Transform* t = cube->transform();
        // Moves a fifth of the way to the target on each call. With height 10 and a level of 0.5
        // the target is 5, so a cube at 0 goes to 1, then 1.8.
        float y = engine::Mathf::Lerp(t->localScale().y, values[i] * height, kFollow);
        t->SetLocalScale({width, y, width});
    }
}

}  // namespace game
