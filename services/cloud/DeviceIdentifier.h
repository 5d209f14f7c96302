#pragma once
// This installation's identifier for the backends: a random UUID made on first use and kept in
// the data folder's "device_id" file. It is never derived from the machine, and never logged.

#include <string>

namespace game {

class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "device_id";

    // The kept identifier; a new one (written atomically) when the file is missing or broken.
    static const std::string& Get();
    // A fresh version-4 UUID in lower-case text.
    static std::string NewUuid();
    static bool LooksLikeUuid(const std::string& text);
    // Forgets the one read (the next Get reads the file again); for engine restarts in tests.
    static void Reset();
};

}  // namespace game
