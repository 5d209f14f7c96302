#pragma once
// The stage's note look, built from a note skin's pictures ("Notes/<skin>/"): the short and long
// note templates with their per-lane heads, hold lines and caps for both sides, the tap area of
// four receptors and the hit splash. Prefabs "stage/notes/<skin>/short", ".../long",
// ".../tapArea" and ".../hitEffect".

#include <string>

namespace content {

// Lanes are this far apart, centred on the screen.
constexpr float kLaneSpacing = 1.6f;
float LaneX(int lane);

std::string NotePrefabPath(const std::string& skin, const char* part);
void RegisterNotePrefabs();

}  // namespace content
