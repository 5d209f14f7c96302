#pragma once
// The parent of every toast of a scene; each scene that shows toasts places one on its top canvas.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class ToastHolder : public engine::ComponentOf<ToastHolder> {
public:
    static inline engine::Ref<ToastHolder> Instance;
    void Awake() override { Instance = this; }
};

}  // namespace game
