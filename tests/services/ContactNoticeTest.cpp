// The contact notice against tapline's backend's geolocation route: shown for a listed country
// only, hidden on every failure, and no request at all with online calls off.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "services/NoticeContactAdmin.h"
#include "tests/support/OnlineTest.h"

namespace {

using game::GameConfig;

class ContactNoticeTest : public testing_support::OnlineTest {
protected:
    // A notice started in a fresh object; answers whether its panel shows within `wait` seconds
    // (the lookup answers in milliseconds; a notice that should stay hidden is watched briefly).
    bool NoticeShows(double wait = 0.3) {
        engine::GameObject* go = engine::GameObject::Create("Notice");
        engine::GameObject* panel = engine::GameObject::Create("Panel", go->transform());
        panel->SetActive(false);
        go->AddComponent<game::NoticeContactAdmin>()->bg = panel;
        RunUntil([&] { return panel->activeSelf(); }, wait);
        return panel->activeSelf();
    }
};

TEST_F(ContactNoticeTest, TheNoticeShowsOnlyForAListedCountry) {
    struct Case {
        const char* name;
        const char* countries;
        std::string country;  // what the backend answers; "" answers status "fail"
        bool shows;
    };
    const Case cases[] = {
        {"listed", "CN", "CN", true},
        {"not listed", "CN", "VN", false},
        {"second of a comma list", "US,CN", "CN", true},
        {"second after a comma and a space", "US, CN", "CN", false},
        {"status fail", "CN", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::contactNoticeCountries = c.countries;
        backend->SetCountry(c.country);
        EXPECT_EQ(NoticeShows(c.shows ? 5.0 : 0.3), c.shows);
    }
    EXPECT_EQ(backend->RequestsTo("/json").size(), std::size(cases));
}

TEST_F(ContactNoticeTest, TheSwitchOffSendsNothingAndFailuresHideIt) {
    GameConfig::contactNoticeCountries = "CN";
    backend->SetCountry("CN");
    GameConfig::isApiEnabled = 0;
    EXPECT_FALSE(NoticeShows());
    EXPECT_TRUE(backend->Requests().empty()) << "nothing sent with online calls off";

    GameConfig::isApiEnabled = 1;
    backend::Faults page;
    page.status = 502;
    page.body = R"({"status":"success","countryCode":"CN"})";
    backend->SetFaults(page);
    EXPECT_FALSE(NoticeShows()) << "an error status";
    backend->ClearFaults();

    backend->Stop();
    EXPECT_FALSE(NoticeShows()) << "the backend stopped";
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "Country lookup failed"));
}

}  // namespace
