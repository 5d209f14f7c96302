#pragma once
// The debug console's game commands, registered when the list starts, and the test objects the
// scene hides. Nothing changes unless a command is typed:
//   kc <n>   the player's health never drops while n >= 0 (n < 0 turns it off)
//   sc       swaps the player and opponent sides; a loaded match swaps its stage at once
//   uw <n>   story weeks up to n unlocked        } only where the console allows unlock commands
//   un <n>   note-up story weeks up to n unlocked } (development builds, or --debug-unlocks)
//   uac      every challenge unlocked            }

#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

class DebugList : public Singleton<DebugList> {
public:
    std::vector<engine::Ref<engine::GameObject>> listTestGameObject;

    // Game-wide: the console's commands outlive the scene that placed the list.
    void Awake() override;
    void Start() override;

    static void NotDie(int value);
    static void UnlockStoryModeWeek(int week);
    static void UnlockNoteUpModeWeek(int week);
    static void SwapCharacter();
    static void UnlockAllChallenge();
};

}  // namespace game
