/*
 * Fills the label once, when the component starts; an unset label is skipped.
 */
#include "core/GameVersionInfo.h"

#include "core/GameConfig.h"
#include "engine/ui/Text.h"

namespace game {

void GameVersionInfo::Start() {
    if (engine::Text* label = gameVersionText.get()) label->text = "version " + GameConfig::versionName;
}

}  // namespace game
