/*
 * Finds this installation's identifier in memory first, then in the file, and makes a new one when
 * neither has it. The file's text counts only if it has the shape of a UUID, and whatever Get
 * settles on stays in `cached` until Reset.
 */
#include "services/cloud/DeviceIdentifier.h"

#include <cctype>
#include <filesystem>
#include <random>

#include "core/GameStatics.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace game {

namespace {
std::string cached;
const bool kResetRegistered = (RegisterStaticReset([] { DeviceIdentifier::Reset(); }), true);

// Removes the newline that Get writes after the identifier. Leading blanks stay, and make the
// shape check fail.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}
}  // namespace

void DeviceIdentifier::Reset() { cached.clear(); }

std::string DeviceIdentifier::NewUuid() {
    std::random_device device;
    // The first draw is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    // The 4 is the version digit and is left as it is. For y, a draw of 13 gives 8 + 13 % 4 = 9;
    // the outcome is 8, 9, a or b.
    std::string out = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : out) {
        if (c == 'x') c = kHex[digit(bits)];
        else if (c == 'y') c = kHex[8 + digit(bits) % 4];  // the variant bits 10xx
    }
    return out;
}

// Checks the shape only: either letter case and any version digit pass.
bool DeviceIdentifier::LooksLikeUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

const std::string& DeviceIdentifier::Get() {
    if (!cached.empty()) return cached;
    const std::filesystem::path path = std::filesystem::path(engine::Application::persistentDataPath()) / kFileName;
    if (auto text = engine::Files::ReadAll(path)) {
        std::string kept = Trimmed(*text);
        if (LooksLikeUuid(kept)) return cached = kept;
        if (!kept.empty()) engine::Debug::LogWarning("The device identifier file is not an identifier; a new one is made");
    }
    // Cached before the write, so a failed write still leaves one identifier for this run; the
    // next run then makes another.
    cached = NewUuid();
    std::string error;
    if (!engine::Files::WriteAtomic(path, cached + "\n", &error))
        engine::Debug::LogWarning("Could not keep the device identifier: " + error);
    return cached;
}

}  // namespace game
