/*
 * Checks a list of character objects for the parts they need and logs an error for each one
 * missing. The results appear only in the log; nothing is returned or changed.
 */
#include "core/CharacterDataUnitTest.h"

#include "chart/Character.h"
#include "engine/Log.h"

namespace game {

void CharacterDataUnitTest::Check() const {
    for (const auto& ref : listCharacters) {
        const engine::GameObject* object = ref.get();
        // Empty list entries are skipped without an error.
        if (!object) continue;
        const std::string& name = object->name;
        engine::Debug::Log("START Checking character " + name);
        const Character* character = object->GetComponent<Character>();
        if (!character) {
            engine::Debug::LogError(name + " :: thieu class Character");
            // The remaining checks read the component, so they cannot run without it.
            continue;
        }
        if (!character->idleClip) engine::Debug::LogError(name + " :: Character thieu idleClip");
        if (!character->iconDie) engine::Debug::LogError(name + " :: Character thieu iconDie");
        if (!character->icon) engine::Debug::LogError(name + " :: Character thieu icon");
        // An animator without a controller is reported the same way as no animator.
        const engine::Animator* animator = character->animator.get();
        if (!animator || !animator->runtimeAnimatorController())
            engine::Debug::LogError(name + " :: Character thieu animator");
    }
}

}  // namespace game
