#pragma once
// The character-swap picker of the song start. So far only its list of free second characters,
// which the song record reads.

#include <string>
#include <vector>

namespace game {

class SwapCharacterSelect {
public:
    // Songs whose second character needs no advert.
    static inline const std::vector<std::string> defaultUnlockSongIds{"tutorial", "Plindo"};
};

}  // namespace game
