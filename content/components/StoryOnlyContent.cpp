/*
 * On waking, detaches the screen parts in any mode, then, outside story mode, removes the intro
 * steps and hides the objects.
 */
#include "content/components/StoryOnlyContent.h"

#include <algorithm>

#include "chart/MapData.h"
#include "core/LevelController.h"
#include "engine/Transform.h"

namespace content {

void StoryOnlyContent::Awake() {
    for (const engine::Ref<engine::GameObject>& ref : screenParts)
        if (engine::GameObject* go = ref.get()) go->transform()->SetParent(nullptr, false);
    const game::LevelController* level = game::LevelController::ins.get();
    // Without a level controller the stage is treated as not being in story mode.
    if (level && level->IsStoryMode()) return;
    if (auto* stage = GetComponent<game::MapData>()) {
        // Dropped from the list as well, so the start sequence has no step for them.
        std::erase_if(stage->listStartAnimation, [this](const engine::Ref<engine::GameObject>& step) {
            return std::find(introSteps.begin(), introSteps.end(), step) != introSteps.end();
        });
    }
    for (const engine::Ref<engine::GameObject>& ref : objects)
        if (engine::GameObject* go = ref.get()) go->SetActive(false);
}

}  // namespace content
