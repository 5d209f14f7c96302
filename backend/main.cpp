// tapline-backend: the game's backend on 127.0.0.1 until it gets SIGINT or SIGTERM.
//
//   tapline-backend --data DIR [--port 8787 | --port 0] [--online-json GAME_DATA/online.json]
//
// It prints the address it listens on (with --port 0 the port the system picked) as its first
// line. --online-json writes the game's online.json for this server (atomically), so the game
// finds it. The --fault-* options are the fault switches tests use.

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "backend/BackendServer.h"

namespace {

bool WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tapline's backend: cloud, legacy, time, hit-counter and geolocation routes on 127.0.0.1"};
    backend::BackendOptions options;
    std::string data, tokens, onlineJson, faultBodyFile;
    cli.add_option("--data", data, "Folder of the backend's state, tokens and request log")->required();
    cli.add_option("--port", options.port, "Port on 127.0.0.1; 0 picks a free one")->default_val(8787);
    cli.add_option("--tokens", tokens, "Token file (default DATA/tokens.json, made when missing)");
    cli.add_option("--country", options.country, "Country code the geolocation route answers; \"\" answers a failure")
        ->default_val("US");
    cli.add_option("--online-json", onlineJson, "Write the game's online.json for this server here");
    cli.add_option("--fault-path", options.faults.pathPrefix, "Faults apply only to paths starting with this");
    cli.add_option("--fault-delay-ms", options.faults.delayMs, "Wait this long before answering");
    cli.add_flag("--fault-hang", options.faults.hang, "Never answer");
    cli.add_option("--fault-status", options.faults.status, "Answer this status instead of the route's");
    cli.add_option("--fault-body-file", faultBodyFile, "Answer this file's bytes instead of the route's body");
    cli.add_option("--fault-content-type", options.faults.contentType, "Content type of the fault body");
    cli.add_option("--fault-redirect", options.faults.redirect, "Answer a redirect to this address");
    CLI11_PARSE(cli, argc, argv);

    options.dataDir = data;
    options.tokensFile = tokens;
    if (!faultBodyFile.empty()) {
        std::ifstream in(faultBodyFile, std::ios::binary);
        if (!in) {
            std::cerr << "tapline-backend: cannot read " << faultBodyFile << "\n";
            return 2;
        }
        options.faults.body = std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The server's threads inherit this mask, so the signals come to sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::BackendServer server(options);
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "tapline-backend: " << error << "\n";
        return 1;
    }
    std::cout << "tapline-backend listening on " << server.BaseUrl() << " (data " << data << ")" << std::endl;
    if (!onlineJson.empty()) {
        if (!WriteAtomically(onlineJson, server.OnlineJson())) {
            std::cerr << "tapline-backend: cannot write " << onlineJson << "\n";
            return 1;
        }
        std::cout << "tapline-backend wrote " << onlineJson << std::endl;
    }
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    std::cout << "tapline-backend stopped" << std::endl;
    return 0;
}
