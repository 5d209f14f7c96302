#pragma once
// A stage's story parts stay out of other modes: outside story mode the listed intro steps leave
// the stage's start sequence and the listed objects are switched off before the match reads them.
// Screen parts (the dialogue box) leave the stage as it is placed, so the camera's moves and the
// stage's zooms never reach them.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace content {

class StoryOnlyContent : public engine::ComponentOf<StoryOnlyContent> {
public:
    std::vector<engine::Ref<engine::GameObject>> introSteps;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<engine::Ref<engine::GameObject>> screenParts;

    void Awake() override;
};

}  // namespace content
