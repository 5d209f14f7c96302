/*
 * Collects samples into windows that do not overlap; the sample that fills one triggers the beat
 * test and the band levels before Add returns true.
 */
#include "platform/BeatOnsetDetector.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kLowHz = 60.0f;
constexpr float kHighHz = 8000.0f;
constexpr int kWarmUpWindows = 4;  // a beat needs some past to rise above
}  // namespace

BeatOnsetDetector::BeatOnsetDetector(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 44100) {
    const double pi = std::acos(-1.0);
    for (int b = 0; b < kBands; ++b) {
        // Equal ratios between centres: band 0 is 60 Hz, band 7 is 8000 Hz, and each centre is
        // about 2.01 times the one before.
        const double hz = kLowHz * std::pow(kHighHz / kLowHz, double(b) / (kBands - 1));
        coefficients_[static_cast<size_t>(b)] =
            static_cast<float>(2.0 * std::cos(2.0 * pi * hz / sampleRate_));
    }
}

void BeatOnsetDetector::Reset() {
    filled_ = 0;
    historyCount_ = historyAt_ = 0;
    // Large enough to pass the gap test for the first beat, and the 64-bit counter can still be
    // incremented from here.
    windowsSinceBeat_ = INT32_MAX;
    beat_ = false;
    spectrum_ = {};
}

bool BeatOnsetDetector::Add(float sample) {
    window_[static_cast<size_t>(filled_++)] = sample;
    if (filled_ < kWindow) return false;
    filled_ = 0;
    CloseWindow();
    return true;
}

void BeatOnsetDetector::CloseWindow() {
    float energy = 0;
    for (float s : window_) energy += s * s;
    energy /= kWindow;

    float average = 0;
    for (int i = 0; i < historyCount_; ++i) average += history_[static_cast<size_t>(i)];
    if (historyCount_ > 0) average /= static_cast<float>(historyCount_);
    ++windowsSinceBeat_;
    // At 44100 Hz a gap of 0.15 s is about 6.46 windows, so the seventh window after a beat is the
    // first that can be one.
    const double gapWindows = double(minGapSeconds) * sampleRate_ / kWindow;
    beat_ = historyCount_ >= kWarmUpWindows && energy > silence && energy > sensitivity * average &&
            double(windowsSinceBeat_) >= gapWindows;
    if (beat_) windowsSinceBeat_ = 0;
    // Stored only after the test, so a window is never part of the average it is compared with.
    history_[static_cast<size_t>(historyAt_)] = energy;
    historyAt_ = (historyAt_ + 1) % kHistory;
    if (historyCount_ < kHistory) ++historyCount_;

    for (int b = 0; b < kBands; ++b) {
        const float c = coefficients_[static_cast<size_t>(b)];
        float s1 = 0, s2 = 0;
        for (float x : window_) {
            const float s0 = x + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const float power = s1 * s1 + s2 * s2 - c * s1 * s2;
        // Rounding can leave the power slightly below zero, which the square root must not see.
        spectrum_[static_cast<size_t>(b)] = std::sqrt(std::max(power, 0.0f)) / (kWindow / 2);
    }
}

}  // namespace platform
