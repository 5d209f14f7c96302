#pragma once

namespace content {
// "SwitchTestA" and "SwitchTestB": two small screens that switch to each other through the scene
// controller, with the loading screen and a simulated interstitial, and show a toast and a popup.
void RegisterSwitchTestScenes();
}  // namespace content
