#include "framework/utilities/animation/texture_format_helper.h"

namespace Quorbit::TextureFormatHelper {

int GetBitsPerPixel(TextureFormat format) {
    using enum TextureFormat;
    switch (format) {
        case RGBAFloat: return 128;
        case RGFloat:
        case RGBAHalf: return 64;
        case RGBA32:
        case ARGB32:
        case BGRA32:
        case RFloat:
        case RGHalf:
        case RGB9e5Float: return 32;
        case RGB24: return 24;
        case ARGB4444:
        case RGB565:
        case R16:
        case RGBA4444:
        case RHalf:
        case RG16:
        case YUY2: return 16;
        case Alpha8:
        case R8:
        case DXT5:
        case BC6H:
        case BC7:
        case BC5:
        case EAC_RG:
        case EAC_RG_SIGNED:
        case ETC2_RGBA8: return 8;
        case DXT1:
        case BC4:
        case DXT1Crunched:
        case DXT5Crunched:
        case PVRTC_RGB4:
        case PVRTC_RGBA4:
        case ETC_RGB4:
        case EAC_R:
        case EAC_R_SIGNED:
        case ETC2_RGB:
        case ETC2_RGBA1:
        case ASTC_4x4:
        case ASTC_5x5:
        case ASTC_6x6:
        case ASTC_8x8:
        case ASTC_10x10:
        case ASTC_12x12:
        case ETC_RGB4Crunched:
        case ETC2_RGBA8Crunched:
        case ASTC_HDR_4x4:
        case ASTC_HDR_5x5:
        case ASTC_HDR_6x6:
        case ASTC_HDR_8x8:
        case ASTC_HDR_10x10:
        case ASTC_HDR_12x12: return 4;
        case PVRTC_RGB2:
        case PVRTC_RGBA2: return 2;
        default: return 0;
    }
}

}  // namespace Quorbit::TextureFormatHelper
