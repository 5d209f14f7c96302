#pragma once

namespace content {
// "ModeSelect2": the difficulty picker, an entry per play mode (the extra modes behind their
// lockers), home, the story sub-screens with the week selector and the progress strip, the exit
// question of the back key and the lockers' warning. Also the default week card
// "weekselect/Default".
void RegisterModeSelectScene();
}  // namespace content
