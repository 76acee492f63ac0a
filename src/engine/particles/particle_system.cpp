/*
 * Runs particle effects as components: one shared updater steps the enabled ones, and each then
 * draws itself in the world or leaves that to a canvas. A step advances the simulation, finds the
 * target if there is one, removes spent particles and tells listeners that the picture has
 * changed. The simulation works in world space or in the object's own, and emission, target and
 * drawing each convert to or from that space, so they have to agree on it. A stop action waits
 * until no effect at or below the object is playing.
 */
#include "engine/particles/particle_system.h"

#include <array>

#include "engine/canvas/sprite.h"
#include "engine/core/errors.h"
#include "engine/core/live_list.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

using Base::Vec3;
using Base::Vec4;

/// About what a unit of the world covers on the screen.
constexpr float WorldPixelsPerUnit = 64.0f;
// The index table in AddDisc is written out for this number. With a larger one its missing entries
// would silently be 0, so change both together.
constexpr int DiscCorners = 10;

/// A particle as it is drawn: its centre, its half axes and its colour.
struct Stamp {
    Vec3 centre, right, up;
    Rgba8 color;

    // Takes x and y in half axes, so -1 to 1 spans the whole particle.
    DrawVertex At(float x, float y, Base::Vec2 uv = {}) const { return {centre + right * x + up * y, uv, color}; }
};

// Goes round the rim from the corner at (-1, -1), which takes the first pair of uv; the opposite
// corner takes the second.
void AddSprite(DrawList& list, const DrawStyle& style, const Stamp& stamp, Vec4 uv) {
    const std::array corners{stamp.At(-1, -1, {uv.x, uv.y}), stamp.At(-1, 1, {uv.x, uv.w}),
                             stamp.At(1, 1, {uv.z, uv.w}), stamp.At(1, -1, {uv.z, uv.y})};
    list.AddQuads(style, corners);
}

// Ten corners stand 36 degrees apart on a circle, and eight triangles fan out from corner 0, so no
// centre vertex is needed.
void AddDisc(DrawList& list, const DrawStyle& style, const Stamp& stamp) {
    static constexpr std::array<std::uint32_t, std::size_t{DiscCorners - 2} * 3> Fan{
        0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};
    std::array<DrawVertex, DiscCorners> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const float angle = 2.0f * Base::Pi * static_cast<float>(index) / DiscCorners;
        corners[index] = stamp.At(std::cos(angle), std::sin(angle));
    }
    list.Add(style, corners, Fan);
}

/// Whether an enabled effect at or below the object is playing.
bool AnyPlaying(const GameObject& object) {
    // Disabling an effect stops its emission and clears its particles, so IsPlaying alone rules
    // out the disabled ones.
    for (int index = 0; index < object.GetComponentCount(); ++index) {
        const auto* effect = dynamic_cast<const ParticleSystem*>(&object.GetComponentAt(index));
        if (effect && effect->IsPlaying()) return true;
    }
    for (int index = 0; index < object.GetChildCount(); ++index) {
        if (AnyPlaying(object.GetChild(index))) return true;
    }
    return false;
}

}  // namespace

class ParticleUpdater final : public System {
public:
    ParticleUpdater() : System({Phase::Particles}) {}

    void Step(Phase) override {
        const float seconds = Time::GetDeltaTime();
        // A step can deactivate or destroy the effect's own object, so the list has to bear
        // removals while it is being walked.
        effects.ForEach([&](ParticleSystem& effect) { Guard(&effect, [&] { effect.Step(random, seconds); }); });
    }

    LiveList<ParticleSystem> effects;

private:
    /// Its own, so that adding an effect never changes what the game draws from the run's random source.
    Base::Random random;
};

void ParticleSystem::Describe(Base::TypeBuilder<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Extends<Component>()
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("stopAction", &Self::stopAction)
        .Field("worldSpace", &Self::worldSpace)
        .Field("sprite", &Self::sprite)
        .Field("additive", &Self::additive)
        .Field("sortingOrder", &Self::sortingOrder)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("target", &Self::target)
        .Field("targetTag", &Self::targetTag)
        .Field("homingStart", &Self::homingStart)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop);

    // The settings sit in a nested struct that a plain field pointer cannot reach. Each accessor
    // captures a pointer to the setting instead, which lets its name stand beside the component's
    // own fields.
    const auto setting = [&type]<class Value>(const char* name, Value ParticleSettings::*member) {
        type.Property(
            name, [member](const Self& self) { return self.settings.*member; },
            [member](Self& self, Value value) { self.settings.*member = std::move(value); });
    };
    setting("duration", &ParticleSettings::duration);
    setting("loop", &ParticleSettings::loop);
    setting("burst", &ParticleSettings::burst);
    setting("rate", &ParticleSettings::rate);
    setting("lifetime", &ParticleSettings::lifetime);
    setting("speed", &ParticleSettings::speed);
    setting("size", &ParticleSettings::size);
    setting("rotation", &ParticleSettings::rotation);
    setting("spin", &ParticleSettings::spin);
    setting("startColor", &ParticleSettings::startColor);
    setting("colors", &ParticleSettings::colors);
    setting("radius", &ParticleSettings::radius);
    setting("direction", &ParticleSettings::direction);
    setting("spread", &ParticleSettings::spread);
    setting("gravity", &ParticleSettings::gravity);
    setting("drag", &ParticleSettings::drag);
}

