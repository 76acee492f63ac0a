#pragma once

#include "base/codec.h"

namespace Engine {

/// Distances inwards from four edges. Content writes one number for all of them, [horizontal, vertical], or
/// [left, top, right, bottom].
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    /// Throws FormatError unless there are one, two or four.
    static Insets FromNumbers(const std::vector<float>& numbers);
};

}  // namespace Engine

template <>
struct Base::Codec<Engine::Insets> : ValueCodec<Engine::Insets> {
    static void Read(Engine::Insets& value, const Json& json, ReadContext& context);
};
