// Web requests against a real loopback server: how each kind of ending is reported, that every
// request ends within its timeout, methods, headers and bodies, redirects, the body cap, file and
// texture downloads, routines awaiting a request, and what the log may show.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTransfers.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Result = WebRequest::Result;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSecret = "s3cret-7731";

std::string Picture() {
    auto texture = Texture2D::Create(3, 2, Color::red());
    texture->SetPixel(0, 0, Color::blue());
    texture->Apply();
    return texture->EncodeToPNG();
}

class Fetcher : public ComponentOf<Fetcher> {
public:
    std::shared_ptr<WebRequest> request;
    int resumedAt = -1;
    Routine Fetch() {
        co_await request->SendWebRequest();
        resumedAt = Time::frameCount;
    }
};

class WebRequestTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& s = server.server();
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Answer", "yes");
            res.set_content("hello", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        server.Hang("/hang");
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("X-Token") + "|" +
                                req.get_header_value("Content-Type") + "|" + req.body,
                            "text/plain");
        };
        s.Get("/echo", echo);
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        s.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1:21/file");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'x'), "text/plain");
        });
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::string part(500, 'y');
                for (int i = 0; i < 4; ++i) sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        std::string png = Picture();
        s.Get("/picture.png", [png](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
        s.Get("/song.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("new song bytes", "application/octet-stream");
        });
    }

    // Steps frames (on the stepping clock, with a short real sleep) until the request is done or
    // `limit` seconds of wall time went by; answers the wall time it took.
    double RunUntilDone(const WebRequest& request, double limit = 10.0) {
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        while (!request.isDone() && elapsed() < limit) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return elapsed();
    }

    std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request) {
        request->SendWebRequest();
        RunUntilDone(*request);
        return request;
    }

    bool LogsMention(const std::string& text) const {
        for (const auto& e : logs->Entries())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }

    testing_support::LoopbackServer server;
    testing_support::RefusingPort refusing;
};

TEST_F(WebRequestTest, EveryKindOfEndingIsReportedApartAndComesWithinTheTimeout) {
    struct Case {
        const char* name;
        std::string url;
        Result result;
        long status;
        const char* error;  // a part of error(); empty for none
        const char* body;
    };
    const Case cases[] = {
        {"ok", server.Url("/ok"), Result::Success, 200, "", "hello"},
        {"not found", server.Url("/missing"), Result::ProtocolError, 404, "404", "not here"},
        {"server error", server.Url("/broken"), Result::ProtocolError, 500, "500", ""},
        {"refused", refusing.Url("/ok"), Result::ConnectionError, 0, "Cannot connect", ""},
        {"hanging", server.Url("/hang"), Result::ConnectionError, 0, "timeout", ""},
    };
    const float timeout = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(c.url);
        request->timeout = timeout;
        request->SendWebRequest();
        EXPECT_FALSE(request->isDone());
        double took = RunUntilDone(*request);
        ASSERT_TRUE(request->isDone());
        EXPECT_LT(took, timeout + 1.0) << "every request ends within its timeout plus a second";
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        if (*c.error) {
            EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        } else {
            EXPECT_EQ(request->error(), "");
        }
        EXPECT_EQ(request->downloadHandler().text(), c.body) << "an error page is kept for the caller too";
    }
}

