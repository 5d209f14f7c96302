#pragma once
// A ball-hop song of the simple song menu: a data asset of the resources folder "Songs"
// ("Songs/<name>.json": {"song": "<audio clip path>", "BPM": 100, "stars": 0}). The stars a player
// has won on it are stored under the asset's name followed by "Stars".

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace game {

class SongPebblon {
  public:
    static constexpr const char* kFolder = "Songs";

    std::string name;      // the asset's name (its file name without extension)
    std::string songPath;  // the audio clip's resource path
    float BPM = 0.0f;
    int stars = 0;

    // The clip, decoded on first use so that listing the songs decodes none.
    std::shared_ptr<engine::AudioClip> song() const;
    // stars = the integer preference name + "Stars" (0 when none is stored).
    void LoadStars();

    static std::shared_ptr<SongPebblon> LoadResource(const std::string& path);
    // None, with an error line naming `origin`, when the text is not a song asset.
    static std::shared_ptr<SongPebblon> Parse(std::string_view text, const std::string& name,
                                              const std::string& origin);
};

}  // namespace game
