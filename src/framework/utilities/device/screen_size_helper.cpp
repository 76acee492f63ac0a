#include "framework/utilities/device/screen_size_helper.h"

#include "engine/core/machine/screen.h"
#include "engine/core/services.h"

namespace Quorbit::Helper::ScreenSizeHelper {
namespace {

/// Height over width, both limits excluded.
struct Band {
    AspectRatio ratio;
    float above;
    float below;
};

constexpr Band Bands[] = {
    {AspectRatio::FourByThree, 0.74f, 0.76f},
    {AspectRatio::SixteenByNine, 0.5525f, 0.5725f},
    {AspectRatio::SixteenByTen, 0.615f, 0.635f},
};

float GetPixelDiagonal() {
    return Base::Magnitude(GetScreenResolution());
}

}  // namespace

Base::Vec2 GetScreenResolution() {
    return Engine::Service<Engine::Screen>().GetSize();
}

float GetScreenDpi() {
    const float reported = Engine::Service<Engine::Screen>().GetDpi();
    return reported >= 1 ? reported : GetPixelDiagonal() / DefaultScreenSize;
}

float GetPhysicalScreenSizeInInches() {
    return GetPixelDiagonal() / GetScreenDpi();
}

float ConvertPixelsToInches(float pixels) {
    return pixels / GetScreenDpi();
}

Base::Vec2 ConvertPixelsToInches(Base::Vec2 pixels) {
    return pixels / GetScreenDpi();
}

float ConvertInchesToPixels(float inches) {
    return inches * GetScreenDpi();
}

Base::Vec2 ConvertInchesToPixels(Base::Vec2 inches) {
    return inches * GetScreenDpi();
}

AspectRatio GetCurrentAspectRatio() {
    const Base::Vec2 size = GetScreenResolution();
    const float ratio = size.y / size.x;
    for (const Band& band : Bands) {
        if (ratio > band.above && ratio < band.below) return band.ratio;
    }
    return AspectRatio::Unlisted;
}

}  // namespace Quorbit::Helper::ScreenSizeHelper
