#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip_track.h"
#include "engine/core/transform.h"

namespace Engine {

class AnimationClip;

/// Writes a blend of clips into an object and those below it. Bones (the plain transforms below the object) are
/// sampled only when something reads them; everything else is written at once.
class Poser final : public PoseSource {
public:
    struct Layer {
        /// None is the rest pose.
        Handle<AnimationClip> clip;
        float seconds = 0.0f;
        /// How much it covers the layers before it.
        float weight = 1.0f;
    };

    /// What the last pose drove and this one does not goes back to rest: the value it had before it was first driven.
    void Show(GameObject& root, std::span<const Layer> newLayers);
    /// Leaves everything as it now stands, so that the next pose puts nothing back.
    void LetGo();

private:
    /// One animated property of one object.
    struct Channel {
        Base::Vec4 Read() const;
        void Write(unsigned mask) const;
        Base::Vec4 Blend(float weight) const;

        /// The transform, unless the property is a field.
        Handle<Component> target;
        ClipTrack::Property property = ClipTrack::Property::Position;
        const Base::FieldInfo* field = nullptr;
        Base::Vec4 rest{0.0f};
        Base::Vec4 layerValue{0.0f};
        Base::Vec4 value{0.0f};
        /// The places that the pose being sampled drives, and those that the last one drove.
        unsigned wanted = 0;
        unsigned driven = 0;
    };

    /// Channels that are written together, and the tracks that lead to them.
    struct Group {
        struct Link {
            std::size_t track = 0;
            std::size_t channel = 0;
        };

        std::size_t FindOrAddChannel(Component& target, const ClipTrack& track);

        std::vector<Channel> channels;
        /// One list for each of `boundClips`.
        std::vector<std::vector<Link>> links;
    };

    void ApplyPose() override;
    void Bind(GameObject& root, const AnimationClip& clip);
    void BindTrack(GameObject& root, const AnimationClip& clip, std::size_t index);
    std::size_t IndexOf(Handle<const AnimationClip> clip) const;
    void Apply(Group& group);

    std::vector<Handle<const AnimationClip>> boundClips;
    std::vector<Layer> layers;
    Group bones;
    Group others;
    bool bonesArePending = false;
};

}  // namespace Engine
