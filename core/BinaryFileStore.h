#pragma once
// Whole records saved to a file of their own in the persistent data folder ("<name>.dat",
// "gamedata.dat" when no name is given).
//
// The format is ours and typed, not a generic object serialiser: a record type names itself and
// writes and reads its own fields.
//   struct Recording {
//       static constexpr const char* kBinaryTypeTag = "NoteRecording";
//       static constexpr uint32_t kBinaryVersion = 1;
//       void WriteBinary(game::BinaryWriter& out) const;
//       static std::optional<Recording> ReadBinary(game::BinaryReader& in, uint32_t version);
//   };
//
// File layout (little endian): "TLBF", format version (u16), type tag length (u16) and text,
// record version (u32), payload size (u64), CRC-32 of the payload (u32), payload. The size must
// match the file's and the checksum the payload, so a damaged, truncated or foreign file loads as
// none (logged) and never makes the reader trust a length it did not check.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class BinaryWriter {
public:
    void WriteU8(uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void WriteU16(uint16_t v) { WriteLittle(v, 2); }
    void WriteU32(uint32_t v) { WriteLittle(v, 4); }
    void WriteU64(uint64_t v) { WriteLittle(v, 8); }
    void WriteInt(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }
    void WriteFloat(float v);
    void WriteBool(bool v) { WriteU8(v ? 1 : 0); }
    // Length (u32) then the bytes.
    void WriteString(std::string_view text);
    // The bytes as they are, with no length.
    void WriteRaw(std::string_view bytes) { bytes_.append(bytes); }
    const std::string& bytes() const { return bytes_; }

private:
    void WriteLittle(uint64_t v, int size);
    std::string bytes_;
};

// Every read checks what is left and fails (leaving the output as it was) when it would run past
// the end; a failed reader stays failed.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}
    bool ReadU8(uint8_t& v);
    bool ReadU16(uint16_t& v);
    bool ReadU32(uint32_t& v);
    bool ReadU64(uint64_t& v);
    bool ReadInt(int32_t& v);
    bool ReadFloat(float& v);
    bool ReadBool(bool& v);
    bool ReadString(std::string& text);
    // The next n bytes as they are.
    bool ReadRaw(size_t n, std::string_view& out);
    size_t remaining() const { return failed_ ? 0 : bytes_.size() - at_; }
    bool failed() const { return failed_; }

private:
    bool ReadLittle(uint64_t& v, int size);
    std::string_view bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

class BinaryFileStore {
public:
    static BinaryFileStore instance;

    // Replaces the file atomically (a shorter record leaves no bytes of a longer earlier one).
    // False, with the reason in `error`, when it could not be written.
    template <class T>
    bool Save(const T& record, const std::string& name = "", std::string* error = nullptr) {
        BinaryWriter payload;
        record.WriteBinary(payload);
        return SaveBytes(T::kBinaryTypeTag, T::kBinaryVersion, payload.bytes(), name, error);
    }

    // None when the file does not exist, is damaged, holds another type or a newer version, or the
    // record does not read back.
    template <class T>
    std::optional<T> Load(const std::string& name = "") {
        auto payload = LoadBytes(T::kBinaryTypeTag, T::kBinaryVersion, name);
        if (!payload) return std::nullopt;
        BinaryReader reader(payload->second);
        std::optional<T> record = T::ReadBinary(reader, payload->first);
        if (!record || reader.failed()) {
            ReportUnreadable(name);
            return std::nullopt;
        }
        return record;
    }

    // "<name>.dat", or "gamedata.dat" for no name.
    static std::string FileName(const std::string& name);
    static uint32_t Crc32(std::string_view bytes);

private:
    bool SaveBytes(std::string_view tag, uint32_t version, const std::string& payload, const std::string& name,
                   std::string* error);
    // The record version and payload of a sound file of that type.
    std::optional<std::pair<uint32_t, std::string>> LoadBytes(std::string_view tag, uint32_t newestVersion,
                                                              const std::string& name);
    void ReportUnreadable(const std::string& name);
};

}  // namespace game
