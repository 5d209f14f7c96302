/*
 * Records analytics events and answers queries for remote configuration values, all from one
 * process-wide State reached through S(). The event methods each fill an AnalyticsEvent and pass
 * it to Record, which appends a JSON line to the events file when it can and then keeps the event
 * in memory. Initialize loads the settings and the remote values; from then on readiness is worked
 * out from the clock at each query. Reset replaces the whole State, and is hooked to the engine's
 * shutdown.
 */
#include "platform/Analytics.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/SettingsReader.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Everything that changes during a run belongs in here, because Reset clears it by assigning a
// fresh State; a variable kept elsewhere would carry over into the next run.
struct State {
    bool initialized = false;
    bool shutdownHooked = false;
    bool remoteReadable = false;
    double initializedAt = 0;
    double remoteConfigDelay = Analytics::kDefaultRemoteConfigDelay;
    // Held apart from remoteConfigDelay so that ReadSettings cannot overwrite it, even when it is
    // set before Initialize.
    std::optional<double> delayOverride;
    bool writeEventsFile = true;
    bool eventsFileRefused = false;  // said once; no further line is written this run
    std::unordered_map<std::string, std::string> remoteValues;
    std::vector<AnalyticsEvent> events;
};

State& S() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // being destroyed at exit.
    static State* s = new State();
    return *s;
}

// The state belongs to one run of the engine: a restart starts from nothing, as a new launch does.
void HookShutdown() {
    // Before the engine is initialised nothing is hooked and the flag stays false, so a later call
    // tries again; that is why several entry points call this.
    if (S().shutdownHooked || !engine::Engine::initialized()) return;
    S().shutdownHooked = true;
    engine::Engine::AddHook(engine::Phase::Shutdown, [] { Analytics::Reset(); });
}

fs::path DataFile(const char* name) { return fs::path(engine::Application::persistentDataPath()) / name; }

void ReadSettings() {
    fs::path file = DataFile(Analytics::kSettingsFile);
    std::error_code ec;
    // With an error code exists() does not throw; a failed check counts as a missing file, and the
    // defaults stay.
    if (!fs::exists(file, ec)) return;
    std::string error;
    auto text = engine::Files::ReadAll(file, &error);
    auto json = text ? engine::JsonNode::Parse(*text, &error) : std::nullopt;
    // An empty json covers both a failed read and a failed parse, with the reason in error. If
    // error is empty, the text parsed but was not an object.
    if (!json || !json->IsObject()) {
        engine::Debug::LogError(std::string("Platform settings ") + Analytics::kSettingsFile +
                                " could not be read (" + (error.empty() ? "not a JSON object" : error) +
                                "); the analytics stand-in keeps its defaults");
        return;
    }
    const SettingsReader analytics = SettingsReader(Analytics::kSettingsFile, *json).Section("analytics");
    analytics.Number("remoteConfigDelay", S().remoteConfigDelay, 0.0, 3600.0);
    analytics.Flag("writeEventsFile", S().writeEventsFile);
}

void ReadRemoteValues() {
    S().remoteValues.clear();
    fs::path file = DataFile(Analytics::kRemoteValuesFile);
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        // A missing file still counts as readable, so the values become ready and each lookup
        // gives its default. A broken file, below, leaves this false and readiness never comes.
        S().remoteReadable = true;  // a remote without values
        return;
    }
    std::string error;
    auto text = engine::Files::ReadAll(file, &error);
    auto json = text ? engine::JsonNode::Parse(*text, &error) : std::nullopt;
    if (!json || !json->IsObject()) {
        engine::Debug::LogError(std::string("Remote configuration values ") + Analytics::kRemoteValuesFile +
                                " could not be read (" + (error.empty() ? "not a JSON object" : error) +
                                "); remote values stay unavailable this run");
        S().remoteReadable = false;
        return;
    }
    for (const auto& [key, value] : json->MembersList()) S().remoteValues[key] = value.AsString();
    S().remoteReadable = true;
}

// Appends one line through the data folder's confinement, which never follows a link out of it.
void AppendEventLine(const std::string& line) {
    // After one refused open the file is not tried again until Reset, which keeps the warning to
    // one a run.
    if (S().eventsFileRefused) return;
    std::string error;
    const int fd = engine::Files::OpenForWriting(engine::Application::persistentDataPath(), Analytics::kEventsFile,
                                                 engine::Files::WriteMode::Append, &error);
    if (fd < 0) {
        S().eventsFileRefused = true;
        engine::Debug::LogWarning(std::string("Analytics events are not written to ") + Analytics::kEventsFile + " (" +
                                  error + "); they are kept in memory only this run");
        return;
    }
    size_t done = 0;
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped: 80 bytes
    // with 50 taken leaves 30 for the next call. An interrupted call is repeated; another error or
    // a zero result ends the loop, so it cannot spin.
    while (done < line.size()) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    ::close(fd);
}

