/*
 * Runs web requests on one shared libcurl multi handle, without blocking the caller. Start puts a
 * request on a list. Poll lets libcurl move bytes, which calls the Body and Header callbacks that
 * fill the request, then takes finished, refused and aborted transfers off the list and passes
 * them to End. End works out the result, closes the download handler and completes the operation.
 * A request refused in Start takes the same path, so its caller learns of it from Poll and not
 * inside Start. The shared state has no lock, so Start, Poll and Shutdown must be called from one
 * thread.
 */
#include "engine/web/WebTransfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/web/WebRequest.h"

namespace engine::detail {
namespace {

using Result = WebRequest::Result;
using Access = WebTransferAccess;

// One request with the libcurl objects it owns. Configure hands this object's address to libcurl,
// so it is held by unique_ptr: the address stays the same when the lists grow or the transfer
// moves between them.
struct Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool overCap = false;        // the body outgrew the request's limit
    bool handlerFailed = false;  // the download handler could not keep a chunk
    // Set for a request refused before it started: it ends with these on the next poll.
    Result refusedAs = Result::InProgress;
    std::string refusal;

    // The easy handle must have left the multi handle by now; Poll and Shutdown remove it before
    // they let a transfer go.
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

using Ended = std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>>;

struct State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    Ended ended;  // kept from poll to poll, so polling running transfers keeps its room
};

// Allocated once and never deleted, so the state can still be reached while other statics are
// destroyed at exit.
State& S() {
    static State* s = new State();
    return *s;
}

// The global setup runs once per process, but the multi handle is made on demand: a request
// started after Shutdown gets a new one.
CURLM* Multi() {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!S().multi) S().multi = curl_multi_init();
    return S().multi;
}

// Only `text` is lowered, so `prefix` must already be in lower case. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool FetchableScheme(const std::string& url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// `lower` is written in lower case.
bool SameNoCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && StartsWithNoCase(text, lower);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Header lines arrive with their line end: " 120\r\n" becomes "120".
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// A limit of 0 means the default limit, not an unlimited body.
size_t BodyCap(const WebRequest& r) { return r.maxBodyBytes > 0 ? r.maxBodyBytes : WebRequest::kDefaultMaxBodyBytes; }

// Not above 0 (or not a number) takes the default; anything beyond a day is a day.
long Millis(float seconds, float fallback) {
    float s = seconds > 0 ? std::min(seconds, 86400.0f) : fallback;
    // At least 1 ms: 0.0004 seconds would truncate to 0, which libcurl does not take as a very
    // short limit but as none, or as its own default for connecting.
    return std::max(1L, static_cast<long>(s * 1000.0f));
}

// What a transport failure means to a caller, in words that hold no address or data.
std::string Describe(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol: only http and https addresses are fetched";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM: return "Unable to complete SSL connection";
        default: return std::string("Connection error: ") + curl_easy_strerror(code);
    }
}

}  // namespace

// WebRequest's friend: the callbacks libcurl calls while Poll runs, and the ends of transfers.
class WebTransferAccess {
public:
    // Gives each chunk to the download handler. Both early returns reach Poll as the same libcurl
    // write error, so the flag set beforehand is what lets Outcome tell the reasons apart.
    static size_t Body(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        WebRequest& r = *t->request;
        size_t n = size * count;
        // Counts what really arrives, so it holds for an answer that declares no length. With a
        // limit of 100 and 90 bytes kept, a chunk of 10 passes and one of 11 stops the transfer.
        if (r.downloaded_ + n > BodyCap(r)) {
            t->overCap = true;
            return 0;  // anything but n stops the transfer
        }
        if (!r.handler_->Receive(std::string_view(data, n))) {
            t->handlerFailed = true;
            return 0;
        }
        r.downloaded_ += n;
        return n;
    }

