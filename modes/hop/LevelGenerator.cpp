/*
 * Keeps a moving window of pooled platforms in step with the song. Init fills the window, and each
 * GetNextPlatform call drops the front platform and lays one at the back. Both take tiles from the
 * music clock and pass them to Lay, which sets up a pooled platform, has Reposition choose its
 * lane and distance, and adds it to the list with a strip. Since Reposition reads the last list
 * entry and lastPlatformTime feeds the gap tests, platforms must be laid in time order.
 */
#include "modes/hop/LevelGenerator.h"

#include "core/GameConfig.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "modes/hop/IHopMatch.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Player.h"
#include "presentation/widgets/MovingLoop.h"

namespace game {

void LevelGenerator::Awake() { InitPlatformPosXConfig(); }

void LevelGenerator::InitPlatformPosXConfig() { laneConfig = HopModeConfig::LaneConfigFor(PlayerStatsStore::PlayerExp()); }

// The match is held as a plain component, so this gives null when none is set or when it does not
// implement IHopMatch; callers must check.
IHopMatch* LevelGenerator::match() const { return dynamic_cast<IHopMatch*>(gameController.get()); }

bool LevelGenerator::IsMustHit() const {
    IHopMatch* m = match();
    return m ? m->IsMustHit() : true;
}

float LevelGenerator::SongTime() const {
    PebblonMusicController* clock = musicController.get();
    return clock ? clock->GetCurrentTimePlay() : 0.0f;
}

float LevelGenerator::BallZ() const {
    Player* p = player.get();
    return p ? p->transform()->position().z : 0.0f;
}

float LevelGenerator::BallSpeed() const {
    Player* p = player.get();
    return p ? p->SpeedMoving : HopModeConfig::ballBaseSpeed;
}

// The tag alone tells which pool a platform goes back to, so platforms of the moving pool must
// carry kMovingTag. An empty reference is skipped.
void LevelGenerator::Return(const engine::Ref<Platform>& platform) {
    Platform* p = platform.get();
    if (!p) return;
    Pool* pool = p->gameObject()->CompareTag(kMovingTag) ? movingPlatformPool.get() : platformPool.get();
    if (pool) pool->ReturnItem(p->gameObject(), false);
    // A revive stills the sway of the platform the ball is put back on; switched on again while
    // the platform waits inactive, its next use draws a new sway as a fresh copy does.
    if (MovingLoop* sway = p->sway.get()) sway->SetEnabled(true);
}

void LevelGenerator::ReturnStrip(const engine::Ref<Platform>& strip) {
    Platform* s = strip.get();
    if (!s) return;
    s->Reset();
    if (Pool* pool = platformBackPool.get()) pool->ReturnItem(s->gameObject(), false);
}

void LevelGenerator::Init() {
    platformsLaid = 0;
    for (const auto& p : platforms) Return(p);
    for (const auto& s : strips) ReturnStrip(s);
    platforms.clear();
    strips.clear();
    // These two start values stand for a road with nothing on it; the time is the base for the
    // first gap test.
    lastPlatformZ = BallZ();
    lastPlatformTime = 0.0f;
    PebblonMusicController* clock = musicController.get();
    int failures = 0;
    while (platformsLaid < platformsDrawn) {
        // The starting platform has no tile and time 0, so no tile is used up for it.
        if (platformsLaid == 0) {
            Lay(nullptr, 0.0f, false, false);
            continue;
        }
        HopTile* tile = clock ? clock->GetNextNote(IsMustHit()) : nullptr;
        // A tile refused here has already been marked by the clock and does not come back. The
        // failures add up over the whole loop, not just in a row, and also end it when there is no
        // clock or the chart has run out.
        if (!tile || tile->noteId < 0 || tile->time - lastPlatformTime < HopModeConfig::minTileGap) {
            if (++failures >= kMaxSkippedTiles) break;
            continue;
        }
        Lay(tile, tile->time, false, false);
    }
    LayFarPlatforms();
}

// A short or sparse chart leaves the road without a target after its next one: far tile-less
// platforms keep the advance from reading past the list.
void LevelGenerator::LayFarPlatforms() {
    // Each added platform moves lastPlatformTime on, so the next lies one more delay further. A
    // failed Lay ends the loop, which would otherwise never finish with an empty pool.
    while (static_cast<int>(platforms.size()) < kMinPlatforms) {
        if (!Lay(nullptr, lastPlatformTime + HopModeConfig::farPlatformDelay, false, false)) return;
    }
}

Platform* LevelGenerator::Lay(HopTile* tile, float time, bool isMoving, bool spawnAnimation) {
    Pool* pool = isMoving ? movingPlatformPool.get() : platformPool.get();
    engine::GameObject* go = pool ? pool->GetItem() : nullptr;
    Platform* platform = go ? go->GetComponent<Platform>() : nullptr;
    if (!platform) {
        engine::Debug::LogError("The road's platform pool has no platform to lay");
        return nullptr;
    }
    if (tile) {
        IHopMatch* m = match();
        // The remainder folds the note id onto the four icon directions, so id 6 shows icon 2,
        // while the platform is still given the full id.
        platform->SetSprite(tile->noteId, m ? m->NoteIcon(tile->noteId % 4) : nullptr);
    } else {
        platform->ClearSprite();
    }
    // The tile and the time must be in place before Reposition, which reads both. The platform
    // joins the list only afterwards, so that the last entry is still the one before it.
    platform->noteData = tile;
    if (spawnAnimation) platform->SetTrigger("Spawn");
    platform->timePlay = time;
    Reposition(*platform);
    platforms.emplace_back(platform);
    ++platformsLaid;
    engine::GameObject* stripGo = platformBackPool ? platformBackPool->GetItem() : nullptr;
    if (Platform* strip = stripGo ? stripGo->GetComponent<Platform>() : nullptr) {
        strip->transform()->SetLocalScale({4.5f, 1.0f, 1.0f});
        strip->transform()->SetPosition({0.0f, -0.2f, platform->transform()->position().z});
        strips.emplace_back(strip);
    }
    return platform;
}

void LevelGenerator::Reposition(Platform& platform) {
    const Platform* previous = platforms.empty() ? nullptr : platforms.back().get();
    HopLaneSpot prevSpot;
    if (previous) prevSpot = {previous->noteData != nullptr, previous->noteID, previous->currentLane, previous->timePlay};
    const HopLaneSpot next{platform.noteData != nullptr, platform.noteID, 0, platform.timePlay};
    const int lane = ChooseHopLane(previous ? &prevSpot : nullptr, next, laneConfig, random);
    platform.currentLane = lane;
    // The distance is the time left until the tile plus the lead, times the ball's speed. With the
    // ball at z 10 and speed 5, a tile 2 seconds ahead lies at 20 plus five times the lead.
    const float z = BallZ() + (platform.timePlay - SongTime() + HopModeConfig::platformLead) * BallSpeed();
    lastPlatformZ = z;
    lastPlatformTime = platform.timePlay;
    const float y = platform.transform()->position().y;
    platform.transform()->SetPosition({HopModeConfig::laneX[static_cast<size_t>(lane)], y, z});
}

Platform* LevelGenerator::GetNextPlatform() {
    LayFarPlatforms();
    // The road can still be too short here only when a platform could not be laid. The window then
    // stays as it is and the platform after the front one, if there is one, is the target.
    if (static_cast<int>(platforms.size()) < kMinPlatforms) return platforms.size() > 1 ? platforms[1].get() : nullptr;
    // Taken before the front is removed: entry 2 becomes entry 1, the target's place, after the
    // erase.
    engine::Ref<Platform> target = platforms[2];
    Return(platforms.front());
    platforms.erase(platforms.begin());
    if (!strips.empty()) {
        ReturnStrip(strips.front());
        strips.erase(strips.begin());
    }
    PebblonMusicController* clock = musicController.get();
    const bool side = IsMustHit();
    HopTile* tile = clock ? clock->GetNextNote(side) : nullptr;
    while (tile && tile->time - lastPlatformTime < HopModeConfig::minTileGap) tile = clock->GetNextNote(side);
    const float time = tile ? tile->time : lastPlatformTime + HopModeConfig::farPlatformDelay;
    const HopTile* following = clock ? clock->GetNextNoteTemp(side) : nullptr;
    // With no tile to follow, the large gap passes the moving test, so the last platform of a
    // chart may move too.
    const float gapNext = following ? following->time - time : 9999.0f;
    // Must run before Lay, which overwrites lastPlatformTime; the gap to the platform before would
    // otherwise be zero.
    const bool isMoving = moving.IsPlatformMoving(gapNext, time - lastPlatformTime, GameConfig::isTestMode, random);
    Lay(tile, time, isMoving, true);
    return target.get();
}

Platform* LevelGenerator::GetSpecificPlatform(int i) const {
    if (i < 0 || i >= static_cast<int>(platforms.size())) {
        engine::Debug::LogError("The road has no platform " + std::to_string(i));
        return nullptr;
    }
    return platforms[static_cast<size_t>(i)].get();
}

Platform* LevelGenerator::GetSpecificPlatformBack(int i) const {
    if (i < 0 || i >= static_cast<int>(strips.size())) {
        engine::Debug::LogError("The road has no strip " + std::to_string(i));
        return nullptr;
    }
    return strips[static_cast<size_t>(i)].get();
}

void LevelGenerator::FixedUpdate() {
    const float ballZ = BallZ();
    // Platforms behind the ball give a negative distance and so stay active until they are
    // returned.
    for (const auto& ref : platforms)
        if (Platform* p = ref.get()) p->gameObject()->SetActive(p->transform()->position().z - ballZ < kActiveDistance);
}

}  // namespace game
