#pragma once

#include "base/maths.h"
#include "engine/core/component.h"

namespace Engine {
class Image;
}

namespace Game {

/// An image whose fill runs down from full to empty over `Timer` seconds of game time, and then starts again.
class UiTimerBorder : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<UiTimerBorder>& type);

    float GetTimer() const { return time; }
    /// An infinite time keeps the border full.
    void SetTimer(float value) { time = value; }
    void StartTimer() { started = true; }
    float GetProgress() const { return progress; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::Image> image;
    float time = 10;
    float radius = 10;
    float progress = 0;
    float aspect = 0;
    Base::Vec2 size{0, 0};
    bool started = false;
};

}  // namespace Game
