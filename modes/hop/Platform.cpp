/*
 * Drives one platform's icon, animator triggers and miss flash. Platforms are reused, so SetSprite
 * and ClearSprite both set the note id and the icon's visibility, leaving nothing from the last
 * use.
 */
#include "modes/hop/Platform.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void Platform::SetSprite(int noteId, std::shared_ptr<engine::Sprite> icon) {
    noteID = noteId;
    if (engine::SpriteRenderer* s = sprite.get()) {
        s->sprite = std::move(icon);
        s->gameObject()->SetActive(true);
    }
}

void Platform::ClearSprite() {
    noteID = -1;
    if (engine::SpriteRenderer* s = sprite.get()) s->gameObject()->SetActive(false);
}

void Platform::SetTrigger(const char* name) {
    if (engine::Animator* a = anim.get()) a->SetTrigger(name);
}

// A perfect landing fires both triggers, Hit first.
void Platform::Hit(bool perfect) {
    SetTrigger("Hit");
    if (perfect) SetTrigger("Perfect");
}

void Platform::PlayFailEff() {
    if (!meshRenderer) return;
    // Ends flashes still running from an earlier miss, so two sequences never drive the same
    // alpha.
    engine::tween::Kill(this);
    engine::Ref<engine::QuadRenderer> quad = meshRenderer;
    // The reference is captured by value and tested on each access, so a tween that outlives the
    // quad does nothing.
    auto alphaTo = [quad](float alpha) {
        return engine::tween::To([quad] { return quad ? quad->color.a : 0.0f; },
                                 [quad](float a) {
                                     if (quad) quad->color.a = a;
                                 },
                                 alpha, 0.1f);
    };
    engine::Sequence flashes = engine::tween::NewSequence();
    // Six steps of 0.1 s each: 0.6 s in all, ending clear.
    for (int i = 0; i < 3; ++i) flashes.Append(alphaTo(1.0f)).Append(alphaTo(0.0f));
    flashes.SetTarget(this);
}

void Platform::Reset() {
    if (!meshRenderer) return;
    engine::tween::Kill(this);
    meshRenderer->color.a = 0.0f;
}

}  // namespace game