void ParticleSystem::OnAfterDeserialise() {
    // The comparisons are negated so that a value that is not a number fails them too.
    if (!(settings.duration > 0.0f)) throw Base::FormatError("duration: it must be above 0");
    if (!(settings.lifetime.min > 0.0f && settings.lifetime.max > 0.0f))
        throw Base::FormatError("lifetime: it must be above 0");
    // At 1 there would be no stretch of life left for InverseLerp to divide by when the particles
    // are drawn.
    if (!(homingStart >= 0.0f && homingStart < 1.0f)) throw Base::FormatError("homingStart: it must be in [0, 1)");
    // An empty track is allowed and means no change over life. AppendParticles reads only x from
    // this one, and all four parts from the colour track.
    if (!sizeOverLife.IsEmpty() && sizeOverLife.GetWidth() != 1)
        throw Base::FormatError("sizeOverLife: its values must be numbers");
    if (!colorOverLife.IsEmpty() && colorOverLife.GetWidth() != Vec4::length())
        throw Base::FormatError("colorOverLife: its values must be colours");
}

void ParticleSystem::OnEnable() {
    Shared<ParticleUpdater>().effects.Add(*this);
    StartDrawing();
    // Starts this effect alone, unlike Play; the effects below have their own playOnEnable.
    if (playOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
    Shared<ParticleUpdater>().effects.Remove(*this);
    StopDrawing();
    simulation.StopEmitting();
    simulation.Clear();
    awaitsStopAction = false;
    // Raised last, so that listeners find the effect already empty.
    ParticlesChanged.Raise();
}

void ParticleSystem::Play() {
    for (const Handle<ParticleSystem>& effect : GetComponentsInChildren<ParticleSystem>()) {
        // A disabled effect is not stepped. If it were started it would count as playing without
        // ever finishing, and hold back the stop actions of the effects above it.
        if (effect->IsEnabled() && effect->GetGameObject().IsActiveInHierarchy()) effect->StartEmitting();
    }
}

// A pending stop action stays pending, and runs once the particles still alive are gone.
void ParticleSystem::Stop() {
    for (const Handle<ParticleSystem>& effect : GetComponentsInChildren<ParticleSystem>())
        effect->simulation.StopEmitting();
}

void ParticleSystem::StartEmitting() {
    // An effect that is already emitting keeps its clock, so a second Play does not repeat the
    // burst.
    if (!simulation.IsEmitting()) simulation.StartEmitting();
    awaitsStopAction = stopAction != ParticleStopAction::None;
}

Base::Mat4 ParticleSystem::GetParticlesToWorld() const {
    return worldSpace ? Base::Mat4(1.0f) : GetTransform().GetLocalToWorld();
}

void ParticleSystem::Step(Base::Random& random, float seconds) {
    if (IsPlaying()) {
        // The counterpart of GetParticlesToWorld. World-space particles take the object's matrix
        // once, at birth; the others are born in the object's space and take it whenever they are
        // drawn.
        const Base::Mat4 origin = worldSpace ? GetTransform().GetLocalToWorld() : Base::Mat4(1.0f);
        simulation.Advance(settings, {origin, onCanvas}, random, seconds);
        if (HasTarget()) {
            LocateTarget();
            ReportArrivals();
        } else {
            simulation.RemoveAllSpent();
        }
        ParticlesChanged.Raise();
    }
    // Stands outside the block above because effects further down may outlast this one, which must
    // go on checking after its own particles are gone.
    if (awaitsStopAction && !AnyPlaying(GetGameObject())) RunStopAction();
}

void ParticleSystem::LocateTarget() {
    // The tag is looked up only while no target is known, and again in each step until one is
    // found. A target set directly comes first.
    if (!target && !taggedTarget) {
        if (const Handle<GameObject> tagged = GetScenes().FindWithTag(targetTag))
            taggedTarget = &tagged->GetTransform();
    }
    // Found anew in each step, since the target or the object may move. Left empty, it lets the
    // particles follow their own paths.
    targetPosition.reset();
    if (const Handle<Transform> goal = target ? target : taggedTarget)
        targetPosition = worldSpace ? goal->GetPosition() : GetTransform().InverseTransformPoint(goal->GetPosition());
}

// Particles report even when the target is out of sight, since a counter may be waiting for them.
void ParticleSystem::ReportArrivals() {
    // Asks again after each event, because a listener may disable the effect and so clear the
    // list. Three spent particles raise three events, each before its particle is removed.
    while (simulation.HasSpent()) {
        Guard(this, [this] { ParticleArrived.Raise(); });
        simulation.RemoveOneSpent();
    }
}

void ParticleSystem::RunStopAction() {
    // Cleared first, so that the action runs once for each start.
    awaitsStopAction = false;
    if (stopAction == ParticleStopAction::Destroy) {
        Destroy(&GetGameObject());
    } else {
        GetGameObject().SetActive(false);
    }
}

void ParticleSystem::CollectDraws(DrawQueue& queue) {
    // On a canvas, UiParticles lays out the particles instead.
    if (onCanvas || !queue.GetCamera() || GetParticleCount() == 0) return;
    // The list is centred on the object, which is where the queue measures its depth.
    const Vec3 centre = GetTransform().GetPosition();
    Billboard billboard{.matrix = GetParticlesToWorld(),
                        .right = queue.GetViewRight(),
                        .up = queue.GetViewUp(),
                        .pixelsPerUnit = WorldPixelsPerUnit};
    // Takes the object's position out of the list, and the submitted matrix puts it back. With the
    // object at x = 10, a particle at x = 12 is stored at 2 and drawn at 12.
    billboard.matrix[3] -= Vec4(centre, 0.0f);
    drawList.Clear();
    AppendParticles(drawList, billboard);
    queue.Submit(drawList, {.matrix = Base::ComposeMatrix(centre, Base::IdentityRotation, Base::One),
                            .layer = GetGameObject().GetLayer(),
                            .sortingOrder = sortingOrder});
}

void ParticleSystem::AppendParticles(DrawList& list, const Billboard& billboard) const {
    if (GetParticleCount() == 0) return;
    // One view serves all the particles, so its detail follows the upper end of the size range: a
    // size of 2 at 64 pixels a unit asks for 128.
    const SpriteView view =
        sprite ? sprite->GetView(Base::Vec2(settings.size.max * billboard.pixelsPerUnit)) : SpriteView();
    const DrawStyle style{view.texture, additive ? DrawShading::Additive : DrawShading::Sprite, std::nullopt};
    // Size is a full width but a stamp holds half axes, hence the 2. Only the x axis gives the
    // scale, so an uneven one does not stretch the particles.
    const float halfScale = Base::Magnitude(Vec3(billboard.matrix[0])) / 2.0f;

    for (const Particle& particle : simulation.GetParticles()) {
        const float progress = particle.GetProgress();
        // With a homingStart of 0.3, a progress of 0.65 is halfway, 0.5 before easing. The
        // particle goes on moving along its own path while this blends it towards the target,
        // which it meets at progress 1.
        const float homing = ApplyEase(Ease::In, Base::InverseLerp(homingStart, 1.0f, progress));
        const Vec3 position = Base::Lerp(particle.position, targetPosition.value_or(particle.position), homing);
        const float half =
            particle.size * halfScale * (sizeOverLife.IsEmpty() ? 1.0f : sizeOverLife.Evaluate(progress).x);
        // Turns the two half axes together: at 90 degrees, right becomes up and up becomes minus
        // right.
        const float cosine = std::cos(particle.rotation * Base::DegToRad) * half;
        const float sine = std::sin(particle.rotation * Base::DegToRad) * half;
        const Base::Color color = particle.color * billboard.tint;
        const Vec4 fade = colorOverLife.IsEmpty() ? Vec4(1.0f) : colorOverLife.Evaluate(progress);

        // The matrix moves only the centre. The axes come straight from the billboard, so
        // particles face the viewer however their object is turned.
        const Stamp stamp{
            Base::TransformPoint(billboard.matrix, position), billboard.right * cosine + billboard.up * sine,
            billboard.up * cosine - billboard.right * sine, PackColor(Vec4(color.r, color.g, color.b, color.a) * fade)};
        if (sprite) {
            AddSprite(list, style, stamp, view.outerUv);
        } else {
            AddDisc(list, style, stamp);
        }
    }
}

}  // namespace Engine
