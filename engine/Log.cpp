/*
 * Sends each log line to the console, to an optional file and to the live captures. The
 * convenience calls funnel into Debug::Write, which holds one mutex while it serves all three, so
 * they see lines in the same order. That mutex also guards the loggers and the capture list kept
 * in LogState. The file logger writes through DescriptorSink, which gathers lines in memory and
 * owns its descriptor. LogCapture objects register themselves on construction, unregister on
 * destruction and guard their entries with a second mutex, taken after the shared one.
 */
#include "engine/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "engine/Files.h"

namespace engine {
namespace {

// The log file on a descriptor that the data folder's confinement opened (spdlog's own file sink
// opens by name and would follow a link). Lines are gathered and written in blocks, and at every
// flush.
class DescriptorSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit DescriptorSink(int fd) : fd_(fd) {}
    // Gathered lines go out before the descriptor closes; the sink owns it, so nobody else may
    // close it.
    ~DescriptorSink() override {
        WritePending();
        ::close(fd_);
    }

protected:
    // The base sink holds its mutex around this call and flush_, so `pending_` needs no lock of
    // its own.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        pending_.append(line.data(), line.size());
        // Lines are not split at the block size: 8150 bytes gathered plus a line of 60 makes 8210,
        // and all of it is written.
        if (pending_.size() >= kBlock) WritePending();
    }
    void flush_() override { WritePending(); }

private:
    static constexpr size_t kBlock = 8192;
    // A write may take only part of the data, so the loop goes on from `done`; a call interrupted
    // by a signal is repeated.
    void WritePending() {
        size_t done = 0;
        while (done < pending_.size()) {
            ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // a full disk drops the lines rather than the game
            done += size_t(n);
        }
        // Cleared even after a failed write, or the unwritten text would pile up in memory.
        pending_.clear();
    }
    int fd_;
    std::string pending_;
};

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    // Not owned: each capture removes itself before it dies.
    std::vector<LogCapture*> captures;
    LogLevel consoleLevel = LogLevel::Info;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging may run during static teardown
    return *state;
}

// Atomic because Write raises it before taking the mutex and ErrorCount reads it without one.
std::atomic<int> g_errorCount{0};

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}

// Creates the logger on first use; call it with the state's mutex held.
std::shared_ptr<spdlog::logger> Console(LogState& s) {
    if (!s.console) {
        s.console = std::make_shared<spdlog::logger>("tapline", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s.console->set_level(ToSpd(s.consoleLevel));
    }
    return s.console;
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    // Counted before any level test, so an error counts even when the console is off.
    if (level == LogLevel::Error) ++g_errorCount;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The text is passed as a finished message, not a format string, so braces in it print as they
    // are. Off ranks above Error and so silences the console.
    if (level >= s.consoleLevel) Console(s)->log(ToSpd(level), text);
    if (s.file && level >= LogLevel::Info) s.file->log(ToSpd(level), text);
    // Captures get debug lines too, whatever the console level. Add runs under the shared mutex,
    // so it must not log, or it would deadlock.
    for (LogCapture* c : s.captures) c->Add(level, text);
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }
void Debug::LogVerbose(std::string_view text) { Write(LogLevel::Debug, text); }

void Debug::OpenLogFile(const std::string& folder, std::string_view fileName) {
    std::string error;
    const int fd = Files::OpenForWriting(folder, fileName, Files::WriteMode::Truncate, &error);
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        // The old logger goes even when the new file could not be opened.
        s.file.reset();
        if (fd >= 0) {
            s.file = std::make_shared<spdlog::logger>("tapline-file", std::make_shared<DescriptorSink>(fd));
            s.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
            s.file->set_level(spdlog::level::info);
            // Info lines may wait in memory until a block fills; a warning or error pushes them
            // out along with itself.
            s.file->flush_on(spdlog::level::warn);
            return;
        }
    }
    // Through the usual path, so captures see it too.
    LogWarning("The log file cannot be opened (" + error + "); this run logs to the console only");
}

void Debug::CloseLogFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) s.file->flush();
    s.file.reset();
}

void Debug::SetConsoleLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
    // The logger filters by its own level as well, so both must change together.
    Console(s)->set_level(ToSpd(level));
}

LogLevel Debug::ConsoleLevel() { return State().consoleLevel; }

// Names must match exactly, in lower case; an unknown name leaves `out` untouched.
bool Debug::ParseLevel(std::string_view name, LogLevel& out) {
    if (name == "debug") out = LogLevel::Debug;
    else if (name == "info") out = LogLevel::Info;
    else if (name == "warning" || name == "warn") out = LogLevel::Warning;
    else if (name == "error") out = LogLevel::Error;
    else if (name == "off") out = LogLevel::Off;
    else return false;
    return true;
}

int Debug::ErrorCount() { return g_errorCount.load(); }
void Debug::ResetErrorCount() { g_errorCount = 0; }

LogCapture::LogCapture(LogLevel lowest) : lowest_(lowest) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Registered last, with the members already built, since another thread may call Add at once.
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Once this lock has been held and released, no Write can still be using the capture.
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    if (level < lowest_) return;
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can walk it while other threads keep logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// Takes no lock here: CountContaining does, and the mutex is not recursive.
bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

// Counts exactly this level, not the levels above it.
int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

int LogCapture::CountContaining(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
