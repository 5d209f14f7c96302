// The cloud banners: the list and its cache rules, the widgets' cycling, and the controller
// against the backend in process (a fresh fetch is cached, a second launch within the cache hours
// asks nothing, the force-update notice only for a newer version of this game).

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/GameConfig.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "progression/CommonUtils.h"
#include "services/RemoteConfig.h"
#include "services/banners/AdsBannerStore.h"
#include "services/banners/CloudAdsBannerCollection.h"
#include "services/banners/CloudAdsBannerController.h"
#include "services/cloud/ApplicationClient.h"
#include "services/cloud/CloudSettings.h"
#include "tests/support/BackendFixture.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/FakeCloudTransport.h"

namespace {

using namespace game;
using std::chrono::hours;

// Tests the banner data on its own, then one widget with a fake transport, then the whole
// controller against a backend in process. The raw records built here become typed banners through
// the collection, and the type decides which widget can show them. In the controller tests a
// launch creates the screen, and stepping frames lets it fetch or read the cache, fill the widgets
// and report the views. The application version, the configuration and the stored banners are
// shared state, so a test sets what it depends on before the step that reads it.
RawCloudAdsBanner Raw(std::string id, std::string adsId) {
    RawCloudAdsBanner b;
    b.id = std::move(id);
    b.adsId = std::move(adsId);
    return b;
}

// Tests set the running version; the next test gets the game's back.
class VersionKept {
public:
    ~VersionKept() { engine::Application::version = version_; }

private:
    // Read when the fixture is built, before the test body can change the version; the destructor
    // puts this value back.
    std::string version_ = engine::Application::version;
};

// Holding the version in a member restores it even when an assertion ends the test early.
class CloudBannersTest : public testing_support::EngineTest {
    VersionKept version_;
};

TEST_F(CloudBannersTest, ACollectionTypesItsBannersAndPutsClickedOnesLast) {
    CloudAdsBannerCollection c;
    c.banners = {Raw("h1", "home-banner"), Raw("x", "mystery"), Raw("h2", "home-banner"), Raw("f1", "home-fullscreen"),
                 Raw("n", "")};
    // Marking h1, the first in the list, is what makes the order visible: without the click h1
    // would come before h2.
    AdsBannerStore::Instance().MarkBannerClicked("h1");
    const auto home = c.GetBanner<HomeCloudBanner>();
    ASSERT_EQ(home.size(), 2u);
    EXPECT_EQ(home[0]->Id(), "h2") << "unclicked first";
    EXPECT_EQ(home[1]->Id(), "h1");
    EXPECT_EQ(c.GetBanner<FullscreenCloudBanner>().size(), 1u);
    EXPECT_TRUE(c.GetBanner<SupportCloudBanner>().empty());
    // The two are x, with an adsId no widget knows, and n, with none. Such banners stay in the
    // collection under a type of their own instead of being dropped.
    EXPECT_EQ(c.GetBanner<EmptyBanner>().size(), 2u) << "an unknown or missing adsId is shown by no widget";
}

TEST_F(CloudBannersTest, ACollectionExpiresByItsSavedDate) {
    // Taken once and used both for the saved dates and for the check, so the ages are exact
    // however slowly the test runs.
    const auto now = std::chrono::system_clock::now();
    // With 24 hours allowed, a list of 23 hours is kept and one of 30 is fetched again. A date
    // five hours ahead counts as expired too, so a clock that was set back cannot keep a list
    // alive, and so does text that is no date.
    GameConfig::cloudBannerCacheHours = 24;
    struct Case {
        const char* what;
        std::string savedDate;
        bool expired;
    } cases[] = {
        {"no date", "", false},
        {"saved 23 hours ago", CommonUtils::FormatDate(now - hours(23)), false},
        {"saved 30 hours ago", CommonUtils::FormatDate(now - hours(30)), true},
        {"saved in the future", CommonUtils::FormatDate(now + hours(5)), true},
        {"not a date", "yesterday", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloudAdsBannerCollection collection;
        collection.savedDate = c.savedDate;
        EXPECT_EQ(collection.ExpiredAt(now), c.expired);
    }
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Invalid parse date"));
    // An empty collection and a default one both hold no banners, yet the first is expired and the
    // second is not: Empty stands for a missing cache, while a list without a saved date counts as
    // new.
    EXPECT_TRUE(CloudAdsBannerCollection::Empty().Expired()) << "nothing cached";
    EXPECT_FALSE(CloudAdsBannerCollection().Expired()) << "a list made now";
}

TEST_F(CloudBannersTest, BannerTextsResolveTheirEscapes) {
    // The raw strings hold a backslash and a letter as two characters, as banner text arrives; the
    // shown strings hold the real newline or tab. Hex digits may be in either case. An unknown
    // escape and a lone backslash at the end are kept as they are, so no text is lost.
    struct Case {
        std::string raw, shown;
    } cases[] = {
        {R"(Line\nNext)", "Line\nNext"}, {R"(a\tb)", "a\tb"}, {R"(\u00e9t\u00E9)", "été"},
        {R"(back\\slash)", "back\\slash"}, {R"(odd\q)", "odd\\q"}, {"end\\", "end\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(CloudAdsBanner::Unescape(c.raw), c.shown);
    }
}

TEST_F(CloudBannersTest, TheForceUpdateNoticeIsForThisGameAtANewerVersion) {
    engine::Application::version = "3.5.0";
    // Versions compare part by part as numbers: 3.10 is newer than 3.5.0 because 10 exceeds 5,
    // though as text it would sort lower. 3.5 is not newer than 3.5.0. A version that is no
    // number, such as beta, still shows the notice, while another game's package rules it out
    // whatever the version.
    struct Case {
        std::string package, version;
        bool applies;
    } cases[] = {
        {"com.tapline.game", "3.6.0", true},  {"com.tapline.game", "3.10", true},  {"com.tapline.game", "3.5.0", false},
        {"com.tapline.game", "3.5", false},   {"com.tapline.game", "3.4.9", false}, {"com.other.game", "9.0", false},
        {"com.tapline.game", "beta", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package + " " + c.version);
        RawCloudAdsBanner raw = Raw("u", "force-update");
        raw.gamePackageIds = {c.package};
        raw.gameVersion = c.version;
        EXPECT_EQ(ForceUpdateCloudBanner(raw).AppliesToThisApp(), c.applies);
    }
}

TEST_F(CloudBannersTest, AWidgetCyclesBothWaysAndItsButtonsWaitForAList) {
    GameConfig::isApiEnabled = 1;
    CloudSettings::Use({"", "", "http://127.0.0.1:9/adsBanners", "", "cloud-token"});
    auto transport = std::make_shared<testing_support::FakeCloudTransport>();
    // The fake transport has to be in place before the widget shows anything, since showing a
    // banner sends a view report; it records requests in place of sending them.
    ApplicationClient::Instance()->AdsBanner().UseTransport(transport);
    auto* widget = engine::GameObject::Create("Home")->AddComponent<HomeAdsBannerItemController>();
    widget->ShowNextBanner();
    widget->ShowPreviousBanner();
    EXPECT_EQ(widget->current(), nullptr) << "nothing to turn to before a list";
    EXPECT_TRUE(transport->sent.empty());

    CloudAdsBannerCollection c;
    c.banners = {Raw("a", "home-banner"), Raw("b", "home-banner"), Raw("c", "home-banner")};
    const auto list = c.GetBanner<HomeCloudBanner>();
    // The list is copied element by element because a vector of home banners does not convert to a
    // vector of the base type.
    widget->Show(CloudAdsBannerItemController::BannerList(list.begin(), list.end()));
    EXPECT_EQ(widget->current()->Id(), "a");
    // Going back from index 0 must not give a negative index: 3 * 1000 - 1 is 2999, and 2999 mod 3
    // is 2, the last banner.
    widget->ShowPreviousBanner();
    EXPECT_EQ(widget->current()->Id(), "c") << "(3 * 1000 - 1) mod 3";
    // From c at index 2 the first step wraps round to a, the second reaches b.
    widget->ShowNextBanner();
    widget->ShowNextBanner();
    EXPECT_EQ(widget->current()->Id(), "b");
    Step(2);
    // Four showings, a, c, a and b, give three reports: the second showing of a is not reported
    // again.
    ASSERT_EQ(transport->Count("POST", "/adsBanners/view"), 3);
    EXPECT_EQ(transport->sent.back().body, R"({"rawBannerIds":"b","gamePackageId":"com.tapline.game","os":"android"})");
}

// The controller on a screen, against the backend.
class CloudBannerRunTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is written before the launch so that the first fetch finds it. It holds two
        // home banners, a fullscreen one, one of an unknown kind and a notice. In the first text
        // the doubled backslash is JSON's own escape, so after parsing a backslash and an n remain
        // for the banner to resolve.
        backend.WriteData("banners.json", R"({"banners":[
            {"id":"h1","adsId":"home-banner","text":"Play\\nRival","url":"https://example.com/h1"},
            {"id":"h2","adsId":"home-banner","text":"Two"},
            {"id":"f1","adsId":"home-fullscreen","text":"Full"},
            {"id":"x1","adsId":"mystery"},
            {"id":"u1","adsId":"force-update","gamePackageIds":["com.tapline.game"],"gameVersion":"99.0.0"}],
            "bannerOrders":["h1"]})");
        Launch();
    }
    // A launch of the game: online on, remote values in, and a screen with the four widgets.
    void Launch() {
        // Called again after a restart, so it sets up everything a new run needs and replaces the
        // controller pointer. It steps no frame itself, which leaves a test room to change the
        // version or stop the backend before the controller acts.
        testing_support::SwitchCloudOn();
        backend.PointGameAtIt();
        auto* remote = engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
        remote->isLoad = true;
        GameConfig::isApiEnabled = 1;
        auto* screen = engine::GameObject::Create("CloudAdsBanners");
        controller = screen->AddComponent<CloudAdsBannerController>();
        controller->homeAdsBanner = engine::GameObject::Create("Home")->AddComponent<HomeAdsBannerItemController>();
        controller->fullScreenAdsBanner =
            engine::GameObject::Create("Full")->AddComponent<FullscreenAdsBannerItemController>();
        controller->supportAdsBanner = engine::GameObject::Create("Support")->AddComponent<SupportAdsBannerItemController>();
        controller->forceUpdateBanner =
            engine::GameObject::Create("Update")->AddComponent<ForceUpdateCloudBannerItemController>();
        // All four start hidden, so a widget found active later was shown by the controller.
        for (engine::GameObject* w : {controller->homeAdsBanner->gameObject(), controller->fullScreenAdsBanner->gameObject(),
                                      controller->supportAdsBanner->gameObject(), controller->forceUpdateBanner->gameObject()})
            w->SetActive(false);
    }
    bool Wait(const std::function<bool()>& done) {
        return testing_support::StepUntilWallClock([this] { Step(); }, done, 5.0);
    }
    // Paths are compared whole, so a query for the list does not count the view or click reports
    // beneath it.
    std::vector<engine::JsonNode> Logged(const std::string& method, const std::string& path) const {
        std::vector<engine::JsonNode> out;
        for (auto& r : backend.Requests())
            if (r["method"].AsString() == method && r["path"].AsString() == path) out.push_back(r);
        return out;
    }

    VersionKept version_;
    testing_support::BackendFixture backend;
    // Not owned, and replaced by each launch; after a restart it must not be used until the next
    // launch has set it.
    CloudAdsBannerController* controller = nullptr;
};

