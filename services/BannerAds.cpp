/*
 * Fetches one shared banner list per launch and lets each widget pick its own entry from it.
 * Update drives this every frame: LoadBanner asks for the list once, and when listBanner is filled
 * the widget works out the extra weeks, picks a banner and hands it to SetData. The list and the
 * request flags are static, shared by all widgets, while dataSet_ belongs to one widget and ends
 * its polling. OnClick and Close act on the result.
 */
#include "services/BannerAds.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/AnalyticsEventLoggers.h"
#include "core/GameConfig.h"
#include "core/GameStatics.h"
#include "core/LevelController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/WebRequest.h"
#include "platform/Analytics.h"
#include "services/AdsManager.h"
#include "services/GSHelper.h"
#include "services/ImageDownloader.h"
#include "services/OnlineConfig.h"
#include "services/RemoteConfig.h"
#include "services/RoutineRunner.h"
#include "services/TimeData.h"

namespace game {
namespace {

// The sizes are compared first because this form of std::equal reads as many characters of b as a
// has. The casts matter as well: std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool ContainsAndroid(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("android") != std::string::npos;
}

// A path segment with every byte but the unreserved ones percent-encoded.
std::string EscapeSegment(const std::string& text) {
    // The high four bits give the first digit and the low four the second: a space (0x20) becomes
    // %20 and a slash %2F. Text in UTF-8 is encoded byte by byte.
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

// The comma expression registers the reset during static initialisation; the stored true has no
// other use.
const bool BannerAds::kResetRegistered = (RegisterStaticReset(&BannerAds::ResetStatics), true);

void BannerAds::ResetStatics() {
    // Back to no list at all rather than an empty one: Update waits on the first but treats the
    // second as an answer.
    listBanner.reset();
    listWeekBanner.clear();
    requested_ = false;
    fullScreenShown_ = false;
}

const engine::OperationTable* BannerAds::Operations() const {
    // Built on the first call and shared by all widgets, on top of the base class's table.
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("OnClick", &BannerAds::OnClick), engine::Op("Close", &BannerAds::Close)});
    return &table;
}

std::string BannerAds::GameKey() { return engine::Application::identifier + ".Android"; }

void BannerAds::LoadBanner() {
    const RemoteConfig* remote = RemoteConfig::ins.get();
    if (GameConfig::bannerSystem == 0 || !remote || !remote->isLoad || requested_ || !isLoadFromServer ||
        GameConfig::showCrossPromoBanners <= 0)
        return;
    // Set before the outcome is known, so a failed or unreadable answer is not asked for again in
    // this launch. As the flag is static, it also stops the other widgets.
    requested_ = true;
    if (GameConfig::bannerListFromRemoteConfig > 0 && GameConfig::isApiEnabled > 0) {
        // The remote values stand in for a remote-configuration service of their own.
        if (!platform::Analytics::IsRemoteConfigsReady()) {
            engine::Debug::Log("No settings loaded this session; using default values.");
            return;
        }
        const std::string json = platform::Analytics::GetRemoteConfigsValueAsString("banner", "{}");
        engine::Debug::Log("Banner list from the remote values: " + json);
        // An answer that does not parse leaves listBanner unset, and the widgets go on waiting
        // without showing anything.
        if (auto list = BannerDataList::Parse(json)) listBanner = std::move(list->list);
        return;
    }
    // The callback writes to the static list and captures no widget, so the answer may arrive
    // after the asking widget is gone.
    GSHelper::Instance()->RQGetAdsData(GameKey(), id, [](std::optional<BannerDataList> list) {
        if (list) listBanner = std::move(list->list);
    });
}

void BannerAds::Update() {
    LoadBanner();
    if (dataSet_ || !listBanner) return;
    // Set before the choice is made, so a widget looks through the list once, even when nothing
    // matches its placement.
    dataSet_ = true;
    const LevelController* level = LevelController::ins.get();
    // Without a LevelController the list of known weeks is empty, so no banner is left out as
    // already present.
    listWeekBanner = WeekBanners(*listBanner, level ? level->GetListWeekName() : std::vector<std::string>{});
    if (listBanner->empty()) return;
    const BannerData* banner = Pick(*listBanner, GameKey(), id);
    if (!banner) {
        if (gShow) gShow->SetActive(false);
        return;
    }
    if (id == kFullScreenId) {
        if (fullScreenShown_) return;
        // The bottom advert banner makes room for the full-screen placement; Close asks for it
        // back.
        if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
        fullScreenShown_ = true;
    }
    if (gShow) gShow->SetActive(true);
    SetData(*banner);
}

