#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/render/pixel_buffer.h"

namespace Engine {

/// Reads PNG or JPEG data, or SVG at its own size. Throws FormatError for anything else.
PixelBuffer DecodeImage(std::span<const std::uint8_t> data);

std::vector<std::uint8_t> EncodePng(const PixelBuffer& picture);
/// `quality` runs from 1 to 100.
std::vector<std::uint8_t> EncodeJpeg(const PixelBuffer& picture, int quality);

/// Throws IoError when the file cannot be written.
void SavePng(const PixelBuffer& picture, const std::filesystem::path& file);

}  // namespace Engine
