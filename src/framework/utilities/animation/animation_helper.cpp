#include "framework/utilities/animation/animation_helper.h"

#include <vector>

#include "base/errors.h"
#include "engine/animation/clip_player.h"
#include "engine/core/transform.h"

namespace Quorbit::AnimationHelper {

Maths::HermiteSpline3 ConvertAnimationToHermiteSpline(Engine::ClipPlayer& animation, const std::string& clipName,
                                                      int numSamples) {
    const Engine::Handle<Engine::AnimationClip> clip = animation.FindClip(clipName);
    if (!clip) throw Base::KeyNotFoundError("{} has no clip '{}'", animation.GetPath(), clipName);
    if (numSamples < 1) throw Base::ArgumentOutOfRangeError("A spline needs at least 1 sample, not {}", numSamples);

    const Engine::Transform& transform = animation.GetTransform();
    const auto nodeAt = [&](float normalisedTime) {
        animation.Sample(clipName, normalisedTime);
        return Maths::HermiteSpline3::Node{transform.GetPosition(), Base::Normalised(transform.GetForward()),
                                           normalisedTime};
    };
    std::vector<Maths::HermiteSpline3::Node> nodes;
    nodes.reserve(static_cast<std::size_t>(numSamples) + 1);
    float normalisedTime = 0.0f;
    for (int i = 0; i < numSamples; ++i) {
        nodes.push_back(nodeAt(normalisedTime));
        normalisedTime += 1.0f / static_cast<float>(numSamples);
    }
    // The last node takes the time that the steps added up to, which rounding may leave just off 1.
    Maths::HermiteSpline3::Node last = nodeAt(1.0f);
    last.normalisedTime = normalisedTime;
    nodes.push_back(last);
    animation.Stop();
    return Maths::HermiteSpline3(std::move(nodes));
}

void SampleAnimationNormalizedTime(Engine::ClipPlayer& animation, const std::string& clipName,
                                   float normalizedSampleTime, bool stopAnimationAfterSample) {
    animation.Play(clipName);
    animation.SetNormalizedTime(normalizedSampleTime);
    animation.Sample();
    if (stopAnimationAfterSample) animation.Stop();
}

void SampleAnimationTime(Engine::ClipPlayer& animation, const std::string& clipName, float sampleTime,
                         bool stopAnimationAfterSample) {
    const Engine::Handle<Engine::AnimationClip> clip = animation.FindClip(clipName);
    const float length = clip ? clip->GetLength() : 0.0f;
    SampleAnimationNormalizedTime(animation, clipName, length > 0.0f ? sampleTime / length : 0.0f,
                                  stopAnimationAfterSample);
}

}  // namespace Quorbit::AnimationHelper
