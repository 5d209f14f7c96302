#pragma once
// The ball-hop road: a short window of platforms ahead of the ball, one for each player tile the
// song clock hands out, in five lanes. A reset lays the first platforms; each time the ball leaves
// one the oldest goes back to its pool and a new one is laid at the far end. A platform lies where
// the ball, at its constant speed, will be shortly after the tile's time. The road always holds at
// least three platforms: when the chart has too few usable tiles, or none is left, it lays
// tile-less platforms far ahead (the song ends before the ball gets there).

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "modes/hop/HopModeConfig.h"
#include "modes/hop/HopRoadRules.h"
#include "modes/hop/Platform.h"
#include "modes/hop/Pool.h"

namespace game {

class IHopMatch;
class Player;
class PebblonMusicController;

class LevelGenerator : public engine::ComponentOf<LevelGenerator> {
public:
    static constexpr int kMinPlatforms = 3;  // the ball's last, its target and the one after
    static constexpr int kMaxSkippedTiles = 50;
    static constexpr float kActiveDistance = 80.0f;
    static constexpr const char* kMovingTag = "Moving";

    int platformsDrawn = 7;
    engine::Ref<Player> player;
    engine::Ref<Pool> platformPool, movingPlatformPool, platformBackPool;
    engine::Ref<PebblonMusicController> musicController;
    // The match, as the component that implements IHopMatch.
    engine::Ref<engine::Component> gameController;
    HopRandom random = EngineHopRandom();

    int platformsLaid = 0;
    float lastPlatformZ = 0.0f;
    float lastPlatformTime = 0.0f;
    // In road order: [0] the platform the ball last left, [1] its target; strips[i] lies under
    // platforms[i].
    std::vector<engine::Ref<Platform>> platforms, strips;
    DNBChangeLaneConfig laneConfig = HopModeConfig::fallbackLaneConfig;
    MovingPlatformChance moving;

    void Awake() override;
    // Platforms near the ball are active, those far ahead wait.
    void FixedUpdate() override;

    // The lane config for the player's experience.
    void InitPlatformPosXConfig();
    // Returns every platform and strip and lays the first platformsDrawn.
    void Init();
    // Leaves the oldest platform behind, lays one more, and gives the ball's new target.
    Platform* GetNextPlatform();
    Platform* GetSpecificPlatform(int i) const;
    Platform* GetSpecificPlatformBack(int i) const;

private:
    IHopMatch* match() const;
    bool IsMustHit() const;
    void Return(const engine::Ref<Platform>& platform);
    void ReturnStrip(const engine::Ref<Platform>& strip);
    // A platform from the pool for the tile (none: a tile-less platform at `time`), placed and
    // listed with its strip.
    Platform* Lay(HopTile* tile, float time, bool isMoving, bool spawnAnimation);
    void Reposition(Platform& platform);
    void LayFarPlatforms();
    float SongTime() const;
    float BallZ() const;
    float BallSpeed() const;
};

}  // namespace game
