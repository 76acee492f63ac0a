#pragma once

#include "ui/widgets/images/quorbit_image.h"

namespace Quorbit::Ui {

/// Plays a sprite that is a grid of frames, left to right and then downwards.
class QuorbitImageSheet : public QuorbitImage {
public:
    static void Describe(Base::TypeBuilder<QuorbitImageSheet>& type);

    int GetCurrentFrame() const { return currentFrame; }

protected:
    void OnEnable() override;
    void Update() override;

    Base::Vec4 GetUv() const override;
    Base::Vec2 GetSpriteScreenSize(const Engine::Sprite& shown) const override;

private:
    bool Plays() const { return frameRate > Base::SmallestFloat; }
    bool ShowsOneFrame() const { return gridWidth > 0 && gridHeight > 0 && Plays(); }
    Base::Vec2 GetGrid() const { return {gridWidth, gridHeight}; }

    int gridWidth = 1;
    int gridHeight = 1;
    float frameRate = 10.0f;
    bool unscaledTime = true;
    float timer = 0.0f;
    int currentFrame = 0;
};

}  // namespace Quorbit::Ui
