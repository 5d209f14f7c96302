/*
 * Takes a non-blocking exclusive flock on a file in the data folder and keeps the descriptor open
 * for the object's life, because the lock lasts only as long as it does.
 */
#include "app/InstanceLock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Files.h"

namespace app {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
}

InstanceLock::Outcome InstanceLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    // Opening the file again would clash with this object's own lock and look like HeldElsewhere.
    if (fd_ >= 0) return Outcome::Held;
    if (!engine::Files::EnsureFolder(folder, error)) return Outcome::Unavailable;
    int fd = engine::Files::OpenForWriting(folder, kFileName, engine::Files::WriteMode::Keep, error);
    if (fd < 0) return Outcome::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may overwrite errno, so the reason is kept first.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return Outcome::HeldElsewhere;
        if (error) *error = std::string("cannot lock ") + kFileName + ": " + std::strerror(why);
        return Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Held;
}

}  // namespace app
