#pragma once

namespace content {
// "CharacterSelect": the character-test picker. A tile per character of the character list (its
// icon; a lock with an UNLOCK advert button, or SONGS once unlocked) in a scrolling column, and
// the details panel with the character's picture over its character-test song cells.
void RegisterCharacterSelectScene();
}  // namespace content
