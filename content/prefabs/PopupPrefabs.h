#pragma once

namespace content {
// "Toast" (one rising message) and "CommonPopup" (the message box a scene places on its canvas).
void RegisterPopupPrefabs();
class PopupPrefabs {
public:
    static constexpr const char* kCommonPopup = "CommonPopup";
};
}  // namespace content
