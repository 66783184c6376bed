/*
 * Keeps a list of particles that are thrown in bursts on request, or steadily at a rate. Each
 * frame ages and moves them, drops those whose life is over, and then adds the new ones that are
 * due. Drawing derives size, turn and opacity from a particle's age, so none of these is stored or
 * updated.
 */
#include "engine/ui/particle_emitter.h"

#include <random>

#include "engine/base/clock.h"
#include "engine/render/paint/pictures.h"
#include "engine/render/paint/shapes.h"

namespace glimmora {
namespace {

/// The shares of its life in which a particle grows to its size, and in which it fades.
constexpr float kGrowingShare = 0.15f;
constexpr float kFadingShare = 0.4f;

// Shared by all emitters and seeded by default, so it starts from the same state in every run.
std::minstd_rand generator;

float Pick(ParticleEmitter::Range range) {
    return Lerp(range.min, range.max, std::uniform_real_distribution<float>()(generator));
}

}  // namespace

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = Pick(direction) / kDegreesPerRadian;
        // The shares run from -0.5 to 0.5, so an area 200 wide spreads particles from -100 to 100
        // around the pivot.
        _particles.push_back({.position = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                              .velocity = Vec2{std::cos(angle), std::sin(angle)} * Pick(speed),
                              .color = colors.empty() ? kWhite : colors[generator() % colors.size()],
                              .size = Pick(size),
                              .spin = Pick(spin),
                              .life = Pick(life)});
    }
}

void ParticleEmitter::OnFrame() {
    const float delta = Clock::Delta();
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity += gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // The fraction is carried over, so low rates are not lost to rounding: 1.5 particles a frame
    // come out as 1, then 2. Emitting after the update leaves new particles at age 0 until the
    // next frame.
    _due += rate * delta;
    const float whole = std::floor(_due);
    _due -= whole;
    Emit(static_cast<int>(whole));
}

void ParticleEmitter::Draw(Painter& painter, const Placement& placement) const {
    Placement own = placement;
    for (const Particle& particle : _particles) {
        // Skips particles that have not been through a frame yet. Those left have an age below
        // their life, so the division is never by zero.
        if (particle.age <= 0) continue;
        const float progress = particle.age / particle.life;
        // Full size is reached at 0.15 of the life; at 0.075 the particle is half as large.
        const Box box = Box::Around({}, Vec2(particle.size * Clamp01(progress / kGrowingShare)));
        // Moves the origin to the particle, so that it spins about its own centre.
        own.toScreen =
            placement.toScreen * Affine::From(particle.position, particle.spin * particle.age, {1, 1});
        // Stays at full strength until 0.6 of the life, then fades: at 0.8 it is 0.2 / 0.4 = 0.5.
        own.alpha = placement.alpha * Clamp01((1 - progress) / kFadingShare);
        painter.Begin(own, false);
        if (sprite) {
            PaintPicture(painter, sprite, FitInside(sprite, box), particle.color * color);
        } else {
            PaintShape(painter, box, particle.color * color, particle.size);
        }
    }
}

}  // namespace glimmora
