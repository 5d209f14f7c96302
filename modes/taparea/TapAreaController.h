#pragma once
// Sits on a tap-area template (the row of four lane targets): two groups of its sprite renderers
// that a match moves to other drawing orders, so the note-up and two-player modes draw their tap
// lines in front of or behind the notes as each needs.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class TapAreaController : public engine::ComponentOf<TapAreaController> {
  public:
    std::vector<engine::Ref<engine::SpriteRenderer>> sNotesLayer1;
    std::vector<engine::Ref<engine::SpriteRenderer>> sNotesLayer2;

    void ChangeLayer1(int order) { Change(sNotesLayer1, order); }
    void ChangeLayer2(int order) { Change(sNotesLayer2, order); }

  private:
    static void Change(const std::vector<engine::Ref<engine::SpriteRenderer>>& group, int order) {
        for (const auto& r : group)
            if (engine::SpriteRenderer* renderer = r.get()) renderer->sortingOrder = order;
    }
};

}  // namespace game
