/*
 * Loads the song assets at start and clones one filled row per song under the content holder.
 */
#include "modes/hop/SongManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "modes/hop/SongHolder.h"

namespace game {

void SongManager::Start() {
    songs = engine::Resources::LoadAll<SongPebblon>(SongPebblon::kFolder);
    const engine::GameObject* row = songHolderTemplate.get();
    // The loop below uses each clone's SongHolder without a test, so the template is checked
    // before the first clone.
    if (!row || !row->GetComponent<SongHolder>()) {
        engine::Debug::LogError(
            "Song menu: the row template is missing or has no SongHolder; no rows are made");
        return;
    }
    for (const auto& song : songs)
        engine::Instantiate(row, contentHolder.get())->GetComponent<SongHolder>()->SetSong(song);
}

}  // namespace game
