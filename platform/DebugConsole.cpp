/*
 * Keeps one process-wide table of commands and runs lines against it. Registering a command also
 * connects the table to the input's console handler if that is still free. Execute splits a line
 * into words, finds the command by its first word, checks the argument count and form, and only
 * then logs and calls it, so a refused line has no effect beyond its warning.
 */
#include "platform/DebugConsole.h"

#include <algorithm>
#include <charconv>

#include "engine/Input.h"
#include "engine/Log.h"

namespace platform {

namespace {

// Built on first use, so a command can be registered at any point of start-up.
std::vector<DebugConsole::Command>& Table() {
    static std::vector<DebugConsole::Command> table;
    return table;
}

// Words of a line, split on spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into the line and stay valid only as long as its text does.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word as an integer, or false: "3x", "" and "abc" are not integers.
bool ParseWhole(std::string_view word, int& value) {
    const char* begin = word.data();
    // from_chars takes a leading minus but not a plus, so "+5" is read from the 5 on.
    if (!word.empty() && word.front() == '+') ++begin;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Reading must stop exactly at the end, which refuses "3x"; a number too large for int fails
    // through the error code.
    return ec == std::errc() && ptr == end && begin != end;
}

// Returns false every time, so a caller can log and leave in one statement.
bool Refuse(std::string_view line, const std::string& why) {
    engine::Debug::LogWarning("Console: '" + std::string(line) + "' refused: " + why);
    return false;
}

}  // namespace

void DebugConsole::Add(Command command) {
    // Lines typed or scripted reach the table through the input's poll.
    if (!engine::Input::consoleHandler)
        engine::Input::consoleHandler = [](const std::string& line) { Execute(line); };
    auto& table = Table();
    auto same = std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.name == command.name; });
    if (same != table.end()) *same = std::move(command);
    else table.push_back(std::move(command));
}

void DebugConsole::Register(const std::string& name, const std::string& description, std::function<void(int)> run) {
    // Just one of the two functions is filled in; Execute tells the kinds of command apart by
    // whether withInt is set.
    Add({name, description, std::move(run), {}});
}

void DebugConsole::Register(const std::string& name, const std::string& description, std::function<void()> run) {
    Add({name, description, {}, std::move(run)});
}

const std::vector<DebugConsole::Command>& DebugConsole::commands() { return Table(); }

void DebugConsole::Clear() { Table().clear(); }

bool DebugConsole::Execute(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    // A line of nothing but spaces and tabs has no words either and is refused here, before
    // words[0] is read.
    if (words.empty()) return Refuse(line, "empty line");
    const auto& table = Table();
    auto it = std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.name == words[0]; });
    if (it == table.end()) return Refuse(line, "no command '" + std::string(words[0]) + "'");
    if (!it->withInt) {
        if (words.size() != 1) return Refuse(line, "'" + it->name + "' takes no argument");
        engine::Debug::Log("Console: " + it->name + " (" + it->description + ")");
        it->plain();
        return true;
    }
    if (words.size() != 2) return Refuse(line, "'" + it->name + "' takes one whole number");
    int value = 0;
    if (!ParseWhole(words[1], value))
        return Refuse(line, "'" + std::string(words[1]) + "' is not a whole number");
    engine::Debug::Log("Console: " + it->name + " " + std::to_string(value) + " (" + it->description + ")");
    it->withInt(value);
    return true;
}

bool DebugConsole::unlocksAllowed() {
#ifdef TAPLINE_DEVELOPMENT_BUILD
    return true;
#else
    // Outside development builds the answer is whatever AllowUnlocks last set, false at first.
    return unlocksFlag_;
#endif
}

}  // namespace platform
