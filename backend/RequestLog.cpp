/*
 * Turns each request into one line of JSON and appends it to a file, masking secret headers and
 * the tail of callback paths on the way. Open must succeed before Append writes anything. The line
 * is built outside the lock, which covers only the write and flush, so lines from several threads
 * do not mix.
 */
#include "backend/RequestLog.h"

#include <strings.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

std::string UtcStamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part of the second that std::time_t drops, for example 345 in 12.345.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return text;
}

}  // namespace

RequestLog::~RequestLog() {
    if (out_) std::fclose(out_);
}

bool RequestLog::Open(const std::filesystem::path& file, std::string* error) {
    // Append mode keeps the lines of earlier runs.
    out_ = std::fopen(file.c_str(), "ab");
    if (!out_) {
        if (error) *error = "cannot append to " + file.string();
        return false;
    }
    file_ = file;
    return true;
}

bool RequestLog::IsSecretHeader(const std::string& name) {
    for (const char* secret : {"cloudToken", "Authorization", "Cookie", "Proxy-Authorization"})
        if (strcasecmp(name.c_str(), secret) == 0) return true;
    return false;
}

std::string RequestLog::RedactPath(const std::string& path) {
    constexpr std::string_view prefix = "/callback/";
    if (path.rfind(prefix, 0) != 0) return path;
    // /callback/<key>/<credential>/<secret>[/...]: everything from the third segment on is secret.
    size_t key = path.find('/', prefix.size());
    // For "/callback/k/c/s", key is 11 and credential is 13, so the first 14 characters stay and
    // the rest is replaced. With no slash after the second segment, the path returns unchanged.
    size_t credential = key == std::string::npos ? key : path.find('/', key + 1);
    if (credential == std::string::npos) return path;
    return path.substr(0, credential + 1) + kRedacted;
}

void RequestLog::Append(LoggedRequest request) {
    nlohmann::json headers = nlohmann::json::object();
    // Headers become object keys, so of two with exactly the same name the later value remains.
    for (auto& [name, value] : request.headers) headers[name] = IsSecretHeader(name) ? kRedacted : value;
    nlohmann::json line = {{"time", UtcStamp()},
                           {"method", request.method},
                           {"path", RedactPath(request.path)},
                           {"query", request.query},
                           {"body", request.body},
                           {"headers", headers}};
    // Bodies from the game may hold anything; replace bytes that are not UTF-8 rather than throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    if (!out_) return;
    std::fwrite(text.data(), 1, text.size(), out_);
    // Flushing after each line lets a reader see it while the backend is still running.
    std::fflush(out_);
}

}  // namespace backend
