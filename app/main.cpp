// The tapline executable: the game in a window, or headless for scripts and tests.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/Runner.h"

int main(int argc, char** argv) {
    app::RunOptions options;
    CLI::App cli{"tapline - a four-lane touch rhythm game"};
    cli.set_version_flag("--version", std::string("tapline ") + TAPLINE_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window or sound, on a stepping clock");
    cli.add_option("--frames", options.frames, "End the run after this many frames (windowed too)")->check(CLI::PositiveNumber);
    cli.add_option("--scene", options.scene, "First scene to open");
    cli.add_option("--data-dir", options.dataDir, "Folder for saves, preferences and logs");
    cli.add_option("--content-dir", options.contentDir, "Folder of the game's content");
    cli.add_option("--seed", options.seed, "Seed of the random numbers, for repeatable runs");
    cli.add_option("--audio-buffer", options.audioBufferFrames, "Frames per mix block of the sound device (latency)")
        ->check(CLI::Range(64, 8192));
    cli.add_option("--screenshot", options.screenshot, "Save a frame as a PNG file (headless too)");
    cli.add_option("--screenshot-frame", options.screenshotFrame,
                   "Frame to save with --screenshot (default: the last of --frames, else 60)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--touch-script", options.touchScript, "Replay the touches of a JSON script")->check(CLI::ExistingFile);
    cli.add_option("--log-level", options.logLevel, "Console log level: debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return app::Run(options);
}
