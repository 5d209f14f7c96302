/*
 * Keeps the banner list together with the time it was made, and decides from that time whether the
 * list may still be used. A new collection is stamped with the current time; FromJson replaces the
 * stamp when the JSON carries one, so a list written by ToJson and read back keeps its age. All
 * turns the raw records into typed banners, from which GetBanner picks a kind.
 */
#include "services/banners/CloudAdsBannerCollection.h"

#include <ctime>

#include "core/GameConfig.h"
#include "engine/Log.h"
#include "progression/CommonUtils.h"

namespace game {

namespace {

// The local date and time FormatDate writes; nothing when the text is not one.
std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text) {
    std::tm local{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    // Text left over after the seconds makes the date invalid too.
    if (!end || *end != '\0') return std::nullopt;
    // Lets mktime work out whether summer time applies; the zero from the initialiser would mean
    // standard time and shift summer dates.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace

CloudAdsBannerCollection::CloudAdsBannerCollection()
    : savedDate(CommonUtils::FormatDate(std::chrono::system_clock::now())) {}

CloudAdsBannerCollection CloudAdsBannerCollection::Empty() {
    // The constructor's stamp stays in place, but ExpiredAt tests `empty` first, so the stamp
    // never makes this list look fresh.
    CloudAdsBannerCollection c;
    c.empty = true;
    return c;
}

std::vector<std::shared_ptr<CloudAdsBanner>> CloudAdsBannerCollection::All() const {
    std::vector<std::shared_ptr<CloudAdsBanner>> out;
    out.reserve(banners.size());
    // Gives one new object per record in list order, with an EmptyBanner where adsId is unknown.
    for (const RawCloudAdsBanner& raw : banners) out.push_back(CloudAdsBanner::Make(raw));
    return out;
}

bool CloudAdsBannerCollection::ExpiredAt(std::chrono::system_clock::time_point now) const {
    if (empty) return true;
    if (savedDate.empty()) return false;
    const auto saved = ParseDate(savedDate);
    if (!saved) {
        engine::Debug::LogWarning("Invalid parse date");
        return true;
    }
    if (*saved > now) return true;
    // Fractions count: after 5 h 30 min this is 5.5, still fresh under a limit of 6, while exactly
    // 6.0 is expired.
    const double hours = std::chrono::duration<double, std::ratio<3600>>(now - *saved).count();
    return hours >= GameConfig::cloudBannerCacheHours;
}

engine::JsonNode CloudAdsBannerCollection::ToJson() const {
    engine::JsonNode node = engine::JsonNode::MakeObject();
    engine::JsonNode list = engine::JsonNode::MakeArray();
    for (const RawCloudAdsBanner& b : banners) list.Add(b.ToJson());
    node.Set("banners", std::move(list));
    engine::JsonNode orders = engine::JsonNode::MakeArray();
    for (const std::string& o : bannerOrders) orders.Add(o);
    node.Set("bannerOrders", std::move(orders));
    node.Set("savedDate", savedDate);
    return node;
}

CloudAdsBannerCollection CloudAdsBannerCollection::FromJson(const engine::JsonNode& node) {
    CloudAdsBannerCollection c;
    // Entries that are not objects are dropped, while the rest of the list is kept.
    for (const engine::JsonNode& b : node["banners"].Elements())
        if (b.IsObject()) c.banners.push_back(RawCloudAdsBanner::FromJson(b));
    for (const engine::JsonNode& o : node["bannerOrders"].Elements()) c.bannerOrders.push_back(o.AsString());
    // A key holding an empty text still replaces the stamp, and such a list never expires.
    if (node.HasKey("savedDate")) c.savedDate = node["savedDate"].AsString();
    return c;
}

}  // namespace game
