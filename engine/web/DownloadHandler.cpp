#include "engine/web/DownloadHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace fs = std::filesystem;

bool DownloadHandler::Receive(std::string_view chunk) {
    bytes_.append(chunk);
    return true;
}

// ---------------------------------------------------------------- file

DownloadHandlerFile::DownloadHandlerFile(std::string relativePath) : relative_(std::move(relativePath)) {}

DownloadHandlerFile::~DownloadHandlerFile() { Discard(); }

bool DownloadHandlerFile::Begin() {
    auto target = Files::Confine(Application::persistentDataPath(), relative_);
    if (!target) {
        error_ = "The download target '" + relative_ + "' is not a path inside the data folder";
        return false;
    }
    target_ = *target;
    std::string folderError;
    if (!Files::EnsureFolder(target_.parent_path(), &folderError)) {
        error_ = "The download target cannot be created: " + folderError;
        return false;
    }
    // One temporary name per download, so two downloads of the same file never share one.
    static std::atomic<int> serial{0};
    temp_ = target_;
    temp_ += ".download-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = "The download target cannot be written: " + std::string(std::strerror(errno));
        temp_.clear();
        return false;
    }
    return true;
}

bool DownloadHandlerFile::Receive(std::string_view chunk) {
    if (fd_ < 0) return false;
    const char* p = chunk.data();
    size_t left = chunk.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = "The download could not be written: " + std::string(std::strerror(errno));
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool DownloadHandlerFile::Finish(bool succeeded) {
    if (!succeeded || fd_ < 0) {
        Discard();
        return succeeded;
    }
    // Synced before the rename, so a crash leaves the old file or the whole new one.
    int fd = std::exchange(fd_, -1);
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        error_ = "The download could not be put in place: " + std::string(std::strerror(errno));
        Discard();
        return false;
    }
    temp_.clear();
    int folder = ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    done_ = target_;
    return true;
}

void DownloadHandlerFile::Discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

// ---------------------------------------------------------------- texture

bool DownloadHandlerTexture::Finish(bool succeeded) {
    if (!succeeded) return false;
    auto texture = std::make_shared<Texture2D>();
    texture->name = "downloaded";
    if (!texture->LoadImage(bytes_)) {
        error_ = "The downloaded bytes are not a picture";
        return false;
    }
    texture_ = std::move(texture);
    return true;
}

}  // namespace engine
