// The PulseAudio stream is tried only where PulseAudio would be SDL's driver, and a machine
// without a server goes on to the SDL path. (Its timing is measured by audio_bench on a server.)

#include "engine/audio/PulseAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::audio;

namespace {

// Sets (or, with null, removes) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

constexpr const char* kNoServer = "unix:/nonexistent/tapline-test/native";

}  // namespace

TEST(PulseAudioBackend, TriedOnlyWhereSdlWouldPlayOnPulseAudio) {
    struct Row {
        const char* driver;  // SDL_AUDIODRIVER, null when unset
        bool wanted;
    };
    const Row rows[] = {{nullptr, true}, {"", true}, {"pulseaudio", true}, {"pulse", true},
                        {"dummy", false}, {"alsa", false}, {"pipewire", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.driver ? row.driver : "(unset)");
        ScopedEnv driver("SDL_AUDIODRIVER", row.driver);
        EXPECT_EQ(PulseAudioBackend::Wanted(), row.wanted);
    }
}

TEST(PulseAudioBackend, WithoutAServerOpensNothingAndSaysWhy) {
    ScopedEnv server("PULSE_SERVER", kNoServer);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PulseAudioBackend::Open(44100, 512, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "no wait for a server that is not there";
}

namespace {

// The engine's sound device choice with PulseAudio wanted but no server to be had. SDL then picks
// its own driver (ALSA may complain on stderr on a machine without a sound card).
class NoPulseServerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        server_.emplace("PULSE_SERVER", kNoServer);
        driver_.emplace("SDL_AUDIODRIVER", nullptr);
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        driver_.reset();
        server_.reset();
    }
    void Configure(EngineConfig& config) override { config.audioBackend = AudioBackendChoice::Sdl; }

private:
    std::optional<ScopedEnv> server_, driver_;
};

}  // namespace

TEST_F(NoPulseServerTest, FallsBackToTheSdlPath) {
    EXPECT_EQ(AudioSystem::backendName().rfind("sdl:", 0), 0u) << AudioSystem::backendName();
}
