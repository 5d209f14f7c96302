#pragma once
// A stand-in for the cloud clients' HTTP layer: it records each request and answers it on the
// next frame with the answer scripted for its address (a 200 "{}" by default), or with no
// answer at all (a connection error).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "services/cloud/HttpTransport.h"

namespace testing_support {

class FakeCloudTransport final : public game::IHttpTransport {
public:
    struct Sent {
        std::string method, url;
        game::HeaderList headers, queries;
        std::string body;
    };

    // Answers requests whose address (without its query) ends in `suffix`.
    void Script(const std::string& suffix, game::HttpResult answer) { answers_[suffix] = std::move(answer); }
    void Offline(const std::string& suffix) { answers_[suffix] = game::HttpResult{false, 0, "", "Connection error!!!"}; }

    std::vector<Sent> sent;

    engine::Routine Get(std::string url, game::HeaderList headers, game::HeaderList queries,
                        std::shared_ptr<game::HttpResult> out) override {
        sent.push_back({"GET", url, headers, queries, ""});
        co_await engine::NextFrame();
        *out = AnswerFor(url);
    }
    engine::Routine PostJson(std::string url, engine::JsonNode data, game::HeaderList headers,
                             std::shared_ptr<game::HttpResult> out) override {
        sent.push_back({"POST", url, headers, {}, data.ToString()});
        co_await engine::NextFrame();
        *out = AnswerFor(url);
    }
    engine::Routine PutJson(std::string url, engine::JsonNode data, game::HeaderList headers,
                            std::shared_ptr<game::HttpResult> out) override {
        sent.push_back({"PUT", url, headers, {}, data.ToString()});
        co_await engine::NextFrame();
        *out = AnswerFor(url);
    }

    int Count(const std::string& method, const std::string& suffix) const {
        int n = 0;
        for (const Sent& s : sent)
            if (s.method == method && EndsWith(s.url, suffix)) ++n;
        return n;
    }

private:
    static bool EndsWith(const std::string& text, const std::string& suffix) {
        return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    game::HttpResult AnswerFor(const std::string& url) const {
        for (const auto& [suffix, answer] : answers_)
            if (EndsWith(url, suffix)) return answer;
        return game::HttpResult{true, 200, "{}", ""};
    }
    std::map<std::string, game::HttpResult> answers_;
};

}  // namespace testing_support
