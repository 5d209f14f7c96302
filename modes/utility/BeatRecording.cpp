#include "modes/utility/BeatRecording.h"

namespace game {

void BeatRecording::WriteBinary(BinaryWriter& out) const {
    out.WriteU32(static_cast<uint32_t>(notes.size()));
    for (float t : notes) out.WriteFloat(t);
}

std::optional<BeatRecording> BeatRecording::ReadBinary(BinaryReader& in, uint32_t) {
    uint32_t count = 0;
    // Four bytes a note: a count the file cannot hold is damage, not a reason to reserve.
    if (!in.ReadU32(count) || count > in.remaining() / 4) return std::nullopt;
    BeatRecording record;
    record.notes.resize(count);
    for (float& t : record.notes)
        if (!in.ReadFloat(t)) return std::nullopt;
    return record;
}

}  // namespace game