TEST_F(WebRequestTest, MethodsSendTheirHeadersAndBodies) {
    struct Case {
        const char* method;
        const char* body;
        const char* expected;
    };
    const Case cases[] = {
        {"GET", "", "GET|t-1||"},
        {"POST", "{\"a\":1}", "POST|t-1|application/json|{\"a\":1}"},
        {"PUT", "score=5", "PUT|t-1|text/plain|score=5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        auto request = WebRequest::Create(c.method, server.Url("/echo"));
        request->SetRequestHeader("X-Token", "old");
        request->SetRequestHeader("x-token", "t-1");  // the same header, set again
        if (*c.body) {
            request->SetBody(c.body);
            request->SetRequestHeader("Content-Type", std::string(c.method) == "PUT" ? "text/plain" : "application/json");
        }
        Send(request);
        EXPECT_EQ(request->result(), Result::Success) << request->error();
        EXPECT_EQ(request->downloadHandler().text(), c.expected);
    }
    auto post = Send(WebRequest::Post(server.Url("/echo"), std::string(5000, 'b')));
    EXPECT_EQ(post->downloadHandler().text(), "POST||application/json|" + std::string(5000, 'b'))
        << "a larger body goes at once, without waiting for a continue answer";
}

// One connection on a raw socket, whose request is kept as it came (the loopback server does not
// hand a handler the body of a GET).
class RawCapture {
public:
    RawCapture() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 1);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawCapture() {
        ::shutdown(fd_, SHUT_RDWR);  // lets accept go when nobody came
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // The request's bytes, once the connection is over.
    const std::string& request() {
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    void Serve() {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buffer[4096];
        std::string text;
        while (!Complete(text)) {
            ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            text.append(buffer, static_cast<size_t>(n));
        }
        request_ = text;
        const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(c, answer, sizeof answer - 1, 0);
        ::close(c);
    }
    static bool Complete(const std::string& text) {
        size_t end = text.find("\r\n\r\n");
        if (end == std::string::npos) return false;
        size_t at = text.find("Content-Length: ");
        size_t length = at == std::string::npos || at > end ? 0 : std::stoul(text.substr(at + 16));
        return text.size() >= end + 4 + length;
    }
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string request_;
};

TEST_F(WebRequestTest, AGetCarriesABodyWhenGivenOne) {
    RawCapture raw;
    auto request = WebRequest::Get(raw.Url("/search"));
    request->SetBody("q=night");
    request->SetRequestHeader("X-Token", "t-2");
    Send(request);
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadHandler().text(), "ok");
    const std::string& sent = raw.request();
    EXPECT_EQ(sent.rfind("GET /search HTTP/1.1\r\n", 0), 0u) << sent;
    EXPECT_NE(sent.find("\r\nX-Token: t-2\r\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\r\nContent-Length: 7\r\n"), std::string::npos) << sent;
    EXPECT_EQ(sent.substr(sent.size() - 11), "\r\n\r\nq=night") << sent;
}

TEST_F(WebRequestTest, AnswerHeadersAreReadWithoutRegardToCase) {
    auto request = Send(WebRequest::Get(server.Url("/ok")));
    EXPECT_EQ(request->GetResponseHeader("x-answer"), "yes");
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "5");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), "");
}

TEST_F(WebRequestTest, HeadersThatWouldSplitTheRequestAreLeftOut) {
    auto request = WebRequest::Get(server.Url("/echo"));
    request->SetRequestHeader("X-Token", std::string("a\r\nX-Evil: ") + kSecret);
    request->SetRequestHeader("X-Token:", "b");
    request->SetRequestHeader("", "c");
    Send(request);
    EXPECT_EQ(request->downloadHandler().text(), "GET|||");
    EXPECT_EQ(logs->CountContaining("request header"), 3);
    EXPECT_FALSE(LogsMention(kSecret));
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWithinHttpAndAFewSteps) {
    struct Case {
        const char* name;
        std::string url;
        Result result;
        const char* error;
    };
    const Case cases[] = {
        {"to a page", server.Url("/redirect"), Result::Success, ""},
        {"in a circle", server.Url("/loop"), Result::ConnectionError, "Redirect limit"},
        {"to ftp", server.Url("/to-ftp"), Result::ConnectionError, "only http and https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Send(WebRequest::Get(c.url));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
    }
    auto followed = Send(WebRequest::Get(server.Url("/redirect")));
    EXPECT_EQ(followed->downloadHandler().text(), "hello");
    EXPECT_EQ(followed->GetResponseHeader("X-Answer"), "yes") << "the headers are the last answer's";
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAddressesAreFetchedAndARefusalEndsOnTheNextFrame) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "not an address"}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        auto operation = request->SendWebRequest();
        EXPECT_FALSE(request->isDone()) << "never done inside SendWebRequest";
        Step();
        EXPECT_TRUE(operation->isDone());
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_NE(request->error().find("only http and https"), std::string::npos);
    }
}

