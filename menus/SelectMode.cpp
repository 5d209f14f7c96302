/*
 * Steps through three difficulties in a ring and shows the object that belongs to the current one.
 * Arrows and taps both end in Step, which changes the value, redraws and then calls the ads
 * manager. The lock blocks only the tap on HARD: the arrows still move onto it and away from it.
 */
#include "menus/SelectMode.h"

#include "core/LevelController.h"
#include "engine/Operations.h"
#include "services/AdsManager.h"

namespace game {

const engine::OperationTable* SelectMode::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("NextMode", &SelectMode::NextMode),
                                               engine::Op("PreviousMode", &SelectMode::PreviousMode),
                                               engine::Op("OnClickCurrentMode", &SelectMode::OnClickCurrentMode)});
    return &table;
}

void SelectMode::Start() {
    // Taken over once at start; without a level controller the default stays.
    if (LevelController* level = LevelController::ins.get()) currentDifficultMode = level->gameDifficultMode;
    Refresh();
}

void SelectMode::Refresh() {
    const int shown = static_cast<int>(currentDifficultMode);
    // The position in the list must equal the difficulty's numeric value, as the index alone
    // decides which object is shown.
    for (size_t i = 0; i < listDifficultMode.size(); ++i)
        if (engine::GameObject* go = listDifficultMode[i].get()) go->SetActive(static_cast<int>(i) == shown);
    if (iconLock) iconLock->SetActive(currentDifficultMode == Difficulty::hard && !hardModeUnlocked);
}

void SelectMode::Step(int by) {
    constexpr int kCount = 3;
    // The extra + 3 is for stepping back, since % keeps the sign in C++: from 0, -1 % 3 is -1,
    // plus 3 is 2. Stepping on from 2 gives 3 % 3 = 0.
    const int next = ((static_cast<int>(currentDifficultMode) + by) % kCount + kCount) % kCount;
    currentDifficultMode = static_cast<Difficulty>(next);
    Refresh();
    if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
}

void SelectMode::NextMode() { Step(1); }

void SelectMode::PreviousMode() { Step(-1); }

void SelectMode::OnClickCurrentMode() {
    // Any choice but a locked HARD acts like the next arrow. A locked one stays in place and
    // leaves the answer to the owner, or does nothing when no action is set.
    if (currentDifficultMode != Difficulty::hard || hardModeUnlocked) {
        NextMode();
        return;
    }
    if (onClickCurrentMode) onClickCurrentMode();
}

void SelectMode::SetStatus(bool unlocked) {
    hardModeUnlocked = unlocked;
    // Redraws at once, so the lock appears or goes while HARD is on screen.
    Refresh();
}

}  // namespace game
