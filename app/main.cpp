// The tapline executable: the game in a window, or headless for scripts and tests.
//
// Exit codes: 0 a run that ended well (and --help, --version); 1 a headless run that logged an
// error, or an unknown first scene; 2 a usage error, no window to open, or another tapline already
// running on the same data folder.

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>

#include "app/Runner.h"

namespace {

constexpr int kUsageError = 2;

// A whole number in [low, high], checked before the library converts it: its own checks answer
// "abc" with a range hundreds of digits long.
template <typename T>
CLI::Validator WholeNumber(T low, T high) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, range](std::string& text) -> std::string {
            T value{};
            const char* end = text.data() + text.size();
            auto [stop, ec] = std::from_chars(text.data(), end, value);
            if (ec != std::errc() || stop != end || value < low || value > high)
                return "expects a whole number from " + range + ", not '" + text + "'";
            return {};
        },
        "");  // the help shows the option's type alone
}

template <typename T>
CLI::Validator AtLeast(T low) {
    return WholeNumber<T>(low, std::numeric_limits<T>::max());
}

}  // namespace

int main(int argc, char** argv) {
    app::RunOptions options;
    CLI::App cli{"tapline - a four-lane touch rhythm game"};
    cli.set_version_flag("--version", std::string("tapline ") + TAPLINE_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window or sound, on a stepping clock");
    cli.add_option("--frames", options.frames, "End the run after this many frames (windowed too)")
        ->check(AtLeast(1));
    cli.add_option("--scene", options.scene, "First scene to open");
    cli.add_option("--data-dir", options.dataDir, "Folder for saves, preferences and logs (one tapline at a time)");
    cli.add_option("--content-dir", options.contentDir, "Folder of the game's content");
    cli.add_option("--seed", options.seed, "Seed of the random numbers, for repeatable runs")
        ->check(AtLeast<uint64_t>(0));
    cli.add_option("--audio-buffer", options.audioBufferFrames, "Frames per mix block of the sound device (latency)")
        ->check(WholeNumber(64, 8192));
    cli.add_option("--screenshot", options.screenshot, "Save a frame as a PNG file (headless too)");
    cli.add_option("--screenshot-frame", options.screenshotFrame,
                   "Frame to save with --screenshot (default: the last of --frames, else 60)")
        ->check(AtLeast(1));
    cli.add_option("--touch-script", options.touchScript, "Replay the touches of a JSON script")->check(CLI::ExistingFile);
    cli.add_flag("--debug-unlocks", options.debugUnlocks, "Let the debug console unlock weeks and challenges (this run only)");
    cli.add_option("--log-level", options.logLevel, "Console log level: debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return cli.exit(e);  // --help and --version
    } catch (const CLI::ParseError& e) {
        // One line that names what was wrong and one that says where to look, whatever the
        // library's own exit code for the kind of mistake.
        std::cerr << "tapline: " << e.what() << "\n"
                  << "Run 'tapline --help' for the options.\n";
        return kUsageError;
    }
    return app::Run(options);
}
