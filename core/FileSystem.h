#pragma once
// File access of the image cache and other savers, kept inside the persistent data folder.
//
// Paths are relative to the data folder, or absolute paths that lie inside it. A path that leads
// anywhere else is refused with an error log. Reads report their errors to the caller; writes log
// them and answer empty text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

template <class T>
struct FileRead {
    std::optional<T> value;
    std::string error;  // why nothing was read
    explicit operator bool() const { return value.has_value(); }
};

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual bool Exists(const std::string& path) = 0;
    virtual FileRead<std::string> ReadAllText(const std::string& path) = 0;
    virtual FileRead<std::vector<uint8_t>> ReadAllBytes(const std::string& path) = 0;
    // Replace the whole file, creating missing folders; answer the path, or "" when nothing was
    // written.
    virtual std::string WriteAllText(const std::string& path, std::string_view text) = 0;
    virtual std::string WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
};

class LocalFileSystemB : public IFileSystem {
public:
    bool Exists(const std::string& path) override;
    FileRead<std::string> ReadAllText(const std::string& path) override;
    FileRead<std::vector<uint8_t>> ReadAllBytes(const std::string& path) override;
    std::string WriteAllText(const std::string& path, std::string_view text) override;
    std::string WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) override;

private:
    std::string Write(const std::string& path, std::string_view data);
};

}  // namespace game
