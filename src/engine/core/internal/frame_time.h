#pragma once

#include <cstdint>

namespace Engine {

/// What Engine::Time reports.
struct FrameTime {
    void Advance(double realSeconds);
    /// Takes one fixed step, if scaled time has got that far ahead.
    bool TakeFixedStep();

    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Engine
