/*
 * Moves the live particles of an effect and decides how many join them in each step. Advance first
 * moves and ages those already there, then asks AdvanceClock how many are due and appends them, so
 * a newborn keeps its starting point and age 0 until the next step. Spent particles stay in the
 * list, and count towards its limit, until the caller removes them.
 */
#include "engine/particles/particle_simulation.h"

#include <algorithm>

namespace Engine {
namespace {

using Base::Vec3;

// Spread is in degrees. When not flat, 90 gives heights from 0 to 1, half a sphere, and 180 gives
// -1 to 1, all of it.
Vec3 DrawDirection(const ParticleSettings& settings, bool flat, Base::Random& random) {
    const Vec3 axis = Base::Normalised(settings.direction);
    if (flat) return Base::AngleAxis(random.Range(-settings.spread, settings.spread), Base::Forward) * axis;

    // Even in height along the axis is even over the cap of the sphere.
    const float height = random.Range(std::cos(settings.spread * Base::DegToRad), 1.0f);
    // Rounding must not leave a negative number under the root.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - height * height));
    const float turn = random.Range(0.0f, 2.0f * Base::Pi);
    return Base::LookRotation(axis) * Vec3(ring * std::cos(turn), ring * std::sin(turn), height);
}

Particle MakeParticle(const ParticleSettings& settings, const ParticleSimulation::Emitter& emitter,
                      Base::Random& random) {
    const auto draw = [&](ParticleRange range) { return random.Range(range.min, range.max); };
    const Vec3 offset = emitter.flat ? Vec3(random.InsideUnitCircle(), 0.0f) : random.InsideUnitSphere();
    const Vec3 direction = DrawDirection(settings, emitter.flat, random);
    // Size takes the scale of the emitter's x axis here. An emitter with an identity matrix leaves
    // it alone, and the scale then comes in when the particles are drawn.
    return {
        .position = Base::TransformPoint(emitter.matrix, offset * settings.radius),
        .velocity = Base::TransformVector(emitter.matrix, direction * draw(settings.speed)),
        .color = settings.startColor * (settings.colors.empty() ? Base::Color::White : random.Pick(settings.colors)),
        .size = draw(settings.size) * Base::Magnitude(Vec3(emitter.matrix[0])),
        .rotation = draw(settings.rotation),
        .spin = draw(settings.spin),
        .lifetime = draw(settings.lifetime)};
}

}  // namespace

void ParticleSimulation::StartEmitting() {
    emitting = true;
    burstDue = true;
    time = 0.0f;
    owed = 0.0f;
}

void ParticleSimulation::Advance(const ParticleSettings& settings, const Emitter& emitter, Base::Random& random,
                                 float seconds) {
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + Base::Down * (settings.gravity * seconds)) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    if (!emitting) return;
    // Particles due beyond the limit are dropped, not owed: with 990 in the list and 30 due, 10
    // are made.
    const std::size_t wanted = std::min(particles.size() + AdvanceClock(settings, seconds), MaxParticles);
    while (particles.size() < wanted) particles.push_back(MakeParticle(settings, emitter, random));
}

std::size_t ParticleSimulation::AdvanceClock(const ParticleSettings& settings, float seconds) {
    const int burst = std::exchange(burstDue, false) ? settings.burst : 0;
    // Without a loop, only the time left in the lap counts. At a rate of 10, a step of 0.25 owes
    // 2.5 particles: 2 are released and 0.5 carries over, so the next such step releases 3.
    owed += settings.rate * (settings.loop ? seconds : std::min(seconds, settings.duration - time));
    const int steady = Base::FloorToInt(owed);
    owed -= static_cast<float>(steady);

    time += seconds;
    if (time >= settings.duration) {
        time = Base::Repeat(time, settings.duration);
        emitting = settings.loop;
        // The burst of the next lap goes out with the next step.
        burstDue = true;
    }
    return static_cast<std::size_t>(std::max(burst, 0)) + static_cast<std::size_t>(std::max(steady, 0));
}

bool ParticleSimulation::HasSpent() const {
    return std::ranges::any_of(particles, &Particle::IsSpent);
}

void ParticleSimulation::RemoveOneSpent() {
    const auto spent = std::ranges::find_if(particles, &Particle::IsSpent);
    if (spent != particles.end()) particles.erase(spent);
}

void ParticleSimulation::RemoveAllSpent() {
    std::erase_if(particles, [](const Particle& particle) { return particle.IsSpent(); });
}

}  // namespace Engine
