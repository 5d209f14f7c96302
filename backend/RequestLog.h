#pragma once
// Every request the backend receives, appended to a file as one JSON object a line, so tests can
// read back what the game sent:
//
//   {"time":"2026-01-02T10:11:12.345Z","method":"GET","path":"/leaderboard/",
//    "query":"os=android&deviceId=d1&gamePackageId=p&gameModeName=StoryMode",
//    "body":"","headers":{"cloudToken":"<redacted>","Host":"127.0.0.1:40123"}}
//
// The path and the query are the text exactly as sent (escapes and order kept). Secret values never reach the file: the
// values of the token and credential headers, and the secret path segment of the legacy callback
// address, read "<redacted>".

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace backend {

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

class RequestLog {
public:
    static constexpr const char* kRedacted = "<redacted>";

    bool Open(const std::filesystem::path& file, std::string* error);
    void Append(LoggedRequest request);
    const std::filesystem::path& path() const { return file_; }

    // The path with the secret segment of a legacy callback address ("/callback/k/c/<secret>")
    // replaced.
    static std::string RedactPath(const std::string& path);
    static bool IsSecretHeader(const std::string& name);

private:
    std::mutex mutex_;
    std::filesystem::path file_;
    std::FILE* out_ = nullptr;

public:
    RequestLog() = default;
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;
};

}  // namespace backend