TEST_F(CloudBannerRunTest, AFreshListIsShownCachedAndReportedAndTheNextLaunchTakesItFromTheCache) {
    // The launch in set-up has stepped no frame yet, so the controller still compares the notice
    // with this version.
    engine::Application::version = "3.5.0";
    // The view report comes after fetching and showing, so once it is logged the earlier steps can
    // be checked without more waiting.
    ASSERT_TRUE(Wait([&] { return !Logged("POST", "/adsBanners/view").empty(); }));
    EXPECT_EQ(Logged("GET", "/adsBanners").size(), 1u);
    auto view = engine::JsonNode::Parse(Logged("POST", "/adsBanners/view")[0]["body"].AsString());
    ASSERT_TRUE(view.has_value());
    // h2 is missing because the home widget shows its first banner, and x1 because no widget takes
    // its kind.
    EXPECT_EQ((*view)["rawBannerIds"].AsString(), "f1,h1,u1") << "the first of each kind, the notice last";
    HomeAdsBannerItemController* home = controller->homeAdsBanner.get();
    EXPECT_TRUE(home->gameObject()->activeSelf());
    EXPECT_EQ(home->current()->Content(), "Play\nRival");
    EXPECT_FALSE(controller->supportAdsBanner->gameObject()->activeSelf()) << "no support banner in the list";
    EXPECT_TRUE(controller->forceUpdateBanner->gameObject()->activeSelf()) << "99.0.0 is newer than 3.5.0";
    const CloudAdsBannerCollection cached = AdsBannerStore::Instance().LoadCachedBanners();
    // All five are cached, including those that no widget shows.
    EXPECT_EQ(cached.banners.size(), 5u);
    EXPECT_FALSE(cached.Expired());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);

    Restart();
    // Cleared so that the cache message looked for below can come from the second run alone.
    logs->Clear();
    Launch();
    // The report from the first launch is still in the backend's log and would end such a wait at
    // once, so this one watches the new widget.
    ASSERT_TRUE(Wait([&] { return controller->homeAdsBanner->gameObject()->activeSelf(); }));
    EXPECT_TRUE(logs->Contains("LOAD BANNER FROM CACHE: "));
    // The backend outlives the restart, so one request is the total for both launches.
    EXPECT_EQ(Logged("GET", "/adsBanners").size(), 1u) << "no list request within the cache hours";
}

