#pragma once
// The characters of the character-test mode and their instrument offsets for the piano player.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace game {

struct CharacterSongData {
    std::string songId;
    std::vector<int> instOffsets;
};

struct CharacterData {
    std::string characterID;
    std::shared_ptr<engine::Sprite> characterIcon;
    std::vector<std::shared_ptr<engine::AudioClip>> voices;
    std::vector<int> commonInstOffsets;
    std::vector<CharacterSongData> instOffsets;
    std::vector<std::string> songIds;

    // The offsets of the song's own entry (the first one with that id), else the common ones.
    const std::vector<int>& GetInstOffsets(const std::string& songId) const;
};

// Built-in resource "CharacterConfig".
struct CharacterConfig {
    static constexpr const char* kResource = "CharacterConfig";
    std::vector<CharacterData> characterData;

    // Reads the JSON form ({"characterData": [{"characterID", "characterIcon", "voices",
    // "commonInstOffsets", "instOffsets": [{"songId", "instOffsets"}], "songIds"}]}; pictures and
    // clips by resource path, "" for none). A text that is not such an object is an error line and
    // an empty list; an entry that is not an object is skipped with one warning for all of them.
    static std::shared_ptr<CharacterConfig> Parse(std::string_view text, const std::string& name);
    static std::shared_ptr<CharacterConfig> LoadResource(const std::string& path);
};

}  // namespace game
