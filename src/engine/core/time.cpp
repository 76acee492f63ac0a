#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/internal/frame_time.h"
#include "engine/core/services.h"

namespace Engine {

void FrameTime::Advance(double realSeconds) {
    const double real = realSeconds > 0 ? realSeconds : 0;
    const double scaled = std::min<double>(real, Time::maximumDeltaTime) * timeScale;
    time += scaled;
    unscaledTime += real;
    deltaTime = static_cast<float>(scaled);
    unscaledDeltaTime = static_cast<float>(real);
    ++frameCount;
}

bool FrameTime::TakeFixedStep() {
    inFixedStep = fixedTime + Time::fixedDeltaTime <= time;
    if (inFixedStep) fixedTime += Time::fixedDeltaTime;
    return inFixedStep;
}

float Time::GetDeltaTime() {
    const FrameTime& frame = Service<FrameTime>();
    return frame.inFixedStep ? fixedDeltaTime : frame.deltaTime;
}

float Time::GetUnscaledDeltaTime() {
    return Service<FrameTime>().unscaledDeltaTime;
}

double Time::GetTime() {
    return Service<FrameTime>().time;
}

double Time::GetUnscaledTime() {
    return Service<FrameTime>().unscaledTime;
}

std::int64_t Time::GetFrameCount() {
    return Service<FrameTime>().frameCount;
}

float Time::GetTimeScale() {
    return Service<FrameTime>().timeScale;
}

void Time::SetTimeScale(float scale) {
    constexpr float fastest = 100;  // Bounds the fixed steps that one frame can owe.
    Service<FrameTime>().timeScale = scale > 0 ? std::min(scale, fastest) : 0;
}

}  // namespace Engine