TEST_F(CloudBannerRunTest, TheNoticeStaysHiddenForTheRunningVersionAndIsNotReported) {
    // Equal to the notice's own version: the notice needs a newer one, and equal is not newer.
    engine::Application::version = "99.0.0";
    ASSERT_TRUE(Wait([&] { return !Logged("POST", "/adsBanners/view").empty(); }));
    auto view = engine::JsonNode::Parse(Logged("POST", "/adsBanners/view")[0]["body"].AsString());
    EXPECT_EQ((*view)["rawBannerIds"].AsString(), "f1,h1");
    EXPECT_FALSE(controller->forceUpdateBanner->gameObject()->activeSelf());
}

TEST_F(CloudBannerRunTest, AFailedFetchShowsNothingAndWarnsOnly) {
    // Stopped before the first frame, so the fetch finds no server. No request can reach the log,
    // so the wait watches for the warning instead.
    backend.Stop();
    ASSERT_TRUE(Wait([&] { return logs->Contains("Could not get banner"); }));
    EXPECT_FALSE(controller->homeAdsBanner->gameObject()->activeSelf());
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
    // This is a flag of the collection that marks a missing cache, not a test of its list's
    // length.
    EXPECT_TRUE(AdsBannerStore::Instance().LoadCachedBanners().empty) << "nothing cached";
}

}  // namespace
