#pragma once
// The developer's command line: a table of named commands, each taking no argument or one whole
// integer. Lines come from the window's one-line entry (`DebugConsoleEntry`) or, in scripted runs,
// from a touch script's "console" events. A line the table cannot take (an unknown name, a
// missing or extra argument, an argument that is not a whole integer) is refused with one log line.
//
// Commands that unlock content are registered only while `unlocksAllowed()` holds: in development
// builds, or for one run with `--debug-unlocks`. The switch is never written to the preferences.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DebugConsole {
public:
    struct Command {
        std::string name;
        std::string description;
        std::function<void(int)> withInt;  // set for a command that takes an integer
        std::function<void()> plain;        // set otherwise
    };

    // A name registered again replaces its command (a scene that registers at start may reopen).
    static void Register(const std::string& name, const std::string& description, std::function<void(int)> run);
    static void Register(const std::string& name, const std::string& description, std::function<void()> run);
    static const std::vector<Command>& commands();
    static void Clear();

    // Runs one line; false, with a warning naming the line, when it is refused.
    static bool Execute(std::string_view line);

    static bool unlocksAllowed();
    static void AllowUnlocks(bool allowed) { unlocksFlag_ = allowed; }

private:
    static void Add(Command command);
    static inline bool unlocksFlag_ = false;
};

}  // namespace platform
