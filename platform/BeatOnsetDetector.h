#pragma once
// A simple beat finder over mono samples: the samples are cut into windows of kWindow; a window
// whose energy rises above `sensitivity` times the average of the second before it (and above
// a silence floor) is a beat, at most one every `minGapSeconds`. Each window also gives the
// levels of kBands bands (Goertzel filters at centres spaced evenly in pitch from 60 Hz to 8 kHz).

#include <array>
#include <cstdint>

namespace platform {

class BeatOnsetDetector {
  public:
    static constexpr int kWindow = 1024;
    static constexpr int kHistory = 43;  // about a second of windows at 44.1 kHz
    static constexpr int kBands = 8;
    using Spectrum = std::array<float, kBands>;

    float sensitivity = 1.4f;
    float minGapSeconds = 0.15f;
    float silence = 1e-4f;  // mean square at or below: no beat

    explicit BeatOnsetDetector(int sampleRate);

    // Adds one sample; true when it completes a window (then beat() and spectrum() tell of it).
    bool Add(float sample);
    bool beat() const { return beat_; }
    const Spectrum& spectrum() const { return spectrum_; }
    void Reset();

  private:
    void CloseWindow();

    int sampleRate_;
    std::array<float, kWindow> window_{};
    int filled_ = 0;
    std::array<float, kHistory> history_{};
    int historyCount_ = 0;
    int historyAt_ = 0;
    int64_t windowsSinceBeat_ = INT32_MAX;
    std::array<float, kBands> coefficients_{};
    bool beat_ = false;
    Spectrum spectrum_{};
};

}  // namespace platform
