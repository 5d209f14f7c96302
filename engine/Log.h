#pragma once
// The engine's log: console plus a log file in the persistent data folder, and capture for tests.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogVerbose(std::string_view text);  // debug level, off by default
    static void Write(LogLevel level, std::string_view text);

    // Opens `fileName` in the data folder (truncated per run) as the log file; safe to call again.
    // It goes through the folder's confinement: a name that is a symbolic link, or anything but a
    // plain file, is refused with a warning and this run logs to the console only.
    static void OpenLogFile(const std::string& folder, std::string_view fileName);
    static void CloseLogFile();
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    static bool ParseLevel(std::string_view name, LogLevel& out);

    // Errors logged since the last reset; the headless runner exits non-zero when it is above 0.
    static int ErrorCount();
    static void ResetErrorCount();
};

// Records every line of `lowest` level or above logged while it lives (tests assert on them).
// Nested captures all see lines.
class LogCapture {
public:
    explicit LogCapture(LogLevel lowest = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    int CountContaining(std::string_view fragment) const;
    void Clear();

private:
    friend class Debug;
    void Add(LogLevel level, std::string_view text);
    LogLevel lowest_;
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
