#include "services/banners/CloudAdsBanner.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "services/banners/AdsBannerStore.h"
#include "services/cloud/ApplicationClient.h"

namespace game {

namespace {

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool ReadHex4(const std::string& text, size_t at, unsigned& code) {
    if (at + 4 > text.size()) return false;
    code = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return false;
        code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
}

}  // namespace

engine::JsonNode RawCloudAdsBanner::ToJson() const {
    engine::JsonNode node = engine::JsonNode::MakeObject();
    node.Set("id", id);
    node.Set("adsId", adsId);
    node.Set("text", text);
    node.Set("url", url);
    node.Set("bgUrl", bgUrl);
    node.Set("imageUrl", imageUrl);
    engine::JsonNode ids = engine::JsonNode::MakeArray();
    for (const std::string& p : gamePackageIds) ids.Add(p);
    node.Set("gamePackageIds", std::move(ids));
    node.Set("gameVersion", gameVersion);
    return node;
}

RawCloudAdsBanner RawCloudAdsBanner::FromJson(const engine::JsonNode& node) {
    RawCloudAdsBanner b;
    b.id = node["id"].AsString();
    b.adsId = node["adsId"].AsString();
    b.text = node["text"].AsString();
    b.url = node["url"].AsString();
    b.bgUrl = node["bgUrl"].AsString();
    b.imageUrl = node["imageUrl"].AsString();
    for (const engine::JsonNode& p : node["gamePackageIds"].Elements()) b.gamePackageIds.push_back(p.AsString());
    b.gameVersion = node["gameVersion"].AsString();
    return b;
}

std::shared_ptr<CloudAdsBanner> CloudAdsBanner::Make(const RawCloudAdsBanner& raw) {
    if (raw.adsId == HomeCloudBanner::kAdsId) return std::make_shared<HomeCloudBanner>(raw);
    if (raw.adsId == FullscreenCloudBanner::kAdsId) return std::make_shared<FullscreenCloudBanner>(raw);
    if (raw.adsId == SupportCloudBanner::kAdsId) return std::make_shared<SupportCloudBanner>(raw);
    if (raw.adsId == ForceUpdateCloudBanner::kAdsId) return std::make_shared<ForceUpdateCloudBanner>(raw);
    return std::make_shared<EmptyBanner>();
}

std::string CloudAdsBanner::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char e = text[i + 1];
        unsigned code = 0;
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case '\\': case '"': case '\'': case '/': out += e; break;
            case 'u':
                if (!ReadHex4(text, i + 2, code)) {
                    out += "\\u";
                    break;
                }
                AppendUtf8(out, code);
                i += 4;
                break;
            default: out += '\\'; out += e; break;  // kept as written
        }
        ++i;
    }
    return out;
}

bool CloudAdsBanner::IsNotClicked() const { return !AdsBannerStore::Instance().IsBannerClicked(Id()); }

void CloudAdsBanner::OnClick() {
    AdsBannerStore::Instance().MarkBannerClicked(Id());
    ApplicationClient::Instance()->AdsBanner().ReportClick(OnAdsBannerClickedRequest(Id()));
}

bool ForceUpdateCloudBanner::AppliesToThisApp() const {
    engine::Debug::Log("Force update's package id: " + PackageId());
    engine::Debug::Log("Gameversion: " + engine::Application::version);
    return PackageId() == engine::Application::identifier && GameVersion() != engine::Application::version;
}

void ForceUpdateCloudBanner::OnClick() {
    ApplicationClient::Instance()->AdsBanner().ReportClick(OnAdsBannerClickedRequest(Id()));
}

}  // namespace game
