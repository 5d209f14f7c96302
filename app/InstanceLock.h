#pragma once
// One game per data folder. Two games on one folder would each load the preferences and saves,
// then write back their own copies, losing the other's updates (counters above all). The lock is
// an flock on "tapline.lock" in the folder: the system drops it when the holder ends, however it
// ends, so a killed game never leaves the folder locked.

#include <filesystem>
#include <string>

namespace app {

class InstanceLock {
public:
    static constexpr const char* kFileName = "tapline.lock";

    enum class Outcome {
        Held,          // this process holds the folder
        HeldElsewhere, // another process holds it
        Unavailable,   // the lock file cannot be made (a folder that cannot be written); not held
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries to take the lock of `folder` without waiting; `error` gets the reason when Unavailable.
    Outcome Acquire(const std::filesystem::path& folder, std::string* error = nullptr);

private:
    int fd_ = -1;
};

}  // namespace app
