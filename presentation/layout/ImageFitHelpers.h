#pragma once
// Sizing of interface pictures.

namespace engine {
class Image;
}

namespace game {

class ImageFitHelpers {
public:
    // Keeps the image's width and gives it its sprite's aspect ratio; an image without a sprite, or
    // with a sprite of no width, is left alone.
    static void FitImageToSprite(engine::Image* image);
};

}  // namespace game
