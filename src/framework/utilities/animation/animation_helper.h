#pragma once

#include <string>

#include "framework/utilities/maths/hermite_spline3.h"

namespace Engine {
class ClipPlayer;
}

namespace Quorbit::AnimationHelper {

/// Samples a clip evenly and makes a spline of where its object is and which way it faces, from normalised time 0 to
/// 1. The player is left posed at the clip's end, and stopped.
Maths::HermiteSpline3 ConvertAnimationToHermiteSpline(Engine::ClipPlayer& animation, const std::string& clipName,
                                                      int numSamples);
/// Poses the object as the clip is at that point.
void SampleAnimationNormalizedTime(Engine::ClipPlayer& animation, const std::string& clipName,
                                   float normalizedSampleTime, bool stopAnimationAfterSample);
/// The same, in seconds.
void SampleAnimationTime(Engine::ClipPlayer& animation, const std::string& clipName, float sampleTime,
                         bool stopAnimationAfterSample);

}  // namespace Quorbit::AnimationHelper
