/*
 * Applies the default unlocks and builds the tiles in two separate steps. Start runs the unlocks
 * by itself, while the tiles wait for LoadListCharacter, which the picker's scene controller calls
 * through `ins`, set in Awake. Both steps read characterConfig; without it no unlock is applied
 * and no tile is made.
 */
#include "menus/chartest/ListCharacterController.h"

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/PlayerStatsStore.h"
#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "menus/chartest/CharacterItemUI.h"

namespace game {

void ListCharacterController::Awake() { ins = this; }

void ListCharacterController::Start() { UnlockCharacterDefault(); }

void ListCharacterController::UnlockWithFirstSong(const CharacterData& data) {
    if (!PlayerStatsStore::IsCharacterUnlocked(data.characterID)) PlayerStatsStore::SetCharacterUnlocked(data.characterID, 1);
    // A character without songs is still unlocked; only the song key is left out, as front() on an
    // empty vector is undefined.
    if (data.songIds.empty()) return;
    const std::string key = GameStatic::MakeKeyForCharacterTestMode(data.songIds.front(), data.characterID);
    if (!GameStatic::isSongUnlock(key)) GameStatic::UnlockSong(key, 1);
}

void ListCharacterController::UnlockCharacterDefault() {
    if (!GameStatic::ins || !characterConfig) return;
    for (const std::string& id : StringUtils::Split(GameConfig::defaultUnlockedCharacters, ',')) {
        if (id.empty()) continue;  // "" or a trailing comma names nobody
        const CharacterData* found = nullptr;
        for (const CharacterData& data : characterConfig->characterData)
            if (data.characterID == id) {
                // Points into characterData itself, without a copy; the first match wins if an id
                // occurs twice.
                found = &data;
                break;
            }
        if (found) {
            UnlockWithFirstSong(*found);
        } else {
            engine::Debug::LogWarning("The default unlocked character \"" + id +
                                      "\" is not in the character list; skipped");
        }
    }
}

void ListCharacterController::LoadListCharacter() {
    if (isLoaded) return;
    // Set before the checks, so the warning below is logged once and later calls return at once.
    isLoaded = true;
    const CharacterItemUI* item = itemTemplate.get();
    if (!characterConfig || !item) {
        engine::Debug::LogWarning("The character-test list has no character list or no tile; it shows nothing");
        return;
    }
    const auto& characters = characterConfig->characterData;
    for (size_t i = 0; i < characters.size(); ++i)
        if (CharacterItemUI* tile = engine::Instantiate(item, container.get()))
            tile->SetInfo(static_cast<int>(i), characters[i]);
}

}  // namespace game
