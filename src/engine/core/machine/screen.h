#pragma once

#include "base/enum_names.h"
#include "base/maths.h"

namespace Engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
DESCRIBE_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)

/// The surface that the game is shown on, in pixels. All of it is safe to use: a window has no notch. A service.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    Base::Vec2 GetSize() const { return {width, height}; }
    /// Each side is at least one pixel.
    void SetSize(int newWidth, int newHeight) {
        width = newWidth > 1 ? newWidth : 1;
        height = newHeight > 1 ? newHeight : 1;
    }

    /// Pixels to the inch; 0 when unknown.
    float GetDpi() const { return dpi; }
    void SetDpi(float value) { dpi = value; }

    bool IsLandscape() const { return width > height; }
    ScreenOrientation GetOrientation() const {
        return IsLandscape() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

private:
    int width = DefaultWidth;
    int height = DefaultHeight;
    float dpi = 0;
};

}  // namespace Engine
