#pragma once
// The ball-hop road's objects, built flat on the road plane (x across, z ahead, y up):
//
// "Prefabs/Hop/Ball": the ball (Player) rolling on the road; its child "JumpingPart" is what hops
// and steers (a sphere collider tagged "Player", a kinematic body, the picture "UI/hop/ball"
// under it), "Shadow" lies under the jumping part, "HitEffect" bursts on each landing.
// "Prefabs/Hop/Platform": a platform of the platform layer, a flat quad with a box collider and
// the note icon lying on it. "Prefabs/Hop/MovingPlatform": the same, tagged "Moving", swaying
// across the road. "Prefabs/Hop/RoadStrip": the translucent strip of road under a platform, with
// the flash a miss lights. "Prefabs/Hop/LandingRing": the ring a landing sends out from the ball.
//
// The platforms share one material ("_Color") and the strips another ("_TintColor"), which the
// road theme tweens.

#include <memory>

namespace engine {
class Material;
}

namespace content {

class HopPrefabs {
public:
    static constexpr const char* kBall = "Prefabs/Hop/Ball";
    static constexpr const char* kPlatform = "Prefabs/Hop/Platform";
    static constexpr const char* kMovingPlatform = "Prefabs/Hop/MovingPlatform";
    static constexpr const char* kRoadStrip = "Prefabs/Hop/RoadStrip";
    static constexpr const char* kLandingRing = "Prefabs/Hop/LandingRing";

    // Layers of the road: the landing test looks for the platform layer, the steering ray for the
    // ground layer; the road camera draws the platform and road layers, the stage camera the rest.
    static constexpr int kPlatformLayer = 8;
    static constexpr int kGroundLayer = 9;
    static constexpr int kRoadLayer = 10;

    // A platform is this wide and long; a strip as long, and as wide as the scale the road gives it.
    static constexpr float kPlatformSize = 1.6f;
    static constexpr float kStripLength = 2.4f;

    // The material the prefab's quads share (null for a prefab without quads).
    static std::shared_ptr<engine::Material> SharedMaterial(const char* prefab);
};

void RegisterHopPrefabs();

}  // namespace content
