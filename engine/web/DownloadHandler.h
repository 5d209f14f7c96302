#pragma once
// Where the answer of a web request goes. The web layer hands each chunk of the body to the
// request's handler as it arrives (on the main thread, while the frame polls the transfers), then
// tells it once how the transfer ended.
//
//   DownloadHandlerBuffer   keeps the body in memory (the default): text() and data()
//   DownloadHandlerFile     writes it to a file of the data folder, put in place only when the
//                           transfer succeeded (a temporary file renamed over the target)
//   DownloadHandlerTexture  keeps the bytes and makes a Texture2D of them (PNG or JPEG)

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // The bytes kept in memory; empty for handlers that keep none (a file download).
    const std::string& text() const { return bytes_; }
    const std::string& data() const { return bytes_; }
    // What went wrong while the answer was kept (a file that cannot be written, bytes that are
    // not a picture); empty when nothing did.
    const std::string& error() const { return error_; }

    // Web layer side. Before the first chunk: false (with error() set) refuses the transfer.
    virtual bool Begin() { return true; }
    // One chunk of the body; false (with error() set) stops the transfer.
    virtual bool Receive(std::string_view chunk);
    // Once, when the transfer has ended; `succeeded` is false after a transport error or a status
    // of 400 or more. False (with error() set) when the answer could not be kept.
    virtual bool Finish(bool succeeded) {
        (void)succeeded;
        return true;
    }

protected:
    std::string bytes_;
    std::string error_;
};

class DownloadHandlerBuffer final : public DownloadHandler {};

class DownloadHandlerFile final : public DownloadHandler {
public:
    // `relativePath` is a path inside the data folder (Application::persistentDataPath); one
    // that leads out of it refuses the transfer.
    explicit DownloadHandlerFile(std::string relativePath);
    ~DownloadHandlerFile() override;

    // The file once the download succeeded; empty before, and after a failure.
    const std::filesystem::path& path() const { return done_; }

    bool Begin() override;
    bool Receive(std::string_view chunk) override;
    bool Finish(bool succeeded) override;

private:
    void Discard();
    std::string relative_;
    std::filesystem::path target_;
    std::filesystem::path temp_;  // written while the body arrives, renamed over target_ at the end
    std::filesystem::path done_;
    int fd_ = -1;
};

class DownloadHandlerTexture final : public DownloadHandler {
public:
    // Null until a successful transfer brought a picture.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    bool Finish(bool succeeded) override;

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
