#pragma once
// A test of the online services: a fresh engine, tapline's backend in process, the game pointed at
// it through online.json, and the remote switches the services read set for online play. Frames
// are stepped with a short real sleep, since the backend answers on the wall clock.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/GameConfig.h"
#include "engine/render/Texture2D.h"
#include "tests/support/BackendFixture.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class OnlineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = std::make_unique<BackendFixture>();
        backend->PointGameAtIt();
        game::GameConfig::isApiEnabled = 1;
    }
    // The engine goes first: its web layer closes the connections the backend's workers wait on.
    void TearDown() override {
        EngineTest::TearDown();
        backend.reset();
    }

    // Steps frames until `done` or `seconds` of wall time went by; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps for `seconds` of wall time, for checks that nothing happens.
    void RunFor(double seconds) { RunUntil([] { return false; }, seconds); }

    // A small PNG of one colour.
    static std::string Picture(engine::Color colour, int width = 4, int height = 3) {
        return engine::Texture2D::Create(width, height, colour)->EncodeToPNG();
    }

    std::unique_ptr<BackendFixture> backend;
};

}  // namespace testing_support
