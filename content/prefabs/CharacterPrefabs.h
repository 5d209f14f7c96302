#pragma once
// The demo characters, built from their sprite sheets: the singers "bf", "Morvask" and "Grelt" and
// the companion "gf". Each is a prefab "chars/<id>"; stages build the same characters in place.

#include <string>

namespace engine {
class GameObject;
}

namespace content {

// Fills `root` with the character `id` (sprite, animator and its states, Character). False, with
// one error line, when its sheet cannot be read; `root` then shows nothing.
bool BuildCharacter(engine::GameObject& root, const std::string& id);
void RegisterCharacterPrefabs();

}  // namespace content
