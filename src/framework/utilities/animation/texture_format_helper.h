#pragma once

#include "base/enum_names.h"

namespace Quorbit {

/// The pixel formats that a texture may be stored in, as the platforms' graphics drivers name them.
enum class TextureFormat {
    RGBA32 = 1,
    ARGB32,
    BGRA32,
    RFloat,
    RGFloat,
    RGBAFloat,
    RGB24,
    ARGB4444,
    RGB565,
    R16,
    RGBA4444,
    RHalf,
    RGHalf,
    RGBAHalf,
    RGB9e5Float,
    Alpha8,
    DXT5,
    YUY2,
    BC6H,
    BC7,
    BC5,
    EAC_RG,
    EAC_RG_SIGNED,
    ETC2_RGBA8,
    DXT1,
    BC4,
    DXT1Crunched,
    DXT5Crunched,
    PVRTC_RGB4,
    PVRTC_RGBA4,
    ETC_RGB4,
    EAC_R,
    EAC_R_SIGNED,
    ETC2_RGB,
    ETC2_RGBA1,
    ASTC_4x4,
    ASTC_5x5,
    ASTC_6x6,
    ASTC_8x8,
    ASTC_10x10,
    ASTC_12x12,
    RG16,
    R8,
    ETC_RGB4Crunched,
    ETC2_RGBA8Crunched,
    ASTC_HDR_4x4,
    ASTC_HDR_5x5,
    ASTC_HDR_6x6,
    ASTC_HDR_8x8,
    ASTC_HDR_10x10,
    ASTC_HDR_12x12,
    PVRTC_RGB2,
    PVRTC_RGBA2,
    ASTC_RGBA_4x4,
    ASTC_RGBA_5x5,
    ASTC_RGBA_6x6,
    ASTC_RGBA_8x8,
    ASTC_RGBA_10x10,
    ASTC_RGBA_12x12,
    ETC_RGB4_3DS,
    ETC_RGBA8_3DS
};

namespace TextureFormatHelper {

/// 0 for a format it does not know, the RGBA block formats among them.
int GetBitsPerPixel(TextureFormat format);

}  // namespace TextureFormatHelper
}  // namespace Quorbit
