#pragma once

namespace content {
// "SceneLoadingCanvas" (the loading screen with its pictures) and "AlphaLoadingCanvas" (the
// translucent overlay).
void RegisterLoadingOverlayPrefabs();
}  // namespace content
