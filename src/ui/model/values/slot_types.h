#pragma once

#include <vector>

#include "ui/model/values/value_structs.h"

// What slots can hold. Include the header of a type where a slot of it is declared or described.

namespace Engine {
class Font;
class Material;
class Sprite;
class Texture;
enum class FontStyle;
enum class InputContentType;
enum class TextAnchor;
}  // namespace Engine

namespace Platform {
class VideoClip;
}

namespace Quorbit::Cache {
class CacheUrl;
}

namespace Quorbit::Localisation {
class ILocalisationConverter;
class LocalisationString;
}  // namespace Quorbit::Localisation

namespace Quorbit::Ui {

using Cache::CacheUrl;
using Localisation::ILocalisationConverter;
using Localisation::LocalisationString;

class LocalisationDataValue;
struct RectTransformInset;

/// The everyday names of the value types, wrapped in a node's slots or in a populator's element values.
template <template <class> class Of>
struct ValueKinds {
    using BooleanValue = Of<bool>;
    using IntegerValue = Of<int>;
    using FloatValue = Of<float>;
    using ColourValue = Of<Base::Color>;
    using RectangleValue = Of<Base::Rect>;
    using Vector3Value = Of<Base::Vec3>;
    using StringValue = Of<std::string>;
    using StringBoolPairValue = Of<StringBoolPair>;
    using StringIntPairValue = Of<StringIntPair>;
    using StringFloatPairValue = Of<StringFloatPair>;
    using CacheUrlValue = Of<CacheUrl>;
    using SpriteValue = Of<Engine::Handle<Engine::Sprite>>;
    using SpriteArrayValue = Of<std::vector<Engine::Handle<Engine::Sprite>>>;
    using TextureValue = Of<Engine::Handle<Engine::Texture>>;
    using MaterialValue = Of<Engine::Handle<Engine::Material>>;
    using PrefabValue = Of<Engine::Handle<Engine::GameObject>>;
    using RectTransformValue = Of<Engine::Handle<Engine::RectTransform>>;
    using RectTransformChildValue = Of<RectTransformChild>;
    using TransformInsetValue = Of<RectTransformInset>;
    using FontValue = Of<Engine::Handle<Engine::Font>>;
    using VideoClipValue = Of<Engine::Handle<::Platform::VideoClip>>;
    using FontStyleValue = Of<Engine::FontStyle>;
    using TextAnchorValue = Of<Engine::TextAnchor>;
    using InputContentTypeValue = Of<Engine::InputContentType>;
    // Plain and rich texts share their fonts and styles.
    using LettrixFontValue = FontValue;
    using LettrixFontStyleValue = FontStyleValue;

    template <class Enum>
    using EnumerationValue = Of<Enum>;
};

}  // namespace Quorbit::Ui
