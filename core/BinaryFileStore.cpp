/*
 * Writes typed records as checksummed files and reads them back. Saving goes from a record's
 * fields through BinaryWriter into a payload, which SaveBytes wraps in a header and hands over for
 * an atomic write. Loading runs the other way: LoadBytes checks header, size, checksum, type tag
 * and version before any record code sees the payload. The order of fields in SaveBytes and
 * LoadBytes must stay the same, as nothing in the file marks where a field starts.
 */
#include "core/BinaryFileStore.h"

#include <array>
#include <cstring>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace game {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[4] = {'T', 'L', 'B', 'F'};
constexpr uint16_t kFormatVersion = 1;

// Gives none for a name that leaves the data folder, and fills in the reason only if the caller
// passed an error string.
std::optional<fs::path> FilePath(const std::string& name, std::string* error) {
    const std::string file = BinaryFileStore::FileName(name);
    // The file lies directly in the data folder: no folders in the name.
    auto path = file.find('/') == std::string::npos
                    ? engine::Files::Confine(engine::Application::persistentDataPath(), file)
                    : std::nullopt;
    if (!path && error) *error = "the save name \"" + name + "\" does not name a file of the data folder";
    return path;
}

}  // namespace

BinaryFileStore BinaryFileStore::instance;

// Lowest byte first, whatever the machine's own byte order: 0x0102 with size 2 is stored as 02 01.
void BinaryWriter::WriteLittle(uint64_t v, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void BinaryWriter::WriteFloat(float v) {
    uint32_t bits;
    // Copying the bits keeps the exact value, and avoids reading a float through an integer
    // pointer, which the language does not allow.
    std::memcpy(&bits, &v, sizeof bits);
    WriteU32(bits);
}

void BinaryWriter::WriteString(std::string_view text) {
    WriteU32(static_cast<uint32_t>(text.size()));
    WriteRaw(text);
}

bool BinaryReader::ReadRaw(size_t n, std::string_view& out) {
    // The subtraction cannot wrap because at_ never passes the end, whereas at_ + n could overflow
    // for a huge n read from a file.
    if (failed_ || n > bytes_.size() - at_) {
        failed_ = true;
        return false;
    }
    out = bytes_.substr(at_, n);
    at_ += n;
    return true;
}

bool BinaryReader::ReadLittle(uint64_t& v, int size) {
    std::string_view raw;
    if (!ReadRaw(static_cast<size_t>(size), raw)) return false;
    uint64_t value = 0;
    // The cast to unsigned char matters for bytes from 0x80 up, which a signed char would extend
    // with ones over the higher bytes.
    for (int i = 0; i < size; ++i) value |= static_cast<uint64_t>(static_cast<unsigned char>(raw[i])) << (8 * i);
    v = value;
    return true;
}

bool BinaryReader::ReadU8(uint8_t& v) {
    // Reading into a local first leaves v untouched on failure; the other sized reads do the same.
    uint64_t x;
    if (!ReadLittle(x, 1)) return false;
    v = static_cast<uint8_t>(x);
    return true;
}

bool BinaryReader::ReadU16(uint16_t& v) {
    uint64_t x;
    if (!ReadLittle(x, 2)) return false;
    v = static_cast<uint16_t>(x);
    return true;
}

bool BinaryReader::ReadU32(uint32_t& v) {
    uint64_t x;
    if (!ReadLittle(x, 4)) return false;
    v = static_cast<uint32_t>(x);
    return true;
}

bool BinaryReader::ReadU64(uint64_t& v) { return ReadLittle(v, 8); }

bool BinaryReader::ReadInt(int32_t& v) {
    uint32_t x;
    if (!ReadU32(x)) return false;
    v = static_cast<int32_t>(x);
    return true;
}

bool BinaryReader::ReadFloat(float& v) {
    uint32_t bits;
    if (!ReadU32(bits)) return false;
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

bool BinaryReader::ReadBool(bool& v) {
    uint8_t x;
    if (!ReadU8(x)) return false;
    // WriteBool stores only 0 or 1, so any other byte means the data is not a bool and fails the
    // whole reader.
    if (x > 1) {
        failed_ = true;
        return false;
    }
    v = x == 1;
    return true;
}

bool BinaryReader::ReadString(std::string& text) {
    uint32_t size;
    std::string_view raw;
    // The length is checked against the bytes left before text is assigned, so a false length
    // causes no large allocation.
    if (!ReadU32(size) || !ReadRaw(size, raw)) return false;
    text.assign(raw);
    return true;
}

std::string BinaryFileStore::FileName(const std::string& name) { return name.empty() ? "gamedata.dat" : name + ".dat"; }

uint32_t BinaryFileStore::Crc32(std::string_view bytes) {
    // The table is built once, on the first call, with one entry for each value of a byte.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    // The final inversion undoes the starting value for empty input, so an empty payload has the
    // checksum 0.
    return crc ^ 0xFFFFFFFFu;
}

// The header takes 24 bytes plus the tag, so a record tagged "NoteRecording" has its payload at
// offset 37.
bool BinaryFileStore::SaveBytes(std::string_view tag, uint32_t version, const std::string& payload,
                                const std::string& name, std::string* error) {
    auto path = FilePath(name, error);
    if (!path) return false;
    BinaryWriter file;
    file.WriteRaw(std::string_view(kMagic, 4));
    file.WriteU16(kFormatVersion);
    file.WriteU16(static_cast<uint16_t>(tag.size()));
    file.WriteRaw(tag);
    file.WriteU32(version);
    file.WriteU64(payload.size());
    file.WriteU32(Crc32(payload));
    file.WriteRaw(payload);
    return engine::Files::WriteAtomic(*path, file.bytes(), error);
}

std::optional<std::pair<uint32_t, std::string>> BinaryFileStore::LoadBytes(std::string_view tag, uint32_t newestVersion,
                                                                         const std::string& name) {
    std::string error;
    auto path = FilePath(name, &error);
    if (!path) {
        engine::Debug::LogError("Save file not loaded: " + error);
        return std::nullopt;
    }
    std::error_code ec;
    // A missing file is the normal case before the first save, so it gives none without a log
    // line. The error code overload keeps the check from throwing.
    if (!fs::is_regular_file(*path, ec)) return std::nullopt;
    const std::string file = path->filename().string();
    auto text = engine::Files::ReadAll(*path, &error);
    if (!text) {
        engine::Debug::LogError("Save file " + file + " could not be read: " + error);
        return std::nullopt;
    }
    BinaryReader in(*text);
    std::string_view magic, storedTag, payload;
    uint16_t format = 0, tagSize = 0;
    uint32_t version = 0, crc = 0;
    uint64_t size = 0;
    // The checks stop at the first failure, so their order counts: the format version is confirmed
    // before the fields that depend on it. The size is compared once the checksum field has been
    // read, when exactly the payload is left.
    bool sound = in.ReadRaw(4, magic) && magic == std::string_view(kMagic, 4) && in.ReadU16(format) &&
                 format == kFormatVersion && in.ReadU16(tagSize) && in.ReadRaw(tagSize, storedTag) &&
                 in.ReadU32(version) && in.ReadU64(size) && in.ReadU32(crc) && size == in.remaining() &&
                 in.ReadRaw(in.remaining(), payload) && Crc32(payload) == crc;
    if (!sound) {
        ReportUnreadable(name);
        return std::nullopt;
    }
    // Tested after the soundness check, so an intact file of another type gets its own message
    // instead of being reported as damaged.
    if (storedTag != tag) {
        engine::Debug::LogError("Save file " + file + " holds a " + std::string(storedTag) + ", not a " +
                                std::string(tag) + "; it was not loaded");
        return std::nullopt;
    }
    // Older versions pass, and the stored number goes back to the caller so that the record's
    // reader can handle the old layout.
    if (version > newestVersion) {
        engine::Debug::LogError("Save file " + file + " was written by a newer version of its record (" +
                                std::to_string(version) + "); it was not loaded");
        return std::nullopt;
    }
    // The payload is a view into the file text, which dies on return, so it is copied out.
    return std::make_pair(version, std::string(payload));
}

void BinaryFileStore::ReportUnreadable(const std::string& name) {
    engine::Debug::LogError("Save file " + FileName(name) + " is damaged or not a save file; it was not loaded");
}

}  // namespace game
