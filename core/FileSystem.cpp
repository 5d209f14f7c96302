/*
 * Every operation first resolves its path against the persistent data folder and goes no further
 * when that fails. Both read forms share one text read, and both write forms share one private
 * write. Reads carry the error back in their result, while writes log it and return empty text.
 */
#include "core/FileSystem.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace game {
namespace fs = std::filesystem;
namespace {

constexpr const char* kOutside = "the path leads outside the data folder";

// The file a path names inside the data folder, or nothing (logged) when it would leave it.
std::optional<fs::path> Resolve(const std::string& path) {
    // With no data folder known, file stays empty and every path is refused, absolute or relative.
    const fs::path root = engine::Application::persistentDataPath();
    std::optional<fs::path> file;
    if (!root.empty()) {
        fs::path given(path);
        // An absolute path is only checked against the root and used as given; a relative one is
        // built from it.
        if (given.is_absolute()) {
            if (engine::Files::IsInside(root, given)) file = given;
        } else {
            file = engine::Files::Confine(root, path);
        }
    }
    if (!file) engine::Debug::LogError("File access refused, " + std::string(kOutside) + ": " + path);
    return file;
}

}  // namespace

bool LocalFileSystemB::Exists(const std::string& path) {
    auto file = Resolve(path);
    std::error_code ec;
    // The error_code overload reports a file system error as false instead of throwing. A folder
    // also answers false.
    return file && fs::is_regular_file(*file, ec);
}

FileRead<std::string> LocalFileSystemB::ReadAllText(const std::string& path) {
    FileRead<std::string> result;
    auto file = Resolve(path);
    if (!file) {
        result.error = kOutside;
        return result;
    }
    result.value = engine::Files::ReadAll(*file, &result.error);
    return result;
}

FileRead<std::vector<uint8_t>> LocalFileSystemB::ReadAllBytes(const std::string& path) {
    FileRead<std::string> text = ReadAllText(path);
    FileRead<std::vector<uint8_t>> result;
    result.error = std::move(text.error);
    // A file that was read but is empty gives an empty vector, not a missing value; only a failed
    // read leaves value unset.
    if (text.value) result.value.emplace(text.value->begin(), text.value->end());
    return result;
}

std::string LocalFileSystemB::WriteAllText(const std::string& path, std::string_view text) { return Write(path, text); }

std::string LocalFileSystemB::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The size is passed explicitly, so zero bytes in the data do not cut it short.
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string LocalFileSystemB::Write(const std::string& path, std::string_view data) {
    engine::Debug::Log(path);
    auto file = Resolve(path);
    // Resolve has already logged the refusal.
    if (!file) return "";
    std::error_code ec;
    std::string error;
    fs::path folder = file->parent_path();
    // An error while checking also counts as no folder, so EnsureFolder gets to try and to report
    // the reason.
    if (!fs::is_directory(folder, ec)) {
        engine::Debug::Log("Create directory: " + file->string());
        if (!engine::Files::EnsureFolder(folder, &error)) {
            engine::Debug::LogError("Could not write " + path + ": " + error);
            return "";
        }
    }
    if (!engine::Files::WriteAtomic(*file, data, &error)) {
        engine::Debug::LogError("Could not write " + path + ": " + error);
        return "";
    }
    // Returns the caller's own spelling of the path, not the resolved one, so a relative path
    // stays relative.
    return path;
}

}  // namespace game
