#pragma once

#include "base/enum_names.h"
#include "base/maths.h"

/// Screen metrics that stay usable when the device reports no dpi.
namespace Quorbit::Helper::ScreenSizeHelper {

/// The diagonal, in inches, of a screen whose dpi is unknown.
inline constexpr float DefaultScreenSize = 5.5f;

enum class AspectRatio { Unlisted, FourByThree, SixteenByNine, SixteenByTen };
DESCRIBE_ENUM(AspectRatio, Unlisted, FourByThree, SixteenByNine, SixteenByTen)

Base::Vec2 GetScreenResolution();
float GetScreenDpi();
float GetPhysicalScreenSizeInInches();

float ConvertPixelsToInches(float pixels);
Base::Vec2 ConvertPixelsToInches(Base::Vec2 pixels);
float ConvertInchesToPixels(float inches);
Base::Vec2 ConvertInchesToPixels(Base::Vec2 inches);

/// Every portrait screen is Unlisted.
AspectRatio GetCurrentAspectRatio();

}  // namespace Quorbit::Helper::ScreenSizeHelper
