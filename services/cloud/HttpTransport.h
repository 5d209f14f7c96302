#pragma once
// The cloud clients' HTTP layer over the engine's web requests: each operation is a routine that
// the caller awaits as a child and that fills an HttpResult when the request ends.
//
// Rules:
// - Every request has a timeout (HttpTransport::timeoutSeconds), so every routine ends.
// - A request that got no answer (refused, timed out, aborted, too large) ends as an error
//   "Connection error!!!", logged as a warning with the address without its query.
// - An answer of any status is a success carrying the status and the body; the callers decide
//   what a status means.
// - Query values are escaped as URI data (RFC 3986 unreserved characters kept, every other byte
//   percent-encoded in upper-case hexadecimal); keys are sent as they are.
// - A JSON body is sent as ASCII: every byte outside ASCII becomes "?".
// - The log shows methods and addresses without their query; never headers or bodies.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Routine.h"

namespace game {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpResult {
    bool ok = false;      // an answer came (HttpSuccess); false: HttpError
    long status = 0;      // the answer's status
    std::string text;     // the answer's body
    std::string error;    // HttpError's message
};

class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    virtual engine::Routine Get(std::string url, HeaderList headers, HeaderList queries,
                                std::shared_ptr<HttpResult> out) = 0;
    virtual engine::Routine PostJson(std::string url, engine::JsonNode data, HeaderList headers,
                                     std::shared_ptr<HttpResult> out) = 0;
    virtual engine::Routine PutJson(std::string url, engine::JsonNode data, HeaderList headers,
                                    std::shared_ptr<HttpResult> out) = 0;
};

class HttpTransport final : public IHttpTransport {
public:
    static constexpr const char* kConnectionError = "Connection error!!!";
    static inline float timeoutSeconds = 15.0f;  // the whole request; tests shorten it

    engine::Routine Get(std::string url, HeaderList headers, HeaderList queries,
                        std::shared_ptr<HttpResult> out) override;
    engine::Routine PostJson(std::string url, engine::JsonNode data, HeaderList headers,
                             std::shared_ptr<HttpResult> out) override;
    engine::Routine PutJson(std::string url, engine::JsonNode data, HeaderList headers,
                            std::shared_ptr<HttpResult> out) override;

    // url + "?" + the pairs joined by "&", values escaped; url alone when there are none.
    static std::string WithQuery(const std::string& url, const HeaderList& queries);
    static std::string EscapeDataString(const std::string& value);
    // The JSON text with every byte outside ASCII replaced by "?".
    static std::string AsciiBody(const engine::JsonNode& data);
};

}  // namespace game