    // libcurl calls this once per header line, status lines included. It must return n, as any
    // other value fails the transfer.
    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        WebRequest& r = *t->request;
        size_t n = size * count;
        std::string_view line(data, n);
        if (StartsWithNoCase(line, "http/")) {
            // A new answer (after a redirect or an interim one): its headers replace the last.
            r.responseHeaders_.clear();
            r.expected_ = 0;
            return n;
        }
        size_t colon = line.find(':');
        // The blank line that closes the headers has no colon and ends here.
        if (colon == std::string_view::npos) return n;
        std::string_view name = Trim(line.substr(0, colon));
        std::string_view value = Trim(line.substr(colon + 1));
        if (SameNoCase(name, "content-length")) {
            size_t length = 0;
            // Text that is not a number, or a number too large for size_t, leaves expected_ as it
            // was.
            if (std::from_chars(value.data(), value.data() + value.size(), length).ec == std::errc()) r.expected_ = length;
        }
        r.responseHeaders_.emplace_back(std::string(name), std::string(value));
        return n;
    }

    // Only marks the transfer; the handler and the operation hear of it when End runs.
    static void Refuse(Transfer& t, Result as, std::string why) {
        t.refusedAs = as;
        t.refusal = std::move(why);
    }

    static bool Configure(Transfer& t) {
        WebRequest& r = *t.request;
        CURL* e = t.easy = curl_easy_init();
        if (!e) return false;
        curl_easy_setopt(e, CURLOPT_URL, r.url_.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        // Keeps libcurl from using signals for its timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Start checks only the first address; this holds redirects to the same two schemes.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(WebRequest::kMaxRedirects));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        long total = Millis(r.timeout, WebRequest::kDefaultTimeout);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, total);
        // Connecting never gets longer than the whole request: a timeout of 5 with a connect
        // timeout of 10 gives 5000 ms for both.
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(total, Millis(r.connectTimeout, WebRequest::kDefaultConnectTimeout)));
        // Lets libcurl turn down an answer by its declared length, before the body is read.
        // Outcome reports it just like overCap.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(BodyCap(r)));
        // The loopback server of the game's own backend is never reached through a proxy.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        std::string agent = Application::productName + "/" + Application::version;
        curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());  // copied by libcurl
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Access::Body);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Access::Header);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        SetMethodAndBody(t);
        // libcurl would otherwise wait for a "100 Continue" before sending a larger body.
        t.headers = curl_slist_append(t.headers, "Expect:");
        for (auto& [name, value] : r.headers_) {
            std::string line = name + ": " + value;
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // libcurl keeps the pointer and does not copy the list, so the list stays with the
        // transfer until its destructor.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        return true;
    }

    // Setting POSTFIELDS makes the request a POST; CUSTOMREQUEST then changes only the method
    // word, so PUT, DELETE or a GET with a body go out the same way. The explicit size allows zero
    // bytes inside the body. A HEAD request sends no body, even if one was set.
    static void SetMethodAndBody(Transfer& t) {
        WebRequest& r = *t.request;
        CURL* e = t.easy;
        if (r.method_ == "HEAD") {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (r.method_ == "GET" && r.body_.empty()) {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else {
            // The body is the request's own string, alive as long as the transfer holds it.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body_.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body_.size()));
            if (r.method_ != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method_.c_str());
        }
    }

    // How the transfer ended, before the handler is told.
    static std::pair<Result, std::string> Outcome(const Transfer& t, CURLcode code) {
        // The order of these checks matters. Refused and aborted transfers come with CURLE_OK and
        // would pass for a success further down, and a stop made by Body comes with a write error
        // that would hide its real reason. A 404 is CURLE_OK to libcurl, so the status is looked
        // at last.
        const WebRequest& r = *t.request;
        if (r.aborted_) return {Result::ConnectionError, "Request aborted"};
        if (t.refusedAs != Result::InProgress) return {t.refusedAs, t.refusal};
        if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
            return {Result::DataProcessingError, "The answer is larger than the limit of " +
                                                     std::to_string(BodyCap(r)) + " bytes"};
        if (t.handlerFailed) return {Result::DataProcessingError, r.handler_->error()};
        if (code != CURLE_OK) return {Result::ConnectionError, Describe(code)};
        if (r.responseCode_ >= 400) return {Result::ProtocolError, "HTTP status " + std::to_string(r.responseCode_)};
        return {Result::Success, {}};
    }

    // The handler's Finish can still turn a success into a failure, so result_ and error_ are
    // written after it, and the operation completes last, when both are final. HTTP error statuses
    // and aborts are not logged as warnings.
    static void End(Transfer& t, CURLcode code, bool quietly) {
        WebRequest& r = *t.request;
        // A refused transfer has no answer to read a status from.
        if (t.easy && t.refusedAs == Result::InProgress) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            r.responseCode_ = status;
        }
        auto [result, error] = Outcome(t, code);
        bool handlerOk = r.handler_->Finish(result == Result::Success);
        if (result == Result::Success && !handlerOk) {
            result = Result::DataProcessingError;
            error = r.handler_->error();
        }
        r.result_ = result;
        r.error_ = std::move(error);
        if (!quietly && (result == Result::ConnectionError || result == Result::DataProcessingError) && !r.aborted_)
            Debug::LogWarning("Web request " + r.method_ + " " + WebRequest::LoggableUrl(r.url_) + " failed: " + r.error_);
        auto operation = r.operation_;
        if (!operation) return;
        if (quietly) {
            operation->EndQuietly();
        } else {
            operation->progress = 1.0f;
            operation->Complete();
        }
    }

    static void UpdateProgress(Transfer& t) {
        if (t.request->operation_) t.request->operation_->progress = t.request->downloadProgress();
    }

    static bool Aborted(const Transfer& t) { return t.request->aborted_; }
    static const std::string& Url(const Transfer& t) { return t.request->url_; }
    static bool HandlerBegins(Transfer& t, std::string& why) {
        if (t.request->handler_->Begin()) return true;
        why = t.request->handler_->error();
        return false;
    }
};

