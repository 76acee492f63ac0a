/*
 * Maps the progress between two keys to an eased one with glm's easing functions, after settling
 * both ends so that they are exact.
 */
#include "engine/animation/easing.h"

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/gtx/easing.hpp>

namespace Engine {

float ApplyEase(Ease ease, float progress) {
    // Written as a negation so that NaN gives 0 too.
    if (!(progress > 0.0f)) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Step: return 0.0f;
        case Ease::In: return glm::quadraticEaseIn(progress);
        case Ease::Out: return glm::quadraticEaseOut(progress);
        case Ease::InOut: return glm::sineEaseInOut(progress);
        case Ease::InBack: return glm::backEaseIn(progress);
        case Ease::OutBack: return glm::backEaseOut(progress);
        case Ease::OutBounce: return glm::bounceEaseOut(progress);
        case Ease::OutElastic: return glm::elasticEaseOut(progress);
        case Ease::Linear:
        // Smooth needs the neighbouring keys, which are not known here, so KeyedTrack::Evaluate
        // handles it before it calls this.
        case Ease::Smooth: break;
    }
    return progress;
}

}  // namespace Engine