TEST_F(WebRequestTest, ABodyOverTheCapStopsTheTransfer) {
    struct Case {
        const char* path;
        size_t cap;
        Result result;
    };
    const Case cases[] = {
        {"/big", 1999, Result::DataProcessingError},          // its length is announced
        {"/big-chunked", 1999, Result::DataProcessingError},  // its length is found out as it comes
        {"/big", 2000, Result::Success},
        {"/big-chunked", 2000, Result::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " cap " + std::to_string(c.cap));
        auto request = WebRequest::Get(server.Url(c.path));
        request->maxBodyBytes = c.cap;
        Send(request);
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_LE(request->downloadHandler().data().size(), c.cap);
        if (c.result != Result::Success) {
            EXPECT_NE(request->error().find("larger than"), std::string::npos);
        }
    }
}

TEST_F(WebRequestTest, ARoutineAwaitingARequestGoesOnInTheFrameItsAnswerCame) {
    auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->request = WebRequest::Get(server.Url("/ok"));
    int doneAt = -1;
    fetcher->StartCoroutine(fetcher->Fetch());
    fetcher->request->SendWebRequest()->AddCompleted([&](AsyncOperation&) { doneAt = Time::frameCount; });
    RunUntilDone(*fetcher->request);
    Step();
    EXPECT_EQ(fetcher->request->result(), Result::Success);
    EXPECT_GT(doneAt, 0);
    EXPECT_EQ(fetcher->resumedAt, doneAt);
}

TEST_F(WebRequestTest, AnAbortedRequestEndsOnTheNextFrame) {
    auto request = WebRequest::Get(server.Url("/hang"));
    request->SendWebRequest();
    Step(3);
    request->Abort();
    Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error().find("aborted"), std::string::npos);
    EXPECT_EQ(detail::WebTransfers::ActiveCount(), 0);
}

TEST_F(WebRequestTest, ShuttingTheEngineDownEndsRequestsWithoutTheirCallbacks) {
    auto request = WebRequest::Get(server.Url("/hang"));
    bool called = false;
    request->SendWebRequest()->AddCompleted([&](AsyncOperation&) { called = true; });
    Step();
    Restart();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_FALSE(called);
    EXPECT_EQ(detail::WebTransfers::ActiveCount(), 0);
}

TEST_F(WebRequestTest, QueriesHeadersAndBodiesNeverReachTheLog) {
    const std::string query = std::string("?token=") + kSecret;
    for (const std::string& url : {server.Url("/ok") + query, server.Url("/missing") + query,
                                   refusing.Url("/ok") + query, "ftp://127.0.0.1/" + query}) {
        auto request = WebRequest::Post(url, std::string("{\"password\":\"") + kSecret + "\"}");
        request->SetRequestHeader("Authorization", std::string("Bearer ") + kSecret);
        Send(request);
    }
    auto big = WebRequest::Get(server.Url("/big") + query);
    big->maxBodyBytes = 10;
    Send(big);
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, refusing.Url("/ok"))) << "the address shows, without its query";
    EXPECT_FALSE(LogsMention(kSecret));
}

