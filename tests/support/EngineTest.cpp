/*
 * Brings the engine up before each test and down after it, resetting the game's static state on
 * both sides so that one test's values do not carry over. SetUp and Restart share StartEngine, and
 * Restart leaves the data folder and the log capture alone.
 */
#include "tests/support/EngineTest.h"

#include <unistd.h>

#include <atomic>
#include <random>

#include "content/Content.h"
#include "engine/Time.h"
#include "tests/support/TestHooks.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {
fs::path MakeTempFolder() {
    // The counter separates folders made by one process; the process id and the random part
    // separate those of different processes.
    static std::atomic<int> counter{0};
    std::random_device rd;
    fs::path p = fs::temp_directory_path() /
                 ("tapline-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                  std::to_string(rd() % 100000));
    fs::create_directories(p);
    return p;
}
}  // namespace

TempFolder::TempFolder() : path_(MakeTempFolder()) {}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // would end the program if it left a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path FixturePath(const std::string& relative) { return fs::path(TAPLINE_TEST_FIXTURES) / relative; }

void EngineTest::SetUp() {
    dataDir = MakeTempFolder();
    // Debug lines (a haptic buzz per hit) are left out: no test reads them, and keeping each
    // one would put the recorder's own allocations into every frame of play.
    logs = std::make_unique<engine::LogCapture>(engine::LogLevel::Info);
    StartEngine();
}

void EngineTest::StartEngine() {
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.headless = true;
    config.seed = 12345;
    config.openLogFile = false;
    Configure(config);
    engine::Engine::Init(std::move(config));
    ResetGameStatics();
    content::RegisterAll();
}

void EngineTest::TearDown() {
    // Shutdown comes first, while the log capture and the data folder still exist.
    engine::Engine::Shutdown();
    ResetGameStatics();
    logs.reset();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
}

void EngineTest::Restart() {
    engine::Engine::Shutdown();
    ResetGameStatics();
    StartEngine();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step();
}

void EngineTest::StepSeconds(double seconds) { StepGameSeconds(seconds); }

void StepGameSeconds(double seconds) {
    double end = engine::Time::timeAsDouble + seconds;
    int guard = 0;
    // The 1e-9 absorbs rounding in the summed frame times, which could otherwise cost an extra
    // frame; the guard ends the loop after a million frames.
    do {
        engine::Engine::Step();
    } while (engine::Time::timeAsDouble < end - 1e-9 && ++guard < 1000000);
}

}  // namespace testing_support
