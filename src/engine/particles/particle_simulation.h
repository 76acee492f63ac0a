#pragma once

#include <span>
#include <vector>

#include "base/codec.h"
#include "base/color.h"
#include "base/maths.h"
#include "base/random.h"

namespace Engine {

/// A number that each particle draws for itself.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

/// How the particles of an effect are born and move. Lengths are in the units of the effect's object.
struct ParticleSettings {
    float duration = 1.0f;
    bool loop = false;
    /// Released at once, at the start of each lap.
    int burst = 0;
    /// Released each second.
    float rate = 0.0f;

    ParticleRange lifetime{1.0f, 1.0f};
    ParticleRange speed{0.0f, 0.0f};
    ParticleRange size{1.0f, 1.0f};
    ParticleRange rotation{0.0f, 0.0f};
    ParticleRange spin{0.0f, 0.0f};
    Base::Color startColor = Base::Color::White;
    /// When given, each particle takes one of these, times the start colour.
    std::vector<Base::Color> colors;

    /// Particles start within this distance of the emitter.
    float radius = 0.0f;
    Base::Vec3 direction{0.0f, 1.0f, 0.0f};
    /// The largest angle from `direction`; 180 is all round.
    float spread = 180.0f;
    /// Pulls down, in units a second squared.
    float gravity = 0.0f;
    /// Speed fades by a factor of e in 1 / drag seconds.
    float drag = 0.0f;
};

struct Particle {
    Base::Vec3 position{0.0f};
    Base::Vec3 velocity{0.0f};
    Base::Color color;
    float size = 1.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;

    bool IsSpent() const { return age >= lifetime; }
    /// From 0 at birth to 1 when spent.
    float GetProgress() const { return IsSpent() ? 1.0f : age / lifetime; }
};

/// The live particles of one effect, and the clock that releases more.
class ParticleSimulation {
public:
    static constexpr std::size_t MaxParticles = 1000;

    /// Where new particles come from.
    struct Emitter {
        Base::Mat4 matrix{1.0f};
        /// Keeps them in the plane of x and y, as on a canvas.
        bool flat = false;
    };

    /// Starts the clock from 0. Particles that are still alive carry on.
    void StartEmitting();
    void StopEmitting() { emitting = false; }
    bool IsEmitting() const { return emitting; }
    void Clear() { particles.clear(); }

    /// Spent particles stay until one of the Remove functions takes them.
    void Advance(const ParticleSettings& settings, const Emitter& emitter, Base::Random& random, float seconds);
    bool HasSpent() const;
    void RemoveOneSpent();
    void RemoveAllSpent();

    /// Oldest first.
    std::span<const Particle> GetParticles() const { return particles; }

private:
    /// Moves the clock on, and returns how many particles fall due.
    std::size_t AdvanceClock(const ParticleSettings& settings, float seconds);

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float time = 0.0f;
    /// The fraction of a particle that the rate has not released yet.
    float owed = 0.0f;
};

}  // namespace Engine

/// One number, or [min, max].
template <>
struct Base::Codec<Engine::ParticleRange> : Base::ValueCodec<Engine::ParticleRange> {
    static void Read(Engine::ParticleRange& range, const Json& json, ReadContext& context) {
        const auto limits = ReadValue<Vec2>(json, context);
        range = {limits.x, limits.y};
    }
};
