// House rules the compiler cannot check for us.
//
// g++ 12 destroys a lambda written inside a co_await expression twice when the routine is stopped
// while it waits there. Captures without destructors (this, references, numbers) survive that;
// anything else (a shared_ptr, a string, a std::function) is freed twice. So inside co_await a
// lambda may capture only `this`, references, or names listed in kPlainCaptures below.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

bool CaptureIsSafe(std::string item) {
    item.erase(0, item.find_first_not_of(" \t\n"));
    item.erase(item.find_last_not_of(" \t\n") + 1);
    if (item.empty() || item == "this" || item == "&" || item[0] == '&') return true;
    // By-value captures of plain numbers are fine; they are named here so each one is a choice.
    static const std::vector<std::string> kPlainCaptures = {"due"};
    for (const auto& name : kPlainCaptures)
        if (item == name) return true;
    return false;
}

std::string WithoutLineComments(const std::string& in) {
    std::string out;
    std::stringstream lines(in);
    std::string line;
    while (std::getline(lines, line)) out += line.substr(0, line.find("//")) + "\n";
    return out;
}

std::vector<std::string> UnsafeCoAwaitLambdas(const std::string& source) {
    const std::string text = WithoutLineComments(source);
    std::vector<std::string> found;
    size_t pos = 0;
    while ((pos = text.find("co_await", pos)) != std::string::npos) {
        size_t end = text.find(';', pos);
        std::string stmt = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos += 8;
        static const std::regex lambda(R"(\[([^\[\]]*)\]\s*(\(|\{|mutable))");
        for (std::sregex_iterator it(stmt.begin(), stmt.end(), lambda), stop; it != stop; ++it) {
            std::stringstream captures((*it)[1].str());
            std::string item;
            while (std::getline(captures, item, ','))
                if (!CaptureIsSafe(item)) found.push_back(stmt.substr(0, 120));
        }
    }
    return found;
}

TEST(SourceRulesTest, LambdasInsideCoAwaitCaptureNothingWithADestructor) {
    EXPECT_FALSE(UnsafeCoAwaitLambdas("co_await WaitUntil([op] { return op->isDone(); });").empty());
    EXPECT_TRUE(UnsafeCoAwaitLambdas("co_await WaitUntil([this, &x] { return x; });").empty());

    std::vector<std::string> problems;
    for (const char* folder : {"engine", "platform", "core", "chart", "match", "presentation", "menus", "modes",
                               "progression", "services", "content", "app", "backend"}) {
        fs::path root = fs::path(TAPLINE_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream ss;
            ss << in.rdbuf();
            for (const auto& s : UnsafeCoAwaitLambdas(ss.str()))
                problems.push_back(entry.path().string() + ": " + s);
        }
    }
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// libcurl is driven from one place, the web layer's transfer list, so every request gets the
// same timeouts, schemes and checks; cpp-httplib is for the tests' loopback servers and the
// backend program. Neither goes into a header the game includes: each costs seconds of compile
// time in every file that includes it.
TEST(SourceRulesTest, CurlAndHttplibStayInTheirOwnFiles) {
    struct Rule {
        const char* include;
        std::vector<std::string> allowed;  // files under the source tree that may include it
    };
    const Rule rules[] = {
        {"<curl/", {"engine/web/WebTransfers.cpp"}},
        {"<httplib.h>", {"backend/BackendServer.cpp"}},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.include);
        for (const char* folder : {"engine", "platform", "core", "chart", "match", "presentation", "menus", "modes",
                                   "progression", "services", "content", "app", "backend"}) {
            fs::path root = fs::path(TAPLINE_SOURCE_DIR) / folder;
            if (!fs::exists(root)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                auto ext = entry.path().extension();
                if (ext != ".cpp" && ext != ".h") continue;
                std::string relative = fs::relative(entry.path(), TAPLINE_SOURCE_DIR).string();
                std::ifstream in(entry.path());
                std::stringstream ss;
                ss << in.rdbuf();
                bool includes = ss.str().find(std::string("#include ") + rule.include) != std::string::npos;
                bool allowed = std::find(rule.allowed.begin(), rule.allowed.end(), relative) != rule.allowed.end();
                if (includes && !allowed) ADD_FAILURE() << relative << " includes " << rule.include;
            }
        }
    }
}

}  // namespace