// The checks stop at the first failure, so the handler is not begun for an address that is not
// fetched, and no easy handle is made if the handler cannot begin. Whatever happens, the transfer
// joins the list, since only listed transfers are ended.
void WebTransfers::Start(const std::shared_ptr<WebRequest>& request) {
    auto t = std::make_unique<Transfer>();
    t->request = request;
    std::string why;
    if (!FetchableScheme(Access::Url(*t))) {
        Access::Refuse(*t, Result::ConnectionError, Describe(CURLE_UNSUPPORTED_PROTOCOL));
    } else if (!Access::HandlerBegins(*t, why)) {
        Access::Refuse(*t, Result::DataProcessingError, why);
    } else if (!Access::Configure(*t) || curl_multi_add_handle(Multi(), t->easy) != CURLM_OK) {
        Access::Refuse(*t, Result::ConnectionError, "The request could not be set up");
    }
    S().transfers.push_back(std::move(t));
}

void WebTransfers::Poll() {
    State& s = S();
    if (s.transfers.empty()) return;
    if (s.multi) {
        int running = 0;
        curl_multi_perform(s.multi, &running);
    }
    // Ended transfers are taken off the list before their callbacks run, which may send more.
    Ended ended = std::move(s.ended);
    ended.clear();
    if (s.multi) {
        int left = 0;
        // The message is valid only until its handle is removed from the multi handle, so the
        // result code is copied here and the removal waits for the loop below.
        while (CURLMsg* m = curl_multi_info_read(s.multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            for (auto& t : s.transfers)
                if (t && t->easy == m->easy_handle) ended.emplace_back(std::move(t), m->data.result);
        }
    }
    for (auto& t : s.transfers) {
        if (!t) continue;
        // CURLE_OK is only a filler here: Outcome looks at the abort and the refusal before the
        // code.
        if (t->refusedAs != Result::InProgress || Access::Aborted(*t)) ended.emplace_back(std::move(t), CURLE_OK);
        else Access::UpdateProgress(*t);
    }
    std::erase_if(s.transfers, [](const auto& t) { return !t; });
    // A callback run by End may call Start, which appends to s.transfers; that list is no longer
    // being walked, so it may grow.
    for (auto& [t, code] : ended) {
        if (t->easy && s.multi) curl_multi_remove_handle(s.multi, t->easy);
        Access::End(*t, code, false);
    }
    // Destroys the ended transfers with their easy handles but keeps the vector's capacity for the
    // next poll.
    ended.clear();
    s.ended = std::move(ended);
}

// A refused request counts until the next Poll ends it.
int WebTransfers::ActiveCount() { return static_cast<int>(S().transfers.size()); }

void WebTransfers::Shutdown() {
    State& s = S();
    auto transfers = std::move(s.transfers);
    s.transfers.clear();
    for (auto& t : transfers) {
        if (t->easy && s.multi) curl_multi_remove_handle(s.multi, t->easy);
        // Without this mark CURLE_OK could be read as a success. A transfer refused earlier keeps
        // its own reason.
        if (t->refusedAs == Result::InProgress) Access::Refuse(*t, Result::ConnectionError, "Request aborted");
        Access::End(*t, CURLE_OK, true);
    }
    // The easy handles are freed before the multi handle they were used with.
    transfers.clear();
    if (s.multi) curl_multi_cleanup(std::exchange(s.multi, nullptr));
}

EngineModule WebTransfers::Module() {
    // Nothing to do at start, because the first request creates the multi handle.
    return {"web", [](const EngineConfig&) {}, [] { Shutdown(); }};
}

}  // namespace engine::detail
