/*
 * Shows the opponent icon of the current week's first song each time the object is enabled.
 */
#include "content/components/WeekOpponentPortrait.h"

#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace content {

void WeekOpponentPortrait::OnEnable() {
    const game::LevelController* level = game::LevelController::ins.get();
    auto* image = GetComponent<engine::Image>();
    if (!level || !image) return;
    const auto songs = level->GetWeekSong(level->currentWeek);
    // Without songs or an icon, the picture set before stays.
    if (!songs.empty() && songs.front()->opCharacterIcon) image->sprite = songs.front()->opCharacterIcon;
}

}  // namespace content
