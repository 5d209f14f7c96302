/*
 * Turns each call into one engine web request, waits for it to end and writes the outcome into the
 * caller's shared HttpResult. Get folds its queries into the address, while PostJson and PutJson
 * share SendJson, which prepares the body and its content type. All three end in Send, which tells
 * an answer from a connection failure. The result holds its defaults until then, so callers await
 * the routine before reading it.
 */
#include "services/cloud/HttpTransport.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/web/WebRequest.h"

namespace game {

namespace {

using engine::WebRequest;

// Sends the request and fills `out` once it ends.
engine::Routine Send(std::shared_ptr<WebRequest> request, HeaderList headers, std::shared_ptr<HttpResult> out,
                     const char* connectionError = HttpTransport::kConnectionError) {
    for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
    request->timeout = HttpTransport::timeoutSeconds;
    request->connectTimeout = HttpTransport::timeoutSeconds;
    co_await request->SendWebRequest();
    const WebRequest::Result result = request->result();
    // ProtocolError still means the server answered: a 404 gives ok = true, status = 404 and the
    // body. Callers must therefore check the status too, since ok alone does not mean the request
    // was accepted.
    if (result == WebRequest::Result::Success || result == WebRequest::Result::ProtocolError) {
        out->ok = true;
        out->status = request->responseCode();
        out->text = request->downloadHandler().text();
    } else {
        out->ok = false;
        out->error = connectionError;
    }
}

// Not a coroutine itself: it logs, builds the request and hands back Send's routine. The body is
// made before it returns, so the `data` reference is not needed during the wait.
engine::Routine SendJson(const char* method, std::string url, const engine::JsonNode& data, HeaderList headers,
                         std::shared_ptr<HttpResult> out) {
    engine::Debug::Log(WebRequest::LoggableUrl(url));
    auto request = WebRequest::Create(method, url);
    request->SetBody(HttpTransport::AsciiBody(data));
    headers.emplace_back("Content-Type", "application/json");
    // A PUT's connection failure reads "Connection error", without the marks of the others.
    return Send(std::move(request), std::move(headers), std::move(out),
                std::string_view(method) == "PUT" ? "Connection error" : HttpTransport::kConnectionError);
}

}  // namespace

std::string HttpTransport::EscapeDataString(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Works on bytes, not letters, and unsigned ones, so that c >> 4 stays within 0 to 15. A space
    // (0x20) becomes "%20"; "é", the bytes C3 A9, becomes "%C3%A9".
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// With os = "android" and name = "a b" the result ends in "?os=android&name=a%20b". The address
// must not have a query already, as a second "?" would be added.
std::string HttpTransport::WithQuery(const std::string& url, const HeaderList& queries) {
    if (queries.empty()) return url;
    std::string out = url + "?";
    for (size_t i = 0; i < queries.size(); ++i) {
        if (i > 0) out += '&';
        out += queries[i].first + "=" + EscapeDataString(queries[i].second);
    }
    return out;
}

std::string HttpTransport::AsciiBody(const engine::JsonNode& data) {
    std::string text = data.ToString();
    std::string out;
    out.reserve(text.size());
    // A UTF-8 letter is one lead byte and its continuation bytes: one "?" per letter.
    for (unsigned char c : text) {
        // "é" is C3 A9: C3 & C0 is C0, so it gives "?", while A9 & C0 is 80, a continuation byte,
        // and is dropped. "Zoé" is thus sent as "Zo?", and a four-byte emoji also as a single "?".
        if (c < 0x80) out += static_cast<char>(c);
        else if ((c & 0xC0) != 0x80) out += '?';
    }
    return out;
}

engine::Routine HttpTransport::Get(std::string url, HeaderList headers, HeaderList queries,
                                   std::shared_ptr<HttpResult> out) {
    const std::string full = WithQuery(url, queries);
    engine::Debug::Log(WebRequest::LoggableUrl(full));
    co_await Send(WebRequest::Get(full), std::move(headers), std::move(out));
}

engine::Routine HttpTransport::PostJson(std::string url, engine::JsonNode data, HeaderList headers,
                                        std::shared_ptr<HttpResult> out) {
    co_await SendJson("POST", std::move(url), data, std::move(headers), std::move(out));
}

engine::Routine HttpTransport::PutJson(std::string url, engine::JsonNode data, HeaderList headers,
                                       std::shared_ptr<HttpResult> out) {
    co_await SendJson("PUT", std::move(url), data, std::move(headers), std::move(out));
}

}  // namespace game
