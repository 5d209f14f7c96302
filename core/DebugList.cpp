/*
 * Hides the scene's test objects and binds console commands to static functions. Those functions
 * hold no state of their own: they write to the running match, the menu's level controller or the
 * stores. Being static, they need no live list when a command is typed.
 */
#include "core/DebugList.h"

#include "core/LevelController.h"
#include "core/StoreProvider.h"
#include "engine/World.h"
#include "match/GameController.h"
#include "platform/DebugConsole.h"

namespace game {

void DebugList::Awake() {
    Singleton<DebugList>::Awake();
    engine::DontDestroyOnLoad(gameObject());
}

void DebugList::Start() {
    // Empty references in the list are skipped.
    for (const auto& object : listTestGameObject)
        if (object) object->SetActive(false);
    using platform::DebugConsole;
    DebugConsole::Register("kc", "Khong chet", std::function<void(int)>(&DebugList::NotDie));
    // Where unlocks are not allowed, these commands are never registered, rather than refused when
    // typed.
    if (DebugConsole::unlocksAllowed()) {
        DebugConsole::Register("uw", "Unlock Story Mode", std::function<void(int)>(&DebugList::UnlockStoryModeWeek));
        DebugConsole::Register("un", "Unlock Note Up Mode", std::function<void(int)>(&DebugList::UnlockNoteUpModeWeek));
    }
    DebugConsole::Register("sc", "Swap Character", std::function<void()>(&DebugList::SwapCharacter));
    if (DebugConsole::unlocksAllowed())
        DebugConsole::Register("uac", "Unlock all Challenge", std::function<void()>(&DebugList::UnlockAllChallenge));
}

// Zero counts as on: "kc 0" sets the flag and "kc -1" clears it.
void DebugList::NotDie(int value) { GameController::notDie = value >= 0; }

void DebugList::UnlockStoryModeWeek(int week) { StoreProvider::instance.PlayerProfileStore().SetCurrentWeekUnlock(week); }

void DebugList::UnlockNoteUpModeWeek(int week) { StoreProvider::instance.PlayerProfileStore().SetNoteUpWeekUnlock(week); }

void DebugList::SwapCharacter() {
    // A running match handles the swap itself, and the return keeps the menu flag below from being
    // toggled as well.
    if (GameController* match = GameController::THIS.get()) {
        match->DebugSwapCharacter();
        return;
    }
    // In the menus only the flag changes; the next match reads it.
    if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = !level->isSwapCharacter;
}

void DebugList::UnlockAllChallenge() { StoreProvider::instance.ChallengeStore().UnlockAllChallenges(); }

}  // namespace game
