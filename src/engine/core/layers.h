#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// One bit for each layer.
using LayerMask = std::uint32_t;

/// Layers sort scene objects for cameras and rays.
namespace Layers {

constexpr int Count = 32;
constexpr int Default = 0;
constexpr int Ui = 5;
constexpr int RenderTexture = 8;
constexpr int Buildings = 14;

constexpr LayerMask All = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < Count ? LayerMask{1} << layer : 0;
}

constexpr std::optional<int> Find(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "UI") return Ui;
    if (name == "RenderTexture") return RenderTexture;
    if (name == "Buildings") return Buildings;
    return std::nullopt;
}

}  // namespace Layers
}  // namespace Engine
