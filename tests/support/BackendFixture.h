#pragma once
// tapline's backend running in the test process on a port the system picks, with a data folder of
// its own, and the game pointed at it. Test programs that include this link tapline_backend.
//
//   testing_support::BackendFixture backend;        // serving once constructed
//   backend.PointGameAtIt();                         // online.json in the engine's data folder
//   backend.WriteData("ads_master.json", R"({"list": [...]})");
//   ... run frames ...
//   EXPECT_EQ(backend.RequestsTo("/hit/").size(), 1u);
//
// Requests() reads the backend's request log (one JSON object a request: method, path, query as
// sent, body, headers with secret values redacted).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "backend/BackendServer.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "services/OnlineConfig.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class BackendFixture {
public:
    explicit BackendFixture(backend::BackendOptions options = {}) {
        if (options.dataDir.empty()) options.dataDir = folder_.path();
        server_ = std::make_unique<backend::BackendServer>(std::move(options));
        std::string error;
        started_ = server_->Start(&error);
        EXPECT_TRUE(started_) << "the backend did not start: " << error;
    }
    BackendFixture(const BackendFixture&) = delete;
    BackendFixture& operator=(const BackendFixture&) = delete;

    backend::BackendServer& server() { return *server_; }
    const backend::Tokens& tokens() const { return server_->tokens(); }
    std::string Url(const std::string& path) const { return server_->BaseUrl() + path; }
    const std::filesystem::path& dataDir() const { return server_->dataDir(); }

    // Writes the game's online.json for this backend into `gameDataDir` (default: the running
    // engine's data folder) and makes the game read it again.
    void PointGameAtIt(std::filesystem::path gameDataDir = {}) {
        if (gameDataDir.empty()) gameDataDir = engine::Application::persistentDataPath();
        WriteFile(gameDataDir / game::OnlineConfig::kFile, server_->OnlineJson());
        game::OnlineConfig::Reload();
    }

    // A file of the backend's data folder: "banners.json", "ads_master.json", "static/x.png".
    void WriteData(const std::string& relative, std::string_view bytes) { WriteFile(dataDir() / relative, bytes); }

    void SetFaults(backend::Faults faults) { server_->SetFaults(std::move(faults)); }
    void ClearFaults() { server_->SetFaults({}); }
    void SetCountry(std::string code) { server_->SetCountry(std::move(code)); }
    // Stops answering for good: later requests are refused, as with a backend that is not running.
    void Stop() { server_->Stop(); }

    std::vector<engine::JsonNode> Requests() const {
        std::vector<engine::JsonNode> out;
        std::ifstream in(server_->requestLogPath());
        std::string line;
        while (std::getline(in, line)) {
            auto node = engine::JsonNode::Parse(line);
            EXPECT_TRUE(node.has_value()) << "a request log line is not JSON: " << line;
            if (node) out.push_back(std::move(*node));
        }
        return out;
    }
    // The logged requests whose path starts with `prefix`.
    std::vector<engine::JsonNode> RequestsTo(std::string_view prefix) const {
        std::vector<engine::JsonNode> out;
        for (auto& r : Requests())
            if (r["path"].AsString().rfind(prefix, 0) == 0) out.push_back(r);
        return out;
    }
    std::string RequestLogText() const {
        std::ifstream in(server_->requestLogPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool started() const { return started_; }

private:
    static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    TempFolder folder_;
    std::unique_ptr<backend::BackendServer> server_;
    bool started_ = false;
};

}  // namespace testing_support
