#pragma once
// Tuning of the ball-hop mode.

#include <array>

#include "chart/GameColor.h"
#include "match/RatingKind.h"

namespace game {

// How far apart in time two platforms must be for the road to move a given number of lanes, for
// players of an experience in [exp_from, exp_to). The one-lane time is never consulted.
struct DNBChangeLaneConfig {
    int exp_from = 0;
    int exp_to = 0;
    float time_change_4_lane = 0.0f;
    float time_change_3_lane = 0.0f;
    float time_change_2_lane = 0.0f;
    float time_change_1_lane = 0.0f;
    bool AppliesTo(int exp) const { return exp_from <= exp && exp < exp_to; }
};

struct HopModeConfig {
    // Long tiles (at least twice this long) are split into pieces this far apart, in seconds; a
    // tile longer than twice this sings as a long tile.
    static inline float splitStep = 0.2f;
    // The ball's sideways sensitivity until the player sets one on the settings screen.
    static constexpr float defaultSensitivity = 2.7f;
    // The ball's forward speed before the chart's offset and the difficulty's factor, units a second.
    static constexpr float ballBaseSpeed = 15.0f;
    // Landing ratings by the distance from the ball to the mark above the platform.
    static constexpr float perfectDistance = 0.6f;
    static constexpr float goodDistance = 0.8f;
    static constexpr float coolDistance = 1.2f;
    // The mark a landing is measured against, this far above the platform.
    static constexpr float landingMarkHeight = 0.3f;
    // Tiles closer than this after the last platform get no platform.
    static constexpr float minTileGap = 0.15f;
    // A moving platform needs this much time to the next tile and since the last platform.
    static constexpr float movingMinGapNext = 0.5f;
    static constexpr float movingMinGapPrevious = 0.5f;
    // The moving-platform chance grows by this many percent per qualifying platform.
    static constexpr float movingChanceStep = 30.0f;
    // A platform lies where the ball is this long after its tile's time.
    static constexpr float platformLead = 0.2f;
    // Where the road puts a platform that has no tile left: this long after the last one.
    static constexpr float farPlatformDelay = 30.0f;
    static constexpr std::array<float, 5> laneX{-4.0f, -2.0f, 0.0f, 2.0f, 4.0f};
    static constexpr int middleLane = 2;

    static constexpr std::array<DNBChangeLaneConfig, 1> laneChangeConfigs{{{0, 9999999, 0.8f, 0.6f, 0.15f, 0.1f}}};
    // The lane steps for players whom no config covers.
    static constexpr DNBChangeLaneConfig fallbackLaneConfig{0, 0, 1.5f, 0.9f, 0.4f, 0.2f};
    // The first config that applies to the experience, else the fallback.
    static DNBChangeLaneConfig LaneConfigFor(int exp) {
        for (const DNBChangeLaneConfig& c : laneChangeConfigs)
            if (c.AppliesTo(exp)) return c;
        return fallbackLaneConfig;
    }

    static inline const std::array<GameColor, 4> themeColours{{{33 / 255.0f, 111 / 255.0f, 106 / 255.0f, 1.0f},
                                                               {93 / 255.0f, 35 / 255.0f, 222 / 255.0f, 1.0f},
                                                               {4 / 255.0f, 64 / 255.0f, 255 / 255.0f, 1.0f},
                                                               {179 / 255.0f, 39 / 255.0f, 57 / 255.0f, 1.0f}}};

    // A landing's rating: each bound belongs to the better rating.
    static RatingKind RateLanding(float distance) {
        if (distance <= perfectDistance) return RatingKind::PERFECT;
        if (distance <= goodDistance) return RatingKind::GOOD;
        if (distance <= coolDistance) return RatingKind::COOL;
        return RatingKind::BAD;
    }
};

}  // namespace game
