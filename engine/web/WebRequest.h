#pragma once
// One HTTP request, sent by the engine's web layer (libcurl's multi interface, polled once per
// frame on the main thread just before routines resume).
//
//   auto request = WebRequest::Get(url);
//   request->SetRequestHeader("Accept", "application/json");
//   co_await request->SendWebRequest();             // from a routine (or Await(operation))
//   if (request->result() == WebRequest::Result::Success) Use(request->downloadHandler().text());
//
// Rules:
// - Every request ends: it has a connect timeout and a total timeout on the wall clock (also in
//   headless runs on the stepping clock), both replaced by the defaults when not above 0.
// - Only http and https addresses are fetched, redirects included (at most kMaxRedirects of them).
// - A body larger than maxBodyBytes stops the transfer (DataProcessingError).
// - TLS peers and host names are always verified.
// - The status is kept apart from transport errors: a 404 is a finished transfer with
//   responseCode() 404, but its result() is ProtocolError, so "did it end without an error" is
//   result() == Success.
// - Completion (isDone, the operation's callbacks, an awaiting routine) always comes from a frame's
//   poll, never from inside SendWebRequest, even for a request refused at once.
// - Logs name the method and the address without its query; never headers or bodies.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Routine.h"
#include "engine/web/DownloadHandler.h"

namespace engine {

class WebRequest;
namespace detail {
class WebTransferAccess;
}

// What SendWebRequest answers: awaitable with Await(...), done when the request is.
class WebRequestAsyncOperation final : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::weak_ptr<WebRequest> request) : request_(std::move(request)) {}
    std::shared_ptr<WebRequest> webRequest() const { return request_.lock(); }
    // Engine side: done without running the callbacks (the engine is shutting down).
    void EndQuietly() {
        done_ = true;
        completed_.clear();
    }

private:
    std::weak_ptr<WebRequest> request_;
};

// A routine awaits a sent request directly: co_await request->SendWebRequest();
inline detail::WaitAwaiter operator co_await(std::shared_ptr<WebRequestAsyncOperation> operation) {
    return Await(std::move(operation));
}

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static constexpr float kDefaultTimeout = 30.0f;         // seconds for the whole request
    static constexpr float kDefaultConnectTimeout = 10.0f;  // seconds to reach the server
    static constexpr size_t kDefaultMaxBodyBytes = 64u << 20;
    static constexpr int kMaxRedirects = 5;

    // A request of any method; the answer goes to a DownloadHandlerBuffer.
    static std::shared_ptr<WebRequest> Create(std::string method, std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/json");
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body,
                                           std::string contentType = "application/json");
    // A GET whose answer becomes a texture (downloadTexture()).
    static std::shared_ptr<WebRequest> GetTexture(std::string url);
    // A GET whose answer becomes the file `relativePath` of the data folder, replaced only when
    // the download succeeds.
    static std::shared_ptr<WebRequest> GetFile(std::string url, std::string relativePath);

    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }

    float timeout = kDefaultTimeout;                // seconds, wall clock; not above 0: the default
    float connectTimeout = kDefaultConnectTimeout;  // seconds, wall clock; not above 0: the default
    size_t maxBodyBytes = kDefaultMaxBodyBytes;     // 0: the default

    // Before sending. A header whose name or value holds a line break is left out (logged).
    void SetRequestHeader(const std::string& name, const std::string& value);
    // The body sent with any method (a GET too).
    void SetBody(std::string body) { body_ = std::move(body); }
    const std::string& body() const { return body_; }
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
    DownloadHandler& downloadHandler() { return *handler_; }
    const DownloadHandler& downloadHandler() const { return *handler_; }
    // The texture of a GetTexture request once it succeeded; null otherwise.
    std::shared_ptr<Texture2D> downloadTexture() const;

    // Starts the transfer; a second call answers the same operation.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Stops the transfer; the request ends as a ConnectionError on the next poll.
    void Abort();

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // Empty while running and after a success.
    const std::string& error() const { return error_; }
    // The last answer's HTTP status; 0 when no answer came.
    long responseCode() const { return responseCode_; }
    // The header of the last answer (after redirects), matched without regard to case; empty
    // when it is missing.
    std::string GetResponseHeader(const std::string& name) const;
    size_t downloadedBytes() const { return downloaded_; }
    // Share of the answer received, when its length is known (else 0 until done).
    float downloadProgress() const;

    // The address as logs may show it: scheme, host, port and path, without query, fragment or
    // user information.
    static std::string LoggableUrl(const std::string& url);

private:
    friend class detail::WebTransferAccess;

    std::string method_;
    std::string url_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::unique_ptr<DownloadHandler> handler_;
    std::shared_ptr<WebRequestAsyncOperation> operation_;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    size_t downloaded_ = 0;
    size_t expected_ = 0;  // the answer's announced length, 0 when unknown
    bool aborted_ = false;
};

}  // namespace engine
