#pragma once
// Stand-in for the result of the audio-analysis component: the beats found in a decoded clip, each
// with the tempo measured there. The analysis itself is not available on this platform; a result
// only exists when something builds one.

#include <vector>

namespace platform {

class AudioAnalysisResult {
public:
    struct Beat {
        float time = 0.0f;  // seconds into the clip
        float bpm = 0.0f;   // tempo measured at this beat
    };
    std::vector<Beat> beats;
};

}  // namespace platform
