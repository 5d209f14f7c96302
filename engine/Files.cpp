/*
 * Confines paths to a root folder, reads and atomically writes whole files, and clears away
 * temporaries of writes that never finished. Confine first judges the relative path as text and
 * then compares resolved paths; OpenForWriting builds on it with checks of its own around the
 * open. WriteAtomic and RemoveStaleTemporaries share one naming pattern, which tells the cleaner
 * which process made a file. The cleaner has to run before this process writes, since it would
 * take this process's own temporaries too. No state is kept between calls.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

// TemporaryName writes this mark and TemporaryOwner looks for it; after a change, files left under
// the old mark are no longer recognised.
constexpr std::string_view kTemporaryMark = ".tmp-";

// Process 4711 writing prefs.db gets prefs.db.tmp-4711. Two writes of one target within a process
// share the name, so they must not overlap.
std::string TemporaryName(const fs::path& path) {
    return path.string() + std::string(kTemporaryMark) + std::to_string(::getpid());
}

// The writer's process id when `name` is one of our temporaries ("<target>.tmp-<digits>").
std::optional<pid_t> TemporaryOwner(const std::string& name) {
    // The last mark counts, so "a.tmp-b.tmp-12" belongs to process 12. A name that begins with the
    // mark has no target and is not ours.
    size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const char* digits = name.data() + mark + kTemporaryMark.size();
    const char* end = name.data() + name.size();
    pid_t pid = 0;
    auto [stop, ec] = std::from_chars(digits, end, pid);
    // The number must fill the rest of the name: "x.tmp-12a" is refused. "x.tmp--5" parses as -5
    // and is refused too, because kill() takes zero and negative ids as process groups.
    if (ec != std::errc() || stop != end || digits == end || pid <= 0) return std::nullopt;
    return pid;
}

// A process that no longer runs cannot finish its write. Our own id counts as gone: nothing is
// written before the start-up clean, so such a file is left by an earlier process of that id.
bool WriterGone(pid_t pid) { return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH); }

}  // namespace

bool Files::IsSafeRelative(std::string_view relative) {
    if (relative.empty()) return false;
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) return false;
    fs::path p{std::string(relative)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // end up inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool Files::IsPlainFileName(std::string_view name) {
    // The explicit length keeps the NUL in the set; without it the view would end before that
    // character.
    constexpr std::string_view kNotInAName("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kNotInAName) == std::string_view::npos;
}

// Compares part by part, so /data/saves2 is not inside /data/saves, as a plain prefix test would
// claim. weakly_canonical resolves links in the part that exists and keeps the rest, so a file yet
// to be created can be checked. The root counts as inside itself.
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
    // The joined path is returned, not the resolved one, so it can still pass through links that
    // stay inside the root.
    return joined;
}

std::optional<std::string> Files::ReadAll(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, not on in, so it is answered as an empty string and
    // not as an error.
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
    // An error counts only when no folder is there afterwards.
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
    // A bare file name has no parent path; its folder is the current one.
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!EnsureFolder(folder, error)) return false;
    std::string tmp = TemporaryName(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    const char* p = data.data();
    size_t left = data.size();
    // write() may take less than asked: of 10 bytes it may take 6, and the next round sends the
    // other 4. Empty data skips the loop and leaves an empty file.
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
    // The data must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at missing content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot flush");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot replace");
    }
    // Flushing the folder makes the rename itself last through a power cut. A failure here is not
    // reported, since the new file is already in place.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

int Files::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    // Plain iteration does not descend through a linked folder.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        // Entries directly in the folder have depth 0, so names down to depth 8 are examined and
        // deeper folders are not entered.
        if (it.depth() > 8) {
            it.disable_recursion_pending();
            continue;
        }
        const fs::directory_entry& entry = *it;
        std::error_code kind;
        // is_regular_file looks through a link at its target, so links need the second test.
        if (!entry.is_regular_file(kind) || entry.is_symlink(kind)) continue;
        auto owner = TemporaryOwner(entry.path().filename().string());
        // Only ESRCH proves a writer gone. A process we may not signal gives EPERM, counts as
        // running and keeps its file.
        if (!owner || !WriterGone(*owner)) continue;
        std::error_code gone;
        if (fs::remove(entry.path(), gone)) ++removed;
    }
    return removed;
}

int Files::OpenForWriting(const fs::path& root, std::string_view relative, WriteMode mode, std::string* error) {
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        return -1;
    };
    // Judged only after the link and file type tests, so that a link leading out of the root is
    // reported as a link.
    auto path = Confine(root, relative);
    std::error_code ec;
    fs::path joined = root / fs::path(std::string(relative));
    // symlink_status looks at the link itself. A missing file passes both tests and is created by
    // the open.
    const fs::file_status status = fs::symlink_status(joined, ec);
    if (fs::is_symlink(status)) return refuse(joined.string() + " is a symbolic link, which is not followed");
    if (fs::exists(status) && !fs::is_regular_file(status)) return refuse(joined.string() + " is not a plain file");
    if (!path) return refuse(std::string(relative) + " leads out of " + root.string());
    // O_NOFOLLOW closes the gap between the look above and the open; O_NONBLOCK keeps a named
    // pipe from holding the open until a reader comes.
    const int flags =
        O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (mode == WriteMode::Append ? O_APPEND : 0);
    int fd = ::open(path->c_str(), flags, 0644);
    if (fd < 0) {
        if (errno == ELOOP) return refuse(path->string() + " is a symbolic link, which is not followed");
        return refuse("cannot open " + path->string() + ": " + std::strerror(errno));
    }
    // Asks the open descriptor, not the name, so the answer holds for the very file that will be
    // written.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(path->string() + " is not a plain file");
    }
    // Truncated only now, once it is known to be a plain file of ours.
    if (mode == WriteMode::Truncate && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return refuse("cannot truncate " + path->string() + ": " + std::strerror(errno));
    }
    ::fcntl(fd, F_SETFL, flags & O_APPEND);
    return fd;
}

}  // namespace engine
