#pragma once
// One cross-promotion banner of the cloud backend: the raw record of its list, and the typed
// banner each widget shows, chosen by the record's adsId.

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace game {

struct RawCloudAdsBanner {
    std::string id;
    std::string adsId;  // which widget shows it
    std::string text;
    std::string url;       // the game's page
    std::string bgUrl;     // background picture
    std::string imageUrl;  // icon
    std::vector<std::string> gamePackageIds;
    std::string gameVersion;

    engine::JsonNode ToJson() const;
    static RawCloudAdsBanner FromJson(const engine::JsonNode& node);
};

class CloudAdsBanner {
public:
    // The typed banner of a raw one: by adsId, an EmptyBanner for a missing or unknown one.
    static std::shared_ptr<CloudAdsBanner> Make(const RawCloudAdsBanner& raw);
    // "\n", "\t", "\uXXXX", "\\" and the other JSON escapes resolved; an unknown escape or a lone
    // trailing backslash is kept as written.
    static std::string Unescape(const std::string& text);

    explicit CloudAdsBanner(const RawCloudAdsBanner& raw) : raw_(raw) {}
    virtual ~CloudAdsBanner() = default;

    const std::string& Id() const { return raw_.id; }
    const std::string& AdsId() const { return raw_.adsId; }
    std::string Content() const { return Unescape(raw_.text); }
    const std::string& GameUrl() const { return raw_.url; }
    const std::string& BackgroundUrl() const { return raw_.bgUrl; }
    const std::string& IconUrl() const { return raw_.imageUrl; }
    const RawCloudAdsBanner& raw() const { return raw_; }

    bool IsNotClicked() const;
    // Marks it clicked and reports the click.
    virtual void OnClick();

protected:
    RawCloudAdsBanner raw_;
};

class HomeCloudBanner final : public CloudAdsBanner {
public:
    static constexpr const char* kAdsId = "home-banner";
    using CloudAdsBanner::CloudAdsBanner;
};

class FullscreenCloudBanner final : public CloudAdsBanner {
public:
    static constexpr const char* kAdsId = "home-fullscreen";
    using CloudAdsBanner::CloudAdsBanner;
};

class SupportCloudBanner final : public CloudAdsBanner {
public:
    static constexpr const char* kAdsId = "support";
    using CloudAdsBanner::CloudAdsBanner;
};

class ForceUpdateCloudBanner final : public CloudAdsBanner {
public:
    static constexpr const char* kAdsId = "force-update";
    using CloudAdsBanner::CloudAdsBanner;

    const std::string& GameVersion() const { return raw_.gameVersion; }
    // The first package id; empty when there is none.
    std::string PackageId() const { return raw_.gamePackageIds.empty() ? "" : raw_.gamePackageIds.front(); }
    // For this application, at a version newer than the running one (dotted numbers compared
    // part by part; versions that are not dotted numbers apply whenever they differ).
    bool AppliesToThisApp() const;
    // -1, 0 or 1 as a is older, the same or newer than b; 2 when they differ and cannot be compared.
    static int CompareVersions(const std::string& a, const std::string& b);
    // Only reports the click: the notice is never marked clicked.
    void OnClick() override;
};

class EmptyBanner final : public CloudAdsBanner {
public:
    EmptyBanner() : CloudAdsBanner(RawCloudAdsBanner{}) {}
};

}  // namespace game
