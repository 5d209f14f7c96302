#pragma once
// The test harness: every test gets a fresh engine on a stepping clock (60 frames a second), a
// temporary data folder, the real content folder, and a capture of everything logged.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n frames.
    void Step(int frames = 1);
    // Runs frames until `seconds` of game time have passed (at least one frame).
    void StepSeconds(double seconds);
    // Ends the engine and starts a new one on the same data folder, as a restart of the game does.
    void Restart();

    // Options for the next engine start; tests may change them before calling Restart.
    virtual void Configure(engine::EngineConfig& config) { (void)config; }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::LogCapture> logs;

private:
    void StartEngine();
};

// A folder under the system temp folder, removed when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path FixturePath(const std::string& relative);

// Runs frames until `seconds` of game time have passed (at least one frame), for helpers outside a
// test fixture; EngineTest::StepSeconds is this.
void StepGameSeconds(double seconds);

}  // namespace testing_support
