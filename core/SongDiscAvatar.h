#pragma once
// The disc pictures of the song cells: entry i of listAvatar is the picture of songs whose id
// contains listId[i].

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Sprite;
}

namespace game {

class SongDiscAvatar : public engine::ComponentOf<SongDiscAvatar> {
public:
    // The component created last.
    static inline engine::Ref<SongDiscAvatar> ins;

    std::vector<std::string> listId;
    std::vector<std::shared_ptr<engine::Sprite>> listAvatar;

    void Awake() override;
    // The picture of the first listId entry found inside the song id, else the first picture;
    // none when the lists do not hold that entry.
    std::shared_ptr<engine::Sprite> getAvatar(const std::string& songId) const;
};

}  // namespace game
