/*
 * Emits particles by rate and by burst, then ages, moves and removes them. Play, Stop, Pause and
 * Clear apply to a family, either this system alone or those on its object and all descendants.
 * Emission ends with the duration unless the system loops, while playing lasts until the last
 * particle is gone. Particles hold world positions, so a moving emitter leaves them behind.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

void CollectFamily(const GameObject& go, std::vector<ParticleSystem*>& out) {
    static std::vector<ParticleSystem*> own;  // each object's are appended before going down
    go.GetComponents(own);
    out.insert(out.end(), own.begin(), own.end());
    for (Transform* child : go.transform()->children()) CollectFamily(*child->gameObject(), out);
}

}  // namespace

// The result refers to family_, which the next call on this system refills, so it is for immediate
// use only.
const std::vector<ParticleSystem*>& ParticleSystem::Family(bool withChildren) {
    family_.clear();
    if (!withChildren || !gameObject()) family_.push_back(this);
    else CollectFamily(*gameObject(), family_);
    return family_;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Resuming keeps the time, the carry and the particles, and fires no new burst.
        if (ps->paused_) {
            ps->paused_ = false;
            continue;
        }
        // A system that has finished emitting but still has particles in flight passes this check
        // and starts a new cycle beside them.
        if (ps->playing_ && ps->emitting_) continue;
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->time_ = 0;
        ps->rateCarry_ = 0;
        ps->Emit(ps->burstCount);
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->emitting_ = false;
        // Particles that are not cleared live out their time, which needs the pause lifted because
        // Simulate does nothing while paused.
        ps->paused_ = false;
        ps->playing_ = false;
        if (clear) ps->particles_.clear();
    }
}

// A stopped system is not marked, or its next Play would count as a resume and start nothing.
void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->playing_) ps->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

// Particles beyond maxParticles are dropped, not postponed.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float angle = unit(random_) * 2.0f * Mathf::PI;
    Vector3 dir{std::cos(angle), std::sin(angle), 0};
    Particle p;
    Vector3 origin = transform() ? transform()->position() : Vector3();
    Vector3 scale = transform() ? transform()->lossyScale() : Vector3::one();
    // A mirrored emitter (negative scale) sends its particles the other way.
    dir = Vector3{dir.x * Mathf::Sign(scale.x), dir.y * Mathf::Sign(scale.y), 0};
    p.position = origin + dir * (shapeRadius * unit(random_));
    // Speeds spread from half to the whole of startSpeed: 4 gives 2 to 4.
    p.velocity = dir * startSpeed * (0.5f + 0.5f * unit(random_));
    p.lifetime = std::max(0.01f, startLifetime);
    p.size = startSize;
    p.color = startColor.twoColors ? Color::Lerp(startColor.colorMin, startColor.colorMax, unit(random_)) : startColor.colorMin;
    particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
    // Starts this system alone, leaving those on child objects to their own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Simulate(float seconds) {
    if (paused_ || seconds <= 0) return;
    const float gravity = -9.81f * gravityModifier;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Emitting after the removal lets expired particles make room under maxParticles, and new ones
    // are not aged in their first step.
    if (playing_ && emitting_) {
        time_ += seconds;
        if (time_ >= duration) {
            if (loop) {
                // The overshoot carries over: with a duration of 2, a time of 2.1 becomes 0.1. The
                // lower bound keeps fmod defined for a duration of 0.
                time_ = std::fmod(time_, std::max(0.001f, duration));
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
        if (emitting_ && rateOverTime > 0) {
            // Fractions add up between steps: a rate of 10 over 0.02 seconds is 0.2 of a particle,
            // so about every fifth step emits one.
            rateCarry_ += rateOverTime * seconds;
            int n = int(rateCarry_);
            rateCarry_ -= float(n);
            Emit(n);
        }
    }
    // A finished cycle ends the play once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
    Vector3 origin = transform() ? transform()->position() : Vector3();
    // Starts as a point at the emitter and grows to the particles' centres; their sizes are not
    // added.
    Bounds b(origin, {});
    for (const Particle& p : particles_) b.Encapsulate(p.position);
    return b;
}

}  // namespace engine
