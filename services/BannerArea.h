#pragma once
// The share of the screen the bottom banner takes, as height / width of the banner in pixels (0
// while no banner shows). The advert manager publishes it; screen layouts keep their bottom
// clear of it.

namespace game {

class BannerArea {
public:
    static inline float heightDevideWidth = 0.0f;
};

}  // namespace game
