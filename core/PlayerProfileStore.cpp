/*
 * Stores the player's choices, week progress and name as entries of the inherited KeyValueStore.
 * Each Has method compares the value read with the fallback its getter uses, so a stored default
 * counts as no choice. The event's week keys are built anew at each call, so the same method
 * reaches another entry once the event id changes.
 */
#include "core/PlayerProfileStore.h"

#include "core/LevelController.h"

namespace game {
namespace {

std::string EventId() { return LevelController::ins ? LevelController::ins->eventId : std::string(); }
// For an event id "xmas" the key is "xmascurrent-week-unlock"; with an empty id it is the very
// entry BaseStoryWeekUnlock reads.
std::string StoryWeekKey() { return EventId() + "current-week-unlock"; }
// The underscore keeps this entry apart from the story one even when the event id is empty.
std::string NoteUpWeekKey() { return "current-week-unlock_" + EventId(); }

}  // namespace

std::string PlayerProfileStore::InUseCharacter() { return GetValue<std::string>("InUseCharacter", DefaultPlayerId); }
bool PlayerProfileStore::HasInUseCharacter() { return InUseCharacter() != DefaultPlayerId; }

std::string PlayerProfileStore::InUseOpponent() { return GetValue<std::string>("OP-InUseCharacter", DefaultOpponentId); }
bool PlayerProfileStore::HasInUseOpponent() { return InUseOpponent() != DefaultOpponentId; }

std::string PlayerProfileStore::InUseGirlfriend() {
    return GetValue<std::string>("GF-InUseCharacter", DefaultGirlfriendId);
}
bool PlayerProfileStore::HasInUseGirlfriend() { return InUseGirlfriend() != DefaultGirlfriendId; }

int PlayerProfileStore::CurrentWeekUnlock() { return GetValue(StoryWeekKey(), 0); }
// The week is written without a comparison, so passing a lower one lowers the progress.
void PlayerProfileStore::SetCurrentWeekUnlock(int week) { SetValue(StoryWeekKey(), week); }
int PlayerProfileStore::BaseStoryWeekUnlock() { return GetValue(std::string("current-week-unlock"), 0); }

void PlayerProfileStore::SetNoteUpWeekUnlock(int week) { SetValue(NoteUpWeekKey(), week); }
int PlayerProfileStore::NoteUpWeekUnlock() { return GetValue(NoteUpWeekKey(), 0); }

void PlayerProfileStore::SetPlayerName(const std::string& name) { SetValue("PlayerNameKey", name); }
std::string PlayerProfileStore::GetPlayerName() { return GetValue<std::string>("PlayerNameKey", DefaultPlayerName); }
bool PlayerProfileStore::HasPlayerName() { return GetPlayerName() != DefaultPlayerName; }

}  // namespace game
