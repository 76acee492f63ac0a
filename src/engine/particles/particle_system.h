#pragma once

#include <string>

#include "base/enum_names.h"
#include "engine/animation/keyed_track.h"
#include "engine/core/component.h"
#include "engine/particles/particle_simulation.h"
#include "engine/render/draw_queue.h"

namespace Engine {

class Sprite;

/// What becomes of an effect's object once it, and every effect below it, has finished.
enum class ParticleStopAction { None, Deactivate, Destroy };
DESCRIBE_ENUM(ParticleStopAction, None, Deactivate, Destroy)

/// A particle effect. It draws in the world, facing the camera, unless a UiParticles on its object puts it on a
/// canvas. Being disabled clears it; being enabled starts it again.
class ParticleSystem final : public Component, public DrawSource {
public:
    /// How to lay the particles into a draw list.
    struct Billboard {
        /// From the space that the particles move in to the list's.
        Base::Mat4 matrix{1.0f};
        Base::Vec3 right{1.0f, 0.0f, 0.0f};
        Base::Vec3 up{0.0f, 1.0f, 0.0f};
        Base::Color tint = Base::Color::White;
        /// How many pixels of the screen a unit of size covers, which decides the sprite's detail.
        float pixelsPerUnit = 1.0f;
    };

    static void Describe(Base::TypeBuilder<ParticleSystem>& type);

    /// Starts this effect and those below it, unless they are emitting already.
    void Play();
    /// Ends the emission of this effect and those below it. Live particles carry on.
    void Stop();
    /// While it is emitting or has live particles.
    bool IsPlaying() const { return simulation.IsEmitting() || GetParticleCount() > 0; }
    int GetParticleCount() const { return static_cast<int>(simulation.GetParticles().size()); }

    /// How long it emits.
    float GetDuration() const { return settings.duration; }
    /// For particles still to be born.
    Base::Color GetStartColor() const { return settings.startColor; }
    void SetStartColor(Base::Color value) { settings.startColor = value; }

    void SetOnCanvas(bool value) { onCanvas = value; }
    /// From the space that the particles move in to the world.
    Base::Mat4 GetParticlesToWorld() const;
    void AppendParticles(DrawList& list, const Billboard& billboard) const;

    /// Raised for each particle of an effect with a target, as it arrives. It still counts as live.
    Base::Event<> ParticleArrived;
    /// Raised when what there is to draw has changed.
    Base::Event<> ParticlesChanged;

protected:
    void OnAfterDeserialise() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleUpdater;

    void CollectDraws(DrawQueue& queue) override;
    void Step(Base::Random& random, float seconds);
    void StartEmitting();
    bool HasTarget() const { return target || !targetTag.empty(); }
    void LocateTarget();
    void ReportArrivals();
    void RunStopAction();

    ParticleSettings settings;
    bool playOnEnable = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;

    Handle<Sprite> sprite;
    bool additive = false;
    int sortingOrder = 0;
    KeyedTrack sizeOverLife;
    KeyedTrack colorOverLife;

    Handle<Transform> target;
    std::string targetTag;
    /// The share of its life after which a particle starts for the target, which it reaches as its life ends.
    float homingStart = 0.3f;

    ParticleSimulation simulation;
    Handle<Transform> taggedTarget;
    std::optional<Base::Vec3> targetPosition;
    bool onCanvas = false;
    bool awaitsStopAction = false;
    DrawList drawList;
};

}  // namespace Engine
