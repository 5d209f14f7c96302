/*
 * Turns banner records into JSON and back, one flat object of seven text members each, with a null
 * check on every member read.
 */
#include "services/BannerData.h"

#include "engine/Json.h"

namespace game {
namespace {

std::string Text(const engine::JsonNode& node, std::string_view key) {
    const engine::JsonNode& v = node[key];
    return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

BannerData BannerData::FromJson(const engine::JsonNode& node) {
    // The values are matched to the struct's fields by position, so this order must stay the order
    // of declaration in BannerData; all are strings, and a swap would still compile.
    return {Text(node, "gameId"), Text(node, "adsId"),   Text(node, "url"), Text(node, "imageUrl"),
            Text(node, "bgUrl"),  Text(node, "text"), Text(node, "week")};
}

std::string BannerData::ToJson() const {
    engine::JsonNode node = engine::JsonNode::MakeObject();
    node.Set("gameId", gameId);
    node.Set("adsId", adsId);
    node.Set("url", url);
    node.Set("imageUrl", imageUrl);
    node.Set("bgUrl", bgUrl);
    node.Set("text", text);
    node.Set("week", week);
    return node.ToString();
}

std::optional<BannerDataList> BannerDataList::Parse(std::string_view text) {
    auto root = engine::JsonNode::Parse(text);
    // The object check comes before the member lookup; an empty array passes and gives an empty
    // list, which differs from nothing.
    if (!root || !root->IsObject() || !(*root)["list"].IsArray()) return std::nullopt;
    BannerDataList out;
    for (const engine::JsonNode& item : (*root)["list"].Elements())
        if (item.IsObject()) out.list.push_back(BannerData::FromJson(item));
    return out;
}

}  // namespace game
