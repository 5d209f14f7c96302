/*
 * Loads the lucky item records from JSON, trying a file in the data folder before the shipped
 * resource. Load picks the source, Parse checks the outer shape, and ReadRecord fills one record
 * over its defaults. A data file that cannot be read or parsed is logged and the shipped records
 * are used instead. The two sources are not merged: the first that parses supplies the whole list.
 */
#include "progression/lucky/LuckyItemRecords.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {

using engine::JsonNode;

// This helper and the two below tell a missing key from a zero: a key that is present wins even
// when its value is 0 or false.
int Int(const JsonNode& node, std::string_view key, int fallback) {
    return node.HasKey(key) ? node[key].AsInt() : fallback;
}
float Float(const JsonNode& node, std::string_view key, float fallback) {
    return node.HasKey(key) ? node[key].AsFloat() : fallback;
}
bool Bool(const JsonNode& node, std::string_view key, bool fallback) {
    return node.HasKey(key) ? node[key].AsBool() : fallback;
}

LuckyItemRecord ReadRecord(const JsonNode& node) {
    // Starts from the struct defaults, which then serve as fallbacks, so a record need name only
    // what differs. An empty object gives a lucky star without a limit that stays active for 10
    // seconds.
    LuckyItemRecord r;
    LuckyItemInfo& info = r.info;
    // Only 1 means the boost item; any other number becomes a lucky star, so the enum never holds
    // an undefined value.
    info.type = Int(node, "type", 0) == 1 ? LuckyItemType::LuckyStarItemBoost : LuckyItemType::LuckyStar;
    info.numberItemMax = Int(node, "numberItemMax", info.numberItemMax);
    info.probabilityActive = Int(node, "probabilityActive", info.probabilityActive);
    info.timeActivating = Float(node, "timeActivating", info.timeActivating);
    // The prefab path is the one source of the item's object that a record can name; itemTemplate
    // is not read from JSON.
    if (node.HasKey("itemPrefab")) info.itemPrefab = node["itemPrefab"].AsString();
    info.scoreBoostRate = Float(node, "scoreBoostRate", info.scoreBoostRate);
    info.isNotLoseHpWhenTouchWrong = Bool(node, "isNotLoseHpWhenTouchWrong", info.isNotLoseHpWhenTouchWrong);
    info.isNotLoseHPWhenMissNote = Bool(node, "isNotLoseHPWhenMissNote", info.isNotLoseHPWhenMissNote);
    r.percentHp1 = Int(node, "percentHp1", r.percentHp1);
    r.percentHp2 = Int(node, "percentHp2", r.percentHp2);
    r.probability_hp1 = Int(node, "probability_hp1", r.probability_hp1);
    r.probability_hp2 = Int(node, "probability_hp2", r.probability_hp2);
    r.probability_hp3 = Int(node, "probability_hp3", r.probability_hp3);
    return r;
}

}  // namespace

// Gives nullopt for text of the wrong shape but an empty vector for an empty "items" list. Load
// relies on the difference to decide whether to fall back.
std::optional<std::vector<LuckyItemRecord>> LuckyItemRecords::Parse(std::string_view text, const std::string& name) {
    std::string error;
    std::optional<JsonNode> json = JsonNode::Parse(text, &error);
    // The order matters: json may be dereferenced only after the first test has shown that it
    // holds a value.
    if (!json || !json->IsObject() || !(*json)["items"].IsArray()) {
        engine::Debug::LogError("Lucky items " + name + " cannot be read" + (error.empty() ? "" : ": " + error) +
                                "; it needs an \"items\" list");
        return std::nullopt;
    }
    std::vector<LuckyItemRecord> records;
    // Entries that are not objects are passed over without a log line, and the rest keep their
    // order.
    for (const JsonNode& item : (*json)["items"].Elements())
        if (item.IsObject()) records.push_back(ReadRecord(item));
    return records;
}

std::vector<LuckyItemRecord> LuckyItemRecords::Load() {
    const std::string& data = engine::Application::persistentDataPath();
    // An empty path would make the file name relative to the working directory, so the data folder
    // is skipped then.
    if (!data.empty()) {
        const std::filesystem::path file = std::filesystem::path(data) / kDataFile;
        std::error_code ec;
        // The overload with an error code reports a failed lookup as false instead of throwing, so
        // a missing file quietly leads to the shipped records.
        if (std::filesystem::is_regular_file(file, ec)) {
            std::string why;
            if (std::optional<std::string> text = engine::Files::ReadAll(file, &why)) {
                if (auto records = Parse(*text, kDataFile)) {
                    engine::Debug::Log(std::string("Lucky items from the data folder's ") + kDataFile);
                    // A data file with an empty list also ends here, so it switches off the
                    // shipped items altogether.
                    return *records;
                }
            } else {
                engine::Debug::LogError(std::string("Lucky items ") + kDataFile + " cannot be read: " + why);
            }
        }
    }
    std::shared_ptr<engine::TextAsset> shipped = engine::Resources::Load<engine::TextAsset>(kResource);
    if (!shipped) {
        engine::Debug::LogError(std::string("Lucky items: the resource ") + kResource + " is missing");
        return {};
    }
    // Parse has already logged a failure, so the caller just gets an empty list.
    return Parse(shipped->text, kResource).value_or(std::vector<LuckyItemRecord>{});
}

}  // namespace game
