// The character-test list as a data asset: read from its JSON text in the built-in resources.

#include "chart/CharacterData.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {

using engine::JsonNode;

// Anything but an array reads as an empty list, with no warning.
std::vector<int> Ints(const JsonNode& list) {
    std::vector<int> out;
    if (list.IsArray())
        for (const JsonNode& n : list.Elements()) out.push_back(n.AsInt());
    return out;
}

// Empty strings are kept, because Voices needs one entry per lane.
std::vector<std::string> Texts(const JsonNode& list) {
    std::vector<std::string> out;
    if (list.IsArray())
        for (const JsonNode& n : list.Elements()) out.push_back(n.AsString());
    return out;
}

// A missing clip stays an empty entry: the piano's default instrument plays that lane.
std::vector<std::shared_ptr<engine::AudioClip>> Voices(const JsonNode& list, const std::string& who) {
    std::vector<std::shared_ptr<engine::AudioClip>> out;
    for (const std::string& path : Texts(list)) {
        std::shared_ptr<engine::AudioClip> clip;
        // An empty path means no clip on purpose and stays quiet; only a path that fails to load
        // is warned about.
        if (!path.empty()) {
            clip = engine::Resources::Load<engine::AudioClip>(path);
            if (!clip)
                engine::Debug::LogWarning("Voice " + path + " of character " + who +
                                          " is missing; the lane plays the default instrument");
        }
        // Pushed even when null, so the index stays the lane: for "a", "", "c" the last clip is
        // still at 2.
        out.push_back(std::move(clip));
    }
    return out;
}

CharacterData ReadCharacter(const JsonNode& c) {
    CharacterData data;
    data.characterID = c["characterID"].AsString();
    // An empty path leaves the icon null without a warning; a failed load also leaves it null, but
    // is logged.
    if (const std::string icon = c["characterIcon"].AsString(); !icon.empty()) {
        data.characterIcon = engine::Resources::Load<engine::Sprite>(icon);
        if (!data.characterIcon)
            engine::Debug::LogWarning("Icon " + icon + " of character " + data.characterID + " is missing");
    }
    data.voices = Voices(c["voices"], data.characterID);
    data.commonInstOffsets = Ints(c["commonInstOffsets"]);
    // Entries that are not objects are passed over silently. Order matters, since GetInstOffsets
    // takes the first entry with a matching id.
    if (c["instOffsets"].IsArray())
        for (const JsonNode& entry : c["instOffsets"].Elements())
            if (entry.IsObject())
                data.instOffsets.push_back({entry["songId"].AsString(), Ints(entry["instOffsets"])});
    data.songIds = Texts(c["songIds"]);
    return data;
}

}  // namespace

std::shared_ptr<CharacterConfig> CharacterConfig::Parse(std::string_view text, const std::string& name) {
    auto config = std::make_shared<CharacterConfig>();
    std::string error;
    auto json = JsonNode::Parse(text, &error);
    // The order of the tests matters: the pointer is checked before it is followed, and the object
    // before its key is read.
    if (!json || !json->IsObject() || !(*json)["characterData"].IsArray()) {
        engine::Debug::LogError("Character list " + name + " is not readable (" +
                                (error.empty() ? "expected an object with a \"characterData\" array" : error) +
                                "); it is read as empty");
        return config;
    }
    int skipped = 0;
    // A skipped entry leaves no gap: with an object, a number and an object, the second object
    // lands at index 1, not 2.
    for (const JsonNode& c : (*json)["characterData"].Elements()) {
        if (c.IsObject())
            config->characterData.push_back(ReadCharacter(c));
        else
            ++skipped;
    }
    if (skipped > 0)
        engine::Debug::LogWarning("Character list " + name + ": " + std::to_string(skipped) +
                                  " entries are not objects and were skipped");
    return config;
}

// A missing resource gives an empty list, as unreadable text does in Parse, so the result is not
// null and callers can loop over it directly.
std::shared_ptr<CharacterConfig> CharacterConfig::LoadResource(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Debug::LogError("Character list " + path + " is missing from the resources; it is read as empty");
        return std::make_shared<CharacterConfig>();
    }
    return Parse(text->text, path);
}

}  // namespace game
