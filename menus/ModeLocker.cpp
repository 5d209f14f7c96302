/*
 * Decides on start whether a mode's entry is locked and, if it is, rewires the entry's button to
 * show a warning. Start asks IsModeLocked, which compares the week named by the subclass with the
 * player's story unlock. The subclasses take that week from GameConfig through Capped, so the lock
 * test and the warning's label use the same number.
 */
#include "menus/ModeLocker.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "core/StoreProvider.h"
#include "engine/Operations.h"
#include "progression/CommonUtils.h"

namespace game {

const engine::OperationTable* ModeLocker::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("ShowLockedWarning", &ModeLocker::ShowLockedWarning)});
    return &table;
}

int ModeLocker::Capped(int configured) {
    const LevelController* level = LevelController::ins.get();
    // A configured 12 with a last week of 8 gives 8, so the lock cannot ask for a week past the
    // last one. Without a level controller the configured week stands uncapped.
    return level ? std::min(configured, level->GetMaxWeek()) : configured;
}

bool ModeLocker::IsModeLocked() const {
    // Equality still locks: a required week of 3 stays locked at an unlock of 3 and opens at 4.
    return GetRequiredWeek() >= StoreProvider::instance.PlayerProfileStore().BaseStoryWeekUnlock();
}

std::string ModeLocker::GetRequiredWeekLabel() const {
    const int week = GetRequiredWeek();
    if (const LevelController* level = LevelController::ins.get()) {
        const auto songs = level->GetWeekSong(week);
        if (!songs.empty()) return songs.front()->singer;
    }
    return "Week " + CommonUtils::ToOrdinal(week);
}

void ModeLocker::Warn(const std::string& text) {
    if (SomethingWentWrong* warning = modeWarning.get()) warning->ShowWarning(text);
}

void ModeLocker::ShowLockedWarning() { Warn("Clear " + GetRequiredWeekLabel() + " in STORY MODE to unlock this mode"); }

void ModeLocker::Start() {
    button = GetComponent<engine::Button>();
    const bool locked = IsModeLocked();
    if (lockIcon) lockIcon->SetActive(locked);
    if (!locked || !button) return;
    engine::ColorBlock colors = button->colors;
    colors.normalColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    button->SetColors(colors);
    // The old listeners must go first, since adding one leaves the others in place and a tap would
    // still open the mode.
    CommonUtils::RemoveAllClickListeners(button.get());
    // The call is virtual, so the tap shows the subclass's own text.
    button->onClick.AddListener([self = engine::Ref<ModeLocker>(this)] {
        if (ModeLocker* locker = self.get()) locker->ShowLockedWarning();
    });
}

int TwoJondalModeLocker::ConfiguredWeek() { return GameConfig::twoPlayerUnlockWeek; }
int PebblonModeLocker::ConfiguredWeek() { return GameConfig::ballHopUnlockWeek; }
int ShottingGameModeLocker::ConfiguredWeek() { return GameConfig::shootingUnlockWeek; }
int NodeUpModeLocker::ConfiguredWeek() { return GameConfig::noteUpUnlockWeek; }
int CharacterTestModeLocker::ConfiguredWeek() { return GameConfig::charTestUnlockWeek; }
int ChallengeModeLocker::ConfiguredWeek() { return GameConfig::challengeUnlockWeek; }

}  // namespace game
