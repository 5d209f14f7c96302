/*
 * Turns raw banner records into typed banners and carries out their clicks and version checks.
 * Records come and go through FromJson and ToJson; Make then picks the subclass by adsId, and
 * Content runs Unescape on the text at each call. The clicked state is not held in the banner but
 * kept by id in AdsBannerStore, so banners made anew from one record agree on it.
 */
#include "services/banners/CloudAdsBanner.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "services/banners/AdsBannerStore.h"
#include "services/cloud/ApplicationClient.h"

namespace game {

namespace {

// Picks one, two or three bytes by the size of the code. For 0xE9 the bits above the low six give
// 0xC0 | 3 = 0xC3, and the low six give 0x80 | 0x29 = 0xA9.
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

// Needs four hex digits from `at` on, in either case: "00e9" builds 0, 0, 14, 233. On failure
// `code` may hold a partial value, so use it only when the result is true.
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

// The keys must match those of FromJson, or a field written here is lost when the record is read
// back.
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

// A new kind needs a branch here, otherwise its records turn into EmptyBanner and no widget's
// GetBanner picks them up. The result is never null.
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
                // On bad or missing digits only the backslash and the u are consumed; whatever
                // follows is copied as ordinary text.
                if (!ReadHex4(text, i + 2, code)) {
                    out += "\\u";
                    break;
                }
                AppendUtf8(out, code);
                // Six characters are consumed in all: four digits here, the u by the increment
                // below and the backslash by the loop.
                i += 4;
                break;
            default: out += '\\'; out += e; break;  // kept as written
        }
        // Stepping over the escaped character keeps it from starting an escape itself: two
        // backslashes and an n give one backslash and an n, not a line break.
        ++i;
    }
    return out;
}

bool CloudAdsBanner::IsNotClicked() const { return !AdsBannerStore::Instance().IsBannerClicked(Id()); }

// The local mark does not depend on the report getting through, so the banner moves behind the
// unclicked ones even while offline.
void CloudAdsBanner::OnClick() {
    AdsBannerStore::Instance().MarkBannerClicked(Id());
    ApplicationClient::Instance()->AdsBanner().ReportClick(OnAdsBannerClickedRequest(Id()));
}

int ForceUpdateCloudBanner::CompareVersions(const std::string& a, const std::string& b) {
    auto parts = [](const std::string& text, std::vector<long>& out) {
        size_t at = 0;
        // The bound is inclusive so that an empty text or a trailing dot yields one empty piece
        // and is refused: "1." gives "1" and then "".
        while (at <= text.size()) {
            const size_t dot = std::min(text.find('.', at), text.size());
            const std::string piece = text.substr(at, dot - at);
            // The limit of nine digits keeps std::stol in range even where long has 32 bits.
            if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos || piece.size() > 9)
                return false;
            out.push_back(std::stol(piece));
            at = dot + 1;
        }
        return true;
    };
    std::vector<long> x, y;
    // An empty version is not a dotted number either, so it ends here: 0 against another empty
    // one, 2 against "1.2".
    if (!parts(a, x) || !parts(b, y)) return a == b ? 0 : 2;
    const size_t n = std::max(x.size(), y.size());
    // Padding with zeros makes "1.2" equal to "1.2.0". Parts compare as numbers, so "1.10" is
    // newer than "1.9".
    x.resize(n, 0);
    y.resize(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    return 0;
}

bool ForceUpdateCloudBanner::AppliesToThisApp() const {
    engine::Debug::Log("Force update's package id: " + PackageId());
    engine::Debug::Log("Gameversion: " + engine::Application::version);
    if (PackageId() != engine::Application::identifier) return false;
    // The banner's version goes first, so 1 means it is newer than the running one. Swapping the
    // arguments would show the notice to newer apps instead.
    const int order = CompareVersions(GameVersion(), engine::Application::version);
    return order == 1 || order == 2;
}

// Leaving out the store's mark keeps a tapped notice among the fresh ones in GetBanner, so a tap
// does not push it back.
void ForceUpdateCloudBanner::OnClick() {
    ApplicationClient::Instance()->AdsBanner().ReportClick(OnAdsBannerClickedRequest(Id()));
}

}  // namespace game
