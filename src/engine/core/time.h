#pragma once

#include <cstdint>

/// The time of the frame, in seconds. Every value stands still during a frame.
namespace Engine::Time {

constexpr float fixedDeltaTime = 0.02f;
/// A slower frame counts as this long in scaled time, so that a stall cannot make the world jump.
constexpr float maximumDeltaTime = 1.0f / 3;

/// Scaled; during fixed updates, the fixed step.
float GetDeltaTime();
float GetUnscaledDeltaTime();
/// Scaled, since the run began.
double GetTime();
double GetUnscaledTime();
/// 1 during the first frame.
std::int64_t GetFrameCount();

float GetTimeScale();
/// Takes effect with the next frame. Negative values count as 0.
void SetTimeScale(float scale);

}  // namespace Engine::Time
