#pragma once
// The legacy backend's cross-promotion banner records: one banner, and the list the banner request
// and the backup file "ads_master.json" answer ({"list": [...]}). Read by member name; a member
// that is missing keeps its default (empty).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonNode;
}

namespace game {

struct BannerData {
    std::string gameId;
    std::string adsId;
    std::string url;
    std::string imageUrl;
    std::string bgUrl;
    std::string text;
    std::string week;

    static BannerData FromJson(const engine::JsonNode& node);
    std::string ToJson() const;
};

struct BannerDataList {
    std::vector<BannerData> list;

    // Nothing unless the text is a JSON object whose "list" is an array: an error page, "{}" or
    // half an answer is no banner list. Members of the array that are not objects are skipped.
    static std::optional<BannerDataList> Parse(std::string_view text);
};

}  // namespace game
