#pragma once
// File helpers: paths confined to a root folder, whole-file reads and atomic writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // True for a relative path that stays inside whatever folder it is joined to: no empty or
    // absolute path, no ".." part, no backslash or NUL.
    static bool IsSafeRelative(std::string_view relative);
    // True for the name of a file directly inside a folder: not empty, "." or "..", and no '/',
    // backslash or NUL.
    static bool IsPlainFileName(std::string_view name);
    // root / relative when it stays inside root, else nothing.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& root, std::string_view relative);
    // True when `path` lies inside `root` once both are made absolute and normalised.
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);

    static std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);
    // Writes to a temporary file beside the target, flushes it to disk and renames it over the
    // target, so a crash leaves either the old or the new file, never a torn one. The temporary
    // is named "<target>.tmp-<process id>".
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
    // Removes the temporaries that writes of processes no longer running left below `folder` (a
    // kill between the write and the rename); answers how many went. Only names of that pattern
    // are touched, and symbolic links are not followed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    enum class WriteMode { Keep, Truncate, Append };
    // Opens root / relative for writing (made when missing) and answers the descriptor, which the
    // caller closes. Refused, with -1 and the reason, when the path leads out of root, when its
    // last part is a symbolic link (never followed, wherever it points) or is not a plain file.
    static int OpenForWriting(const std::filesystem::path& root, std::string_view relative, WriteMode mode,
                              std::string* error = nullptr);
    static bool EnsureFolder(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine
