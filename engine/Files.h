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
    // root / relative when it stays inside root, else nothing.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& root, std::string_view relative);
    // True when `path` lies inside `root` once both are made absolute and normalised.
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);

    static std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);
    // Writes to a temporary file beside the target, flushes it to disk and renames it over the
    // target, so a crash leaves either the old or the new file, never a torn one.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
    static bool EnsureFolder(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine
