#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/internal/frame_time.h"
#include "engine/core/services.h"

namespace Engine {

void FrameTime::Advance(double realSeconds) {
    const double real = realSeconds > 0 ? realSeconds : 0;
    deltaTime = static_cast<float>(std::min<double>(real, Time::maximumDeltaTime) * timeScale);
    unscaledDeltaTime = static_cast<float>(real);
    // The clocks add up exactly the frame times that are reported, which a double holds without rounding for
    // months. The time between two readings is then the same sum of frames whether the game has run for seconds or
    // for days, and a window of time closes on the same frame.
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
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
