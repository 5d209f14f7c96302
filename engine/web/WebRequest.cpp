#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/web/WebTransfers.h"

namespace engine {
namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)), handler_(std::make_unique<DownloadHandlerBuffer>()) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url) {
    return std::make_shared<WebRequest>(std::move(method), std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Create("GET", std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto r = Create("POST", std::move(url));
    r->SetBody(std::move(body));
    r->SetRequestHeader("Content-Type", contentType);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
    auto r = Create("PUT", std::move(url));
    r->SetBody(std::move(body));
    r->SetRequestHeader("Content-Type", contentType);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto r = Get(std::move(url));
    r->SetDownloadHandler(std::make_unique<DownloadHandlerTexture>());
    return r;
}

std::shared_ptr<WebRequest> WebRequest::GetFile(std::string url, std::string relativePath) {
    auto r = Get(std::move(url));
    r->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(std::move(relativePath)));
    return r;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) || HasLineBreak(value)) {
        // Neither the name nor the value is logged: either may carry a token.
        Debug::LogWarning("A request header with a line break, a colon in its name or no name was left out");
        return;
    }
    for (auto& [n, v] : headers_)
        if (EqualNoCase(n, name)) {
            v = value;
            return;
        }
    headers_.emplace_back(name, value);
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    if (operation_) {
        Debug::LogError("A web request's download handler cannot change once it was sent");
        return;
    }
    if (handler) handler_ = std::move(handler);
}

std::shared_ptr<Texture2D> WebRequest::downloadTexture() const {
    auto* texture = dynamic_cast<const DownloadHandlerTexture*>(handler_.get());
    return texture && result_ == Result::Success ? texture->texture() : nullptr;
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (operation_) return operation_;
    operation_ = std::make_shared<WebRequestAsyncOperation>(weak_from_this());
    detail::WebTransfers::Start(shared_from_this());
    return operation_;
}

void WebRequest::Abort() {
    // Read by the next poll, which ends the transfer.
    if (!isDone()) aborted_ = true;
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    for (auto& [n, v] : responseHeaders_)
        if (EqualNoCase(n, name)) return v;
    return {};
}

float WebRequest::downloadProgress() const {
    if (isDone()) return 1.0f;
    if (expected_ == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(downloaded_) / static_cast<float>(expected_));
}

std::string WebRequest::LoggableUrl(const std::string& url) {
    size_t end = url.find_first_of("?#");
    std::string out = url.substr(0, end);
    // "scheme://user:password@host/..." keeps only the host part.
    size_t scheme = out.find("://");
    size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
    size_t path = out.find('/', authority);
    size_t at = out.rfind('@', path == std::string::npos ? std::string::npos : path);
    if (at != std::string::npos && at >= authority) out.erase(authority, at + 1 - authority);
    return out;
}

}  // namespace engine
