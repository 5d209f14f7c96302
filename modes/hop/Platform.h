#pragma once
// One platform (or road strip) of the ball-hop road: the tile it stands for, its lane, the note
// icon it shows, and its hit and fail animations.

#include <memory>

#include "chart/HopLevelData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class MovingLoop;

class Platform : public engine::ComponentOf<Platform> {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sprite;  // the note icon
    // The flash over a road strip, clear until a miss under it flashes it.
    engine::Ref<engine::QuadRenderer> meshRenderer;
    engine::Ref<MovingLoop> sway;  // a moving platform's sideways sway
    float timePlay = 0.0f;
    int currentLane = 0;
    int noteID = 0;  // strips keep this: a miss under one presses lane 0
    HopTile* noteData = nullptr;  // owned by the chart, which outlives the road

    // Shows the icon for the note id.
    void SetSprite(int noteId, std::shared_ptr<engine::Sprite> icon);
    // A platform that stands for no tile shows no icon (not the one of its last use).
    void ClearSprite();
    void Hit(bool perfect);
    // Three quick flashes of the flash's alpha.
    void PlayFailEff();
    // Stops the flashes and makes the flash clear at once.
    void Reset();
    void SetTrigger(const char* name);
};

}  // namespace game