// Three passes in order of preference: this game's own entry, then a result banner by week, then
// one meant for Android games in general. A later entry of a better kind thus beats an earlier one
// of a lesser kind. The returned pointer points into the list and lasts only as long as its
// elements stay put.
const BannerData* BannerAds::Pick(const std::vector<BannerData>& list, const std::string& gameKey,
                                  const std::string& placement) {
    for (const BannerData& b : list)
        if (b.gameId == gameKey && b.adsId == placement) return &b;
    // The week matches in any letter case: an entry with week "Week7" serves the placement
    // "result-week7".
    for (const BannerData& b : list)
        if (EqualsIgnoringCase("result-" + b.week, placement)) return &b;
    for (const BannerData& b : list)
        if (b.gameId == "Android" && b.adsId == placement) return &b;
    return nullptr;
}

// Week names are compared exactly here, letter case included. If the game has A and the Android
// entries name A, B, B and C, the result is the first B and then C.
std::vector<BannerData> BannerAds::WeekBanners(const std::vector<BannerData>& list,
                                               const std::vector<std::string>& weekNames) {
    std::vector<BannerData> out;
    std::set<std::string> seen;
    for (const BannerData& b : list) {
        if (b.week.empty() || !ContainsAndroid(b.gameId)) continue;
        if (std::find(weekNames.begin(), weekNames.end(), b.week) != weekNames.end()) continue;
        // insert reports true only for a week not seen before, which drops the later duplicates.
        if (seen.insert(b.week).second) out.push_back(b);
    }
    return out;
}

// An empty picture address leaves the current picture alone. The "bg" suffix keeps the two
// pictures apart in the cache. Setting dataSet_ here means that a direct call also stops Update
// from replacing the data.
void BannerAds::SetData(const BannerData& data) {
    url = data.url;
    if (!data.imageUrl.empty()) ShowPicture(data.imageUrl, id, false);
    if (!data.bgUrl.empty()) ShowPicture(data.bgUrl, id + "bg", true);
    if (engine::Text* label = text.get()) label->text = data.text;
    dataSet_ = true;
}

void BannerAds::ShowPicture(const std::string& pictureUrl, const std::string& name, bool background) {
    ImageDownloader::download(
        pictureUrl, name, "image",
        [self = engine::Ref<BannerAds>(this), name, background](bool ok) {
            BannerAds* widget = self.get();
            if (!ok || !widget) return;
            engine::Image* target = background ? widget->imageBg.get() : widget->image.get();
            if (!target) return;
            target->sprite = ImageDownloader::loadSprite(name);
            // The background object is switched on only once its picture is in place.
            if (background) target->gameObject()->SetActive(true);
        },
        false);
}

void BannerAds::Close() {
    if (gShow) gShow->SetActive(false);
    // Update hides the bottom advert banner for the full-screen placement alone, so closing any
    // other placement must not bring it up.
    if (!dataSet_ || id != kFullScreenId) return;
    if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
}

void BannerAds::OnClick() {
    engine::Application::OpenURL(url);
    AnalyticsEventLoggers::instance.BannerAdsEventLogger().MarkBannerClicked(id);
    RoutineRunner::Run(CountBannerClick(id));
}

engine::Routine BannerAds::CountBannerClick(std::string name) {
    if (GameConfig::isApiEnabled <= 0) co_return;
    // Today's date is the starting value and is replaced only by an answer that parses, so a
    // failing date service delays the count but does not lose it.
    TimeData date = TimeData::Today();
    if (auto host = OnlineConfig::Get(OnlineConfig::kTime)) {
        auto ask = engine::WebRequest::Get(*host + "/api/Time/current/zone?timeZone=" + std::string(kTimeZone));
        co_await ask->SendWebRequest();
        if (ask->result() != engine::WebRequest::Result::Success) {
            engine::Debug::LogWarning("The date service did not answer (" + ask->error() + "); today's date counts");
        } else if (auto answered = TimeData::Parse(ask->downloadHandler().text())) {
            date = *answered;
        } else {
            engine::Debug::LogWarning("The date service's answer is not a date; today's date counts");
        }
    }
    const auto counter = OnlineConfig::Get(OnlineConfig::kHitCounter);
    if (!counter) co_return;
    // The key contains the placement id, which may hold characters that would break the path:
    // "result-week 1" is sent as "result-week%201".
    auto hit = engine::WebRequest::Get(*counter + "/hit/varsk/" + EscapeSegment(date.Key(name)));
    co_await hit->SendWebRequest();
    if (hit->result() == engine::WebRequest::Result::ConnectionError)
        engine::Debug::LogWarning("The banner click was not counted: " + hit->error());
}

}  // namespace game