// The common end of the event methods. It does not need Initialize: before that, the default
// settings apply. With no data folder or with file writing turned off, the event is still kept in
// memory.
void Record(AnalyticsEvent event) {
    HookShutdown();
    if (S().writeEventsFile && !engine::Application::persistentDataPath().empty()) {
        engine::JsonNode line = engine::JsonNode::MakeObject();
        line.Set("time", engine::JsonNode(engine::Time::realtimeAsDouble));
        switch (event.kind) {
            case AnalyticsEvent::Kind::Design:
                line.Set("type", "design");
                line.Set("event", event.name);
                // The key is left out when no value was given, so a reader can tell "no value"
                // from a value of 0; score below works the same way.
                if (event.value) line.Set("value", *event.value);
                break;
            case AnalyticsEvent::Kind::Progression:
                line.Set("type", "progression");
                line.Set("status", ToString(event.status));
                line.Set("progression", event.name);
                if (event.score) line.Set("score", *event.score);
                break;
            case AnalyticsEvent::Kind::Ad:
                line.Set("type", "ad");
                line.Set("action", ToString(event.adAction));
                line.Set("adType", ToString(event.adType));
                line.Set("network", event.adNetwork);
                line.Set("placement", event.name);
                break;
            case AnalyticsEvent::Kind::Error:
                line.Set("type", "error");
                line.Set("severity", ToString(event.severity));
                line.Set("message", event.name);
                break;
        }
        AppendEventLine(line.ToString() + '\n');
    }
    // Must come last: the move empties the event that the JSON line above is built from.
    S().events.push_back(std::move(event));
}

}  // namespace

// These names end up in the events file, so changing one changes the data its readers see. The
// switches have no default case, which lets a compiler warn when a new enumerator is not handled.
const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a number outside the enumerators. In all four functions the fallback is the
    // default that AnalyticsEvent gives the same field.
    return "Start";
}

const char* ToString(AdAction action) {
    switch (action) {
        case AdAction::Request: return "Request";
        case AdAction::Loaded: return "Loaded";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::Clicked: return "Clicked";
        case AdAction::RewardReceived: return "RewardReceived";
    }
    return "Request";
}

const char* ToString(AdType type) {
    switch (type) {
        case AdType::Banner: return "Banner";
        case AdType::Interstitial: return "Interstitial";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::RewardedInterstitial: return "RewardedInterstitial";
        case AdType::AppOpen: return "AppOpen";
    }
    return "Banner";
}

const char* ToString(ErrorSeverity severity) {
    switch (severity) {
        case ErrorSeverity::Debug: return "Debug";
        case ErrorSeverity::Info: return "Info";
        case ErrorSeverity::Warning: return "Warning";
        case ErrorSeverity::Error: return "Error";
        case ErrorSeverity::Critical: return "Critical";
    }
    return "Error";
}

void Analytics::Initialize() {
    // Comes before the early return, so a second call can still add the shutdown hook if the first
    // ran before the engine was up.
    HookShutdown();
    if (S().initialized) return;
    S().initialized = true;
    S().initializedAt = engine::Time::realtimeAsDouble;
    ReadSettings();
    ReadRemoteValues();
}

bool Analytics::IsInitialized() { return S().initialized; }

void Analytics::NewDesignEvent(std::string_view eventName) {
    // The kind is not set here because a new AnalyticsEvent is already a Design one.
    AnalyticsEvent e;
    e.name = eventName;
    Record(std::move(e));
}

void Analytics::NewDesignEvent(std::string_view eventName, float value) {
    AnalyticsEvent e;
    e.name = eventName;
    e.value = value;
    Record(std::move(e));
}

void Analytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Progression;
    e.status = status;
    e.name = progression;
    Record(std::move(e));
}

void Analytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression, int score) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Progression;
    e.status = status;
    e.name = progression;
    e.score = score;
    Record(std::move(e));
}

void Analytics::NewAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Ad;
    e.adAction = action;
    e.adType = type;
    e.adNetwork = network;
    // The placement travels in the shared name field; Record writes it out under "placement".
    e.name = placement;
    Record(std::move(e));
}

void Analytics::NewErrorEvent(ErrorSeverity severity, std::string_view message) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Error;
    e.severity = severity;
    e.name = message;
    Record(std::move(e));
}

bool Analytics::IsRemoteConfigsReady() {
    // Nothing is scheduled: each call compares the clock anew. Initialised at 12.0 with a delay of
    // 1.0, it is false at 12.5 and true from 13.0. An override of 0 makes readable values ready as
    // soon as Initialize has run.
    return S().initialized && S().remoteReadable &&
           engine::Time::realtimeAsDouble - S().initializedAt >= S().delayOverride.value_or(S().remoteConfigDelay);
}

std::string Analytics::GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) {
    // Until the values are ready even a key already loaded gives the default, so a caller that
    // asks early has to ask again later.
    if (!IsRemoteConfigsReady()) return std::string(defaultValue);
    auto it = S().remoteValues.find(std::string(key));
    return it == S().remoteValues.end() ? std::string(defaultValue) : it->second;
}

// Refers to the live list, not a snapshot: later events show up in it and may move its elements,
// so don't hold on to a reference to one of them.
const std::vector<AnalyticsEvent>& Analytics::RecordedEvents() { return S().events; }

void Analytics::ClearRecordedEvents() { S().events.clear(); }

void Analytics::SetRemoteConfigDelay(double seconds) {
    HookShutdown();
    S().delayOverride = seconds;
}

// Also drops the delay override, the refused-file mark and the hook flag, so the next Initialize
// reads both files again. The events file on disk is left as it is.
void Analytics::Reset() { S() = State{}; }

}  // namespace platform
