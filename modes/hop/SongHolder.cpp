/*
 * Shows a song asset in one menu row: SetSong stores it, and UpdateInfo rereads its stars before
 * colouring the images.
 */
#include "modes/hop/SongHolder.h"

namespace game {

void SongHolder::SetSong(std::shared_ptr<SongPebblon> newSong) {
    song = std::move(newSong);
    UpdateInfo();
}

void SongHolder::UpdateInfo() {
    if (!song) return;
    song->LoadStars();
    // With 2 stars won, images 0 and 1 get activeStars and image 2 inactiveStars.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].get())
            star->color = static_cast<int>(i) < song->stars ? activeStars : inactiveStars;
    if (engine::Text* text = songName.get()) text->text = song->name;
}

}  // namespace game
