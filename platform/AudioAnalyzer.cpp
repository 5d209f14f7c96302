/*
 * Follows the playhead of the source's clip: each update feeds the frames played since the last
 * one, averaged to mono, into the detector. For each window they complete it raises the spectrum
 * event, then the beat event if the window was a beat.
 */
#include "platform/AudioAnalyzer.h"

#include <algorithm>

namespace platform {

void AudioAnalyzer::Restart(int sampleRate) {
    detector_ = BeatOnsetDetector(sampleRate);
    analysedTo_ = 0;
}

void AudioAnalyzer::Update() {
    engine::AudioSource* playing = source.get();
    const std::shared_ptr<engine::AudioClip> clip = playing ? playing->clip() : nullptr;
    if (!clip) return;
    // An expired clip locks to null, so it too counts as a change and restarts the detector at the
    // new clip's rate.
    if (clip_.lock() != clip) {
        clip_ = clip;
        Restart(clip->frequency());
    }
    const int now = playing->timeSamples();
    if (now < analysedTo_) Restart(clip->frequency());  // played again from the start, or sought back
    auto pcm = clip->pcmAt(clip->frequency());
    if (!pcm || pcm->channels <= 0) return;
    const int channels = pcm->channels;
    // Capping the playhead to the decoded frames keeps the sample index inside the buffer.
    const int end = static_cast<int>(std::min<int64_t>(now, pcm->frames()));
    for (int frame = analysedTo_; frame < end; ++frame) {
        float mono = 0;
        for (int c = 0; c < channels; ++c) mono += pcm->samples[static_cast<size_t>(frame * channels + c)];
        if (!detector_.Add(mono / static_cast<float>(channels))) continue;
        const auto& spectrum = detector_.spectrum();
        bands_.assign(spectrum.begin(), spectrum.end());
        FeedSpectrum(bands_);
        if (detector_.beat()) FeedBeat();
    }
    analysedTo_ = std::max(analysedTo_, end);
}

}  // namespace platform
