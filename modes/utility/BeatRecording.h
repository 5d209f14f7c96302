#pragma once
// The beat times a recording found, in seconds from the song's start, as the beat recorder saves
// them ("<song id>.dat" in the data folder).

#include <cstdint>
#include <optional>
#include <vector>

#include "core/BinaryFileStore.h"

namespace game {

struct BeatRecording {
    static constexpr const char* kBinaryTypeTag = "BeatRecording";
    static constexpr uint32_t kBinaryVersion = 1;

    std::vector<float> notes;

    void WriteBinary(BinaryWriter& out) const;
    static std::optional<BeatRecording> ReadBinary(BinaryReader& in, uint32_t version);
};

}  // namespace game
