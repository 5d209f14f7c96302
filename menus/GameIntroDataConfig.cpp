/*
 * Turns the intro list's JSON text into clip records. LoadResource fetches the text asset and
 * hands its text to Parse, which checks the outer shape first and then each entry. A missing asset
 * gives null, while a text that was found gives a config object even when it holds no usable clip,
 * so callers of LoadResource have both cases to handle.
 */
#include "menus/GameIntroDataConfig.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

std::shared_ptr<GameIntroDataConfig> GameIntroDataConfig::LoadResource(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return nullptr;
    return Parse(text->text, path);
}

std::shared_ptr<GameIntroDataConfig> GameIntroDataConfig::Parse(std::string_view text, const std::string& origin) {
    auto config = std::make_shared<GameIntroDataConfig>();
    std::string error;
    auto json = engine::JsonNode::Parse(text, &error);
    // The pointer refers into the tree owned by json, so json has to stay alive until the loop
    // below is done.
    const engine::JsonNode* list = json && json->IsObject() ? &(*json)["listGameIntroData"] : nullptr;
    if (!list || !list->IsArray()) {
        // The parser's message is empty when the text is valid JSON of the wrong shape, such as a
        // bare array; the fixed wording covers that case.
        engine::Debug::LogError("Home intro list " + origin + " could not be read (" +
                                (error.empty() ? std::string("no listGameIntroData list") : error) +
                                "); no intro is shown");
        return config;
    }
    for (size_t i = 0; i < list->Count(); ++i) {
        const engine::JsonNode& entry = (*list)[i];
        if (!entry.IsObject() || !entry["url"].IsString() || entry["url"].AsString().empty()) {
            // The number logged is the position in the JSON, counted from 0. With three entries
            // and the second lacking an address, the warning says entry 1 and the config holds two
            // clips.
            engine::Debug::LogWarning("Home intro list " + origin + ": entry " + std::to_string(i) +
                                      " has no clip address and is left out");
            continue;
        }
        GameIntroData data;
        data.url = entry["url"].AsString();
        data.startTime = entry["startTime"].AsInt();
        data.endTime = entry["endTime"].AsInt();
        config->listGameIntroData.push_back(std::move(data));
    }
    return config;
}

}  // namespace game
