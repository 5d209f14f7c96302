#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

bool Files::IsSafeRelative(std::string_view relative) {
    if (relative.empty()) return false;
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) return false;
    fs::path p{std::string(relative)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool Files::IsInside(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    auto rit = r.begin(), pit = p.begin();
    for (; rit != r.end(); ++rit, ++pit) {
        if (rit->empty()) continue;  // a trailing separator
        if (pit == p.end() || *rit != *pit) return false;
    }
    return true;
}

std::optional<fs::path> Files::Confine(const fs::path& root, std::string_view relative) {
    if (!IsSafeRelative(relative)) return std::nullopt;
    fs::path joined = root / fs::path(std::string(relative));
    // Symbolic links inside the root could still lead out of it.
    if (!IsInside(root, joined)) return std::nullopt;
    return joined;
}

std::optional<std::string> Files::ReadAll(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return std::move(ss).str();
}

bool Files::EnsureFolder(const fs::path& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec && !fs::is_directory(path)) {
        if (error) *error = "cannot create folder " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view data, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path.string() + ": " + std::strerror(errno);
        return false;
    };
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!EnsureFolder(folder, error)) return false;
    std::string tmp = path.string() + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write");
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot flush");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot replace");
    }
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
