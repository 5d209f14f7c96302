// The game's web layer against the backend's fault switches: a request the backend never answers
// ends within its timeout plus a second, and neither a file address nor a redirect to one is
// fetched.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/web/WebRequest.h"
#include "tests/support/BackendFixture.h"
#include "tests/support/EngineTest.h"

using engine::WebRequest;

namespace {

class WebLayerAgainstBackendTest : public testing_support::EngineTest {
protected:
    // Wall seconds until the request ended (frames stepped meanwhile), at most `limit`.
    double RunUntilDone(const WebRequest& request, double limit = 10.0) {
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        while (!request.isDone() && elapsed() < limit) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return elapsed();
    }
    testing_support::BackendFixture backend;
};

TEST_F(WebLayerAgainstBackendTest, AHangingRouteEndsTheRequestWithinItsTimeoutPlusASecond) {
    backend::Faults hang;
    hang.pathPrefix = "/leaderboard";
    hang.hang = true;
    backend.SetFaults(hang);
    for (float timeout : {0.5f, 1.5f}) {
        SCOPED_TRACE(timeout);
        auto request = WebRequest::Get(backend.Url("/leaderboard/?gameModeName=StoryMode"));
        request->timeout = timeout;
        request->SendWebRequest();
        double took = RunUntilDone(*request);
        ASSERT_TRUE(request->isDone());
        EXPECT_LT(took, timeout + 1.0);
        EXPECT_GE(took, timeout * 0.9);
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    }
    EXPECT_EQ(backend.RequestsTo("/leaderboard").size(), 2u) << "the backend did get them";
}

TEST_F(WebLayerAgainstBackendTest, AFileAddressAndARedirectToOneAreRefused) {
    backend::Faults redirect;
    redirect.pathPrefix = "/static/";
    redirect.redirect = "file:///etc/passwd";
    backend.SetFaults(redirect);
    for (const std::string& url : {std::string("file:///etc/passwd"), backend.Url("/static/banner.png")}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::GetTexture(url);
        request->SendWebRequest();
        RunUntilDone(*request);
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_NE(request->error().find("only http and https"), std::string::npos) << request->error();
        EXPECT_EQ(request->downloadHandler().data().find("root:"), std::string::npos);
    }
}

}  // namespace
