#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/enum_names.h"
#include "base/geometry.h"
#include "base/random.h"
#include "engine/core/fwd.h"
#include "engine/core/layers.h"
#include "engine/core/services.h"
#include "framework/utilities/world/navigation_target.h"

namespace Engine {
class Collider;
class RectTransform;
class ScrollView;
class Texture;
}  // namespace Engine

namespace Game {

enum class ColorMode { Replace, Add, Subtract, Multiply, Divide, Hue, Saturation, Lightness };
DESCRIBE_ENUM(ColorMode, Replace, Add, Subtract, Multiply, Divide, Hue, Saturation, Lightness)

/// Odds and ends that the game's code shares.
namespace TovikExtensions {

// Vectors

/// To the nearest multiple. Throws ArgumentError unless the interval is positive.
Base::Vec3 RoundTo(Base::Vec3 vector, int interval);
glm::ivec3 FloorToVector3Int(Base::Vec3 vector);
/// Each axis has its own `t`.
Base::Vec3 Lerp3(Base::Vec3 a, Base::Vec3 b, Base::Vec3 t);
/// Which of the transform's right, up and forward the direction mostly follows: -1, 0 or 1 for each.
Base::Vec3 DotProduct(const Engine::Transform& transform, Base::Vec3 facing);
/// The place of a cell in a grid that is centred on the origin.
Base::Vec3 ToVector3(Base::Vec2i vector, int gridCols, int gridRows, float height, float halfUnit);
inline Base::Vec3 ToVector3(glm::ivec3 vector) {
    return Base::Vec3(vector);
}

// Chance. A real range includes both ends; an integer range excludes its maximum.

/// The run's shared source.
inline Base::Random& GetGenerator() {
    return Engine::Service<Base::Random>();
}

/// Scatters x and y, and adds `z`.
glm::ivec3 Random(glm::ivec3 vector, int range, int z);
glm::ivec3 Random(glm::ivec3 vector, int min, int max, int z);
Base::Vec3 Random(Base::Vec3 vector, float range);
Base::Vec3 Random(Base::Vec3 vector, float xRange, float yRange, float zRange);
Base::Vec3 Random(Base::Vec3 vector, float min, float max);
/// Sampled on the navigation mesh again.
NavigationTarget Random(const NavigationTarget& navigationTarget, float range);
/// One of its characters. Throws ArgumentOutOfRangeError for the empty text.
std::string Random(std::string_view text);
/// With `precision` decimals, below `maxValue`.
float Next(Base::Random& generator, float minValue, float maxValue, int precision);

/// One of the first `maxIndex` items; the default value when the list is empty.
template <class T>
T Random(const std::vector<T>& list, int maxIndex = std::numeric_limits<int>::max()) {
    if (list.empty()) return T{};
    return list.at(GetGenerator().Range(0, std::min(static_cast<int>(list.size()), maxIndex)));
}

/// Throws ArgumentOutOfRangeError when the list is empty.
template <class T>
T Random(const std::vector<T>& list, Base::Random& generator) {
    return generator.Pick(list);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    GetGenerator().Shuffle(list);
}

// Colours

/// The average of them all, alpha included.
Base::Color Mix(Base::Color color, const std::vector<Base::Color>& operands);
Engine::Handle<Engine::Texture> ToTex(Base::Color color);
inline Base::Color ToAlpha(Base::Color color, float alpha) {
    return color.WithAlpha(alpha);
}
/// Keeps the base's alpha.
Base::Color ProcessColor(ColorMode mode, Base::Color baseColor, Base::Color opColor);
inline float Hue(Base::Color color) {
    return Base::ToHsv(color).h;
}
inline float Sat(Base::Color color) {
    return Base::ToHsv(color).s;
}
inline float Val(Base::Color color) {
    return Base::ToHsv(color).v;
}
/// These three answer an opaque colour.
Base::Color SetHue(Base::Color color, float hue);
Base::Color SetSat(Base::Color color, float sat);
Base::Color SetVal(Base::Color color, float val);

// Scene objects

/// The highest layer in the mask; -1 when it is empty.
int ToLayer(Engine::LayerMask layerMask);
void SetLayer(Engine::GameObject& parent, int layer, bool includeChildren = true);
/// These two destroy at the end of the frame.
void DestroyChildren(const Engine::GameObject& parent,
                     const std::vector<Engine::Handle<Engine::GameObject>>& exceptions = {});
void DestroyActiveChildren(const Engine::GameObject& parent,
                           const std::vector<Engine::Handle<Engine::GameObject>>& exceptions = {});
/// In the world, around every collider on its object and on the active ones below.
Base::Bounds TotalBounds(const Engine::Collider& collider);
/// Scrolls to the target, unless the content is within `seekRange` of it already.
void SnapTo(const Engine::ScrollView& scrollRect, Engine::RectTransform& content, const Engine::Transform& target,
            float seekRange);
void SnapToTop(Engine::RectTransform& content);

// Texts and lists

std::string FirstUpper(std::string_view text);

/// -1 when it is not there.
template <class List, class T>
int IndexOf(const List& list, const T& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class T>
bool Contains(const List& list, const T& item) {
    return IndexOf(list, item) >= 0;
}

/// The default value when the list is empty.
template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
std::vector<T> SafeConcat(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace TovikExtensions
}  // namespace Game
