#pragma once

#include <cstdint>
#include <string>

namespace Testing {

/// The bytes of an 8-bit mono WAV file that holds one level throughout.
inline std::string MakeWav(double seconds, char level = '\xc0') {
    constexpr std::uint32_t Frequency = 8000;
    const auto length = static_cast<std::uint32_t>(seconds * Frequency);
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto pair = [&](std::uint32_t first, std::uint32_t second) { return word(first | second << 16); };
    return "RIFF" + word(36 + length) + "WAVEfmt " + word(16) + pair(1, 1) + word(Frequency) + word(Frequency) +
           pair(1, 8) + "data" + word(length) + std::string(length, level);
}

}  // namespace Testing
