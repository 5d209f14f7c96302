#pragma once
// A small particle emitter: bursts and a steady rate of coloured squares (or a sprite) that fly
// out from the object, slow under gravity and fade over their lifetime. Enough for hit sparks and
// ambient effects; it is not a general effects editor.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A colour, or a random pick between two colours for each particle.
struct MinMaxColor {
    Color colorMin = Color::white();
    Color colorMax = Color::white();
    bool twoColors = false;
    MinMaxColor() = default;
    MinMaxColor(Color c) : colorMin(c), colorMax(c) {}
    MinMaxColor(Color a, Color b) : colorMin(a), colorMax(b), twoColors(true) {}
    // The single colour, or the first of the two.
    Color color() const { return colorMin; }
};

class ParticleSystem : public ComponentOf<ParticleSystem, Renderer> {
public:
    struct Particle {
        Vector3 position;  // world
        Vector3 velocity;  // world units per second
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color = Color::white();
    };

    float duration = 1.0f;  // seconds of one emission cycle
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 0.6f;
    float startSpeed = 3.0f;
    float startSize = 0.15f;
    MinMaxColor startColor;
    float gravityModifier = 0.0f;
    int maxParticles = 200;
    float rateOverTime = 0.0f;  // particles per second while emitting
    int burstCount = 12;        // particles at the start of each cycle
    float shapeRadius = 0.0f;   // particles start within this circle around the object
    bool fadeOut = true;        // alpha falls to 0 over a particle's life
    std::shared_ptr<Sprite> particleSprite;  // null: plain squares

    void Play(bool withChildren = true);
    // Ends emission; live particles finish their lives unless `clear` is set.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    // Not playing and no particle left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isAlive() const { return isPlaying() || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    Bounds bounds() const override;

    void OnEnable() override;
    void Update() override;
    // Advances by `seconds` (the frame hook calls it with the frame's scaled time).
    void Simulate(float seconds);

private:
    void EmitOne();
    // The systems a call acts on (this one, and with children those below it), in a list the
    // system keeps, so an effect played at every hit allocates nothing once the list has its room.
    const std::vector<ParticleSystem*>& Family(bool withChildren);
    std::vector<ParticleSystem*> family_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    std::minstd_rand random_{0x7a9};  // own stream, so effects never shift the game's draws
};

}  // namespace engine
