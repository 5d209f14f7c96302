#pragma once
// A row of the simple song menu: the song's name and three stars, lit for the stars won on it.

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/hop/SongPebblon.h"

namespace game {

class SongHolder : public engine::ComponentOf<SongHolder> {
  public:
    std::shared_ptr<SongPebblon> song;
    engine::Ref<engine::Text> songName;
    std::array<engine::Ref<engine::Image>, 3> stars;
    engine::Color activeStars = engine::Color::white();
    engine::Color inactiveStars = engine::Color(1, 1, 1, 0.3f);

    void SetSong(std::shared_ptr<SongPebblon> newSong);
    // Reads the song's stars again and shows them with its name.
    void UpdateInfo();
};

}  // namespace game
