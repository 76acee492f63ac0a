/*
 * Binds the tracks of clips to channels on an object's components, blends layers of clips and
 * writes the result. Show binds clips it has not met and writes most channels at once, but bones
 * wait until ApplyPose, so poses replaced before then cost no writes. A channel keeps the value it
 * had when first bound as its rest, and remembers which places were driven last, so that they
 * return to rest when no layer drives them any more.
 */
#include "engine/animation/poser.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/core/errors.h"

namespace Engine {
namespace {

using Base::Vec3;
using Base::Vec4;
using Property = ClipTrack::Property;

/// The first name may lie at any depth, so that a clip need not spell out a skeleton.
Handle<GameObject> FindTarget(GameObject& root, std::string_view path) {
    if (path.empty()) return &root;
    // The exact path from the root wins. Otherwise "Arm/Hand" looks for the first "Arm" at any
    // depth and follows the rest strictly from there; a second "Arm" is not tried.
    if (const Handle<GameObject> child = root.FindChild(path)) return child;
    const std::size_t slash = path.find('/');
    const Handle<GameObject> first = root.FindBelow(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindChild(path.substr(slash + 1)) : first;
}

}  // namespace

void Poser::Show(GameObject& root, std::span<const Layer> newLayers) {
    for (const Layer& layer : newLayers) {
        // Binding has to come before the layers are replaced, because it may write the waiting
        // pose, which belongs to the old layers.
        if (layer.clip && IndexOf(layer.clip) == boundClips.size()) Bind(root, *layer.clip);
    }
    layers.assign(newLayers.begin(), newLayers.end());

    // Bones are told once for each waiting pose. A further Show before it is written only replaces
    // the layers.
    if (!std::exchange(bonesArePending, true)) {
        for (const Channel& bone : bones.channels) {
            if (bone.target) bone.target->GetTransform().DeferPose(*this);
        }
    }
    if (!others.channels.empty()) Apply(others);
}

void Poser::LetGo() {
    // The waiting pose is written first, so that the object ends up as last shown. With nothing
    // marked as driven, the next pose does not send old places back to rest.
    ApplyPose();
    for (Group* group : {&bones, &others}) {
        for (Channel& channel : group->channels) channel.driven = 0;
    }
}

void Poser::ApplyPose() {
    // The flag is cleared before writing, so a call that comes back here from within Apply returns
    // at once.
    if (std::exchange(bonesArePending, false)) Apply(bones);
}

std::size_t Poser::IndexOf(Handle<const AnimationClip> clip) const {
    return static_cast<std::size_t>(std::find(boundClips.begin(), boundClips.end(), clip) - boundClips.begin());
}

void Poser::Bind(GameObject& root, const AnimationClip& clip) {
    // New bones have not been told that a pose is waiting, so none may be.
    ApplyPose();
    boundClips.emplace_back(&clip);
    // Both groups get a list for each clip, even if it stays empty, so that the index from IndexOf
    // fits `boundClips` and `links` alike.
    bones.links.emplace_back();
    others.links.emplace_back();
    for (std::size_t index = 0; index < clip.GetTracks().size(); ++index)
        Guard(&root, [&] { BindTrack(root, clip, index); });
}

void Poser::BindTrack(GameObject& root, const AnimationClip& clip, std::size_t index) {
    const ClipTrack& track = clip.GetTracks()[index];
    Handle<Component> target;
    // Without a field the target is the transform, through which Read and Write also reach the
    // object's active flag.
    if (const Handle<GameObject> object = FindTarget(root, track.path))
        target = track.field ? object->GetComponent(*track.componentType) : Handle<Component>(&object->GetTransform());
    if (!target)
        throw Base::ContentError("{}: the track \"{}\" finds nothing to animate", clip.GetPath(), track.address);

    // Other kinds of transform tell their neighbours when they move, which cannot wait.
    const bool isBone = !track.field && track.property != Property::Active && &target->GetGameObject() != &root &&
                        &target->GetType() == &Base::TypeOf<Transform>();
    Group& group = isBone ? bones : others;
    group.links.back().push_back({index, group.FindOrAddChannel(*target, track)});
}

// Clips that drive the same property of the same target share a channel, which is what lets them
// blend. The axis is not compared: "position.x" and "position.y" share one too, and the mask tells
// them apart.
std::size_t Poser::Group::FindOrAddChannel(Component& target, const ClipTrack& track) {
    for (std::size_t index = 0; index < channels.size(); ++index) {
        const Channel& known = channels[index];
        if (known.target == &target && known.property == track.property && known.field == track.field) return index;
    }
    Channel channel{.target = &target, .property = track.property, .field = track.field};
    // Read only once, when the channel is made; later changes to the object do not alter its rest.
    channel.rest = channel.Read();
    channels.push_back(channel);
    return channels.size() - 1;
}

void Poser::Apply(Group& group) {
    for (Channel& channel : group.channels) channel.wanted = 0;
    for (const Layer& layer : layers) {
        // Each layer starts from rest, so a layer whose clip lacks a track, or that has no clip,
        // pulls the channel towards its rest value.
        for (Channel& channel : group.channels) channel.layerValue = channel.rest;
        if (const AnimationClip* clip = layer.clip.Get()) {
            for (const Group::Link& link : group.links[IndexOf(clip)]) {
                const ClipTrack& track = clip->GetTracks()[link.track];
                Channel& channel = group.channels[link.channel];
                track.Sample(layer.seconds, channel.rest, channel.layerValue);
                channel.wanted |= track.GetMask();
            }
        }
        const bool isFirst = &layer == &layers.front();
        // The first layer counts in full whatever its weight, and each later one is blended over
        // the result: 0, then 10 at weight 0.25, gives 2.5.
        for (Channel& channel : group.channels)
            channel.value = isFirst ? channel.layerValue : channel.Blend(layer.weight);
    }
    // A write can wake components that show another pose and so add channels: hence the index and the copy.
    for (std::size_t index = 0; index < group.channels.size(); ++index) {  // NOLINT(modernize-loop-convert)
        const Channel channel = group.channels[index];
        // The copy still holds what was driven last time. If that was x (1) and now it is y (2),
        // the mask is 3: y gets its new value and x its rest. Next time the mask is 2, and x is
        // free again.
        group.channels[index].driven = channel.wanted;
        if (const unsigned mask = channel.wanted | channel.driven; mask != 0 && channel.target) channel.Write(mask);
    }
}

Vec4 Poser::Channel::Blend(float weight) const {
    // A flag has no halfway value, so the later layer's is taken whole at any weight.
    if (property == Property::Active) return layerValue;
    if (property != Property::Rotation) return Base::LerpUnclamped(value, layerValue, weight);
    // Angles wrap round, so each goes through LerpAngle rather than the plain blend.
    return {Base::LerpAngle(value.x, layerValue.x, weight), Base::LerpAngle(value.y, layerValue.y, weight),
            Base::LerpAngle(value.z, layerValue.z, weight), 0.0f};
}

Vec4 Poser::Channel::Read() const {
    const Transform& transform = target->GetTransform();
    switch (property) {
        case Property::Position: return Vec4(transform.GetLocalPosition(), 0.0f);
        case Property::Rotation: return Vec4(transform.GetLocalEulerAngles(), 0.0f);
        case Property::Scale: return Vec4(transform.GetLocalScale(), 0.0f);
        case Property::Active: return Vec4(target->GetGameObject().IsActiveSelf() ? 1.0f : 0.0f);
        case Property::Field: break;
    }
    // A track of a field always has one: the clip refuses a field that it cannot find.
    return field->GetNumbers(target->GetInstance());  // NOLINT(clang-analyzer-core.CallAndMessage)
}

void Poser::Channel::Write(unsigned mask) const {
    // Places that no track drives stay as code has set them. Euler angles do not read back reliably, so they rest.
    const glm::bvec4 drives((mask & 1U) != 0, (mask & 2U) != 0, (mask & 4U) != 0, (mask & 8U) != 0);
    // A mask of 2 takes y from `value` and reads the other places back from the target. A track
    // without an axis has all four bits, which spares the read.
    const Vec4 merged = glm::all(drives) || property == Property::Rotation ? value : glm::mix(Read(), value, drives);

    Transform& transform = target->GetTransform();
    switch (property) {
        case Property::Position: return transform.SetLocalPosition(Vec3(merged));
        case Property::Rotation: return transform.SetLocalEulerAngles(Vec3(merged));
        case Property::Scale: return transform.SetLocalScale(Vec3(merged));
        case Property::Active: return target->GetGameObject().SetActive(merged.x > 0.5f);
        case Property::Field: return field->SetNumbers(target->GetInstance(), merged);
    }
}

}  // namespace Engine
