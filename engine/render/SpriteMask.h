#pragma once
// A region (its sprite's rectangle) that sprite renderers with a mask interaction are cut to:
// VisibleInsideMask renderers show only inside the masks (the box around them all).

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask : public ComponentOf<SpriteMask, Renderer> {
public:
    std::shared_ptr<Sprite> sprite;
    Bounds bounds() const override;
};

}  // namespace engine
