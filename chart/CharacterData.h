#pragma once
// The characters of the character-test mode and their instrument offsets for the piano player.

#include <memory>
#include <string>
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
    std::vector<CharacterData> characterData;
};

}  // namespace game