// An https server on 127.0.0.1 with a certificate it signed itself, as an impostor would have.
class SelfSignedServer {
public:
    SelfSignedServer() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")), cert_(X509_new()) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert_, name);
        X509_sign(cert_, key_, EVP_sha256());
        server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
        server_->Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SelfSignedServer() {
        server_->stop();
        thread_.join();
        server_.reset();
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    int port() const { return port_; }

private:
    EVP_PKEY* key_;
    X509* cert_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(WebRequestTest, AnHttpsServerWhoseCertificateNobodyVouchesForIsRefused) {
    SelfSignedServer tls;
    httplib::SSLClient trusting("127.0.0.1", tls.port());
    trusting.enable_server_certificate_verification(false);
    auto answer = trusting.Get("/ok");
    ASSERT_TRUE(answer) << "the server answers a client that does not check";
    EXPECT_EQ(answer->body, "hello");

    auto request = Send(WebRequest::Get("https://127.0.0.1:" + std::to_string(tls.port()) + "/ok"));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error().find("SSL"), std::string::npos) << request->error();
    EXPECT_EQ(request->downloadHandler().text(), "");
}

TEST(WebRequestUrl, LoggableAddressesKeepOnlySchemeHostAndPath) {
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"https://api.example.com/v1/scores?user=7&token=x", "https://api.example.com/v1/scores"},
        {"http://127.0.0.1:8080/ok#part", "http://127.0.0.1:8080/ok"},
        {"https://name:pass@example.com/path", "https://example.com/path"},
        {"https://name:pass@example.com?x=@", "https://example.com"},
        {"http://example.com/a@b", "http://example.com/a@b"},
        {"http://example.com", "http://example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebRequest::LoggableUrl(c.url), c.expected);
    }
}

// ---------------------------------------------------------------- downloads

class WebDownloadTest : public WebRequestTest {
protected:
    fs::path Target() const { return dataDir / "songs" / "track.bin"; }
    void PutOldFile() {
        ASSERT_TRUE(Files::WriteAtomic(Target(), "old song bytes"));
    }
    // Files beside the target other than the target itself (left-over temporary files).
    int StrayFiles() const {
        int n = 0;
        for (auto& e : fs::directory_iterator(Target().parent_path()))
            if (e.path() != Target()) ++n;
        return n;
    }
};

TEST_F(WebDownloadTest, AFileIsReplacedOnlyByASuccessfulDownload) {
    struct Case {
        const char* name;
        std::string url;
        Result result;
        const char* contents;
    };
    const Case cases[] = {
        {"ok", server.Url("/song.bin"), Result::Success, "new song bytes"},
        {"not found", server.Url("/missing"), Result::ProtocolError, "old song bytes"},
        {"refused", refusing.Url("/song.bin"), Result::ConnectionError, "old song bytes"},
        {"hanging", server.Url("/hang"), Result::ConnectionError, "old song bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutOldFile();
        auto request = WebRequest::GetFile(c.url, "songs/track.bin");
        request->timeout = 0.5f;
        Send(request);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(Files::ReadAll(Target()).value_or(""), c.contents);
        EXPECT_EQ(StrayFiles(), 0) << "no temporary file is left behind";
        auto* handler = dynamic_cast<DownloadHandlerFile*>(&request->downloadHandler());
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->path().empty(), c.result != Result::Success);
    }
}

TEST_F(WebDownloadTest, ATargetOutsideTheDataFolderIsRefused) {
    for (const char* target : {"../escape.bin", "/tmp/escape.bin", "", "songs/../../escape.bin"}) {
        SCOPED_TRACE(target);
        auto request = WebRequest::GetFile(server.Url("/song.bin"), target);
        Send(request);
        EXPECT_EQ(request->result(), Result::DataProcessingError);
        EXPECT_NE(request->error().find("inside the data folder"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dataDir.parent_path() / "escape.bin"));
}

TEST_F(WebDownloadTest, APictureBecomesATextureAndOtherBytesAreAnError) {
    auto picture = Send(WebRequest::GetTexture(server.Url("/picture.png")));
    ASSERT_EQ(picture->result(), Result::Success) << picture->error();
    auto texture = picture->downloadTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32::From(Color::blue()));
    EXPECT_EQ(texture->GetPixel32(2, 1), Color32::From(Color::red()));

    auto text = Send(WebRequest::GetTexture(server.Url("/ok")));
    EXPECT_EQ(text->result(), Result::DataProcessingError);
    EXPECT_EQ(text->downloadTexture(), nullptr);
    auto missing = Send(WebRequest::GetTexture(server.Url("/missing")));
    EXPECT_EQ(missing->result(), Result::ProtocolError);
    EXPECT_EQ(missing->downloadTexture(), nullptr);
}

}  // namespace
