#include "base/color.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace Base {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White}, {"black", Color::Black},     {"grey", Color::Grey}, {"clear", Color::Clear},
    {"red", Color::Red},     {"green", Color::Green},     {"blue", Color::Blue}, {"yellow", Color::Yellow},
    {"cyan", Color::Cyan},   {"magenta", Color::Magenta},
};

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;

    const std::size_t width = length <= 4 ? 1 : 2;
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t channel = 0; channel < length / width; ++channel) {
        const char* first = digits.data() + channel * width;
        if (std::from_chars(first, first + width, bytes[channel], 16).ptr != first + width) return std::nullopt;
        if (width == 1) bytes[channel] *= 0x11;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::array<std::uint8_t, 4> Color::ToBytes() const {
    const auto toByte = [](float channel) { return SaturatingCast<std::uint8_t>(Round(channel * 255.0f)); };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

Hsv ToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    if (chroma == 0.0f || value == 0.0f) return {0.0f, 0.0f, value};

    const float sector = value == color.r   ? (color.g - color.b) / chroma
                         : value == color.g ? (color.b - color.r) / chroma + 2.0f
                                            : (color.r - color.g) / chroma + 4.0f;
    return {Repeat(sector / 6.0f, 1.0f), chroma / value, value};
}

Color FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float firstSector) {
        const float sector = Repeat(firstSector + hsv.h * 6.0f, 6.0f);
        return hsv.v * (1.0f - hsv.s * Clamp01(std::min(sector, 4.0f - sector)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), alpha};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, color] : NamedColors) {
        if (name == text) return color;
    }
    return std::nullopt;
}

std::string ToHexRgb(Color color) {
    return ToHexRgba(color).substr(0, 6);
}

std::string ToHexRgba(Color color) {
    const auto [r, g, b, a] = color.ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

}  // namespace Base
