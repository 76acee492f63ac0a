#include "framework/utilities/extensions/tovik_extensions.h"

#include <bit>

#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"

namespace Game::TovikExtensions {
namespace {

using Base::Color;
using Base::Vec3;

/// How far above a target the view's edge stays.
constexpr float SnapMargin = 50;

/// Draws for x, y and z in that order, so that a seed gives the same run with every compiler.
Vec3 DrawBetween(Vec3 min, Vec3 max) {
    Vec3 drawn;
    for (int axis = 0; axis < 3; ++axis) drawn[axis] = GetGenerator().Range(min[axis], max[axis]);
    return drawn;
}

Color Rebuild(Color color, float Base::Hsv::*channel, float value) {
    Base::Hsv hsv = Base::ToHsv(color);
    hsv.*channel = value;
    return Base::FromHsv(hsv);
}

Color Combine(ColorMode mode, Color base, Color operand) {
    switch (mode) {
        case ColorMode::Replace: return operand;
        case ColorMode::Add: return base + operand;
        case ColorMode::Subtract: return base - operand;
        case ColorMode::Multiply: return base * operand;
        case ColorMode::Divide: return {base.r / operand.r, base.g / operand.g, base.b / operand.b};
        case ColorMode::Hue: return SetHue(base, Hue(operand));
        case ColorMode::Saturation: return SetSat(base, Sat(operand));
        case ColorMode::Lightness: return SetVal(base, Val(operand));
    }
    return base;
}

}  // namespace

Vec3 RoundTo(Vec3 vector, int interval) {
    if (interval <= 0) throw Base::ArgumentError("interval argument must be above 0");
    const auto step = static_cast<float>(interval);
    return Vec3(Base::Round(vector.x / step), Base::Round(vector.y / step), Base::Round(vector.z / step)) * step;
}

glm::ivec3 FloorToVector3Int(Vec3 vector) {
    return {Base::FloorToInt(vector.x), Base::FloorToInt(vector.y), Base::FloorToInt(vector.z)};
}

Vec3 Lerp3(Vec3 a, Vec3 b, Vec3 t) {
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

Vec3 DotProduct(const Engine::Transform& transform, Vec3 facing) {
    const auto along = [&](Vec3 axis) { return glm::sign(Base::Round(glm::dot(facing, axis))); };
    return {along(transform.GetRight()), along(transform.GetUp()), along(transform.GetForward())};
}

Vec3 ToVector3(Base::Vec2i vector, int gridCols, int gridRows, float height, float halfUnit) {
    const Base::Vec2 place = Base::Vec2(vector) - Base::Vec2(gridCols, gridRows) * halfUnit - halfUnit;
    return {place.x, height, place.y};
}

glm::ivec3 Random(glm::ivec3 vector, int range, int z) {
    return Random(vector, Base::WrappingSubtract(0, range), range, z);
}

glm::ivec3 Random(glm::ivec3 vector, int min, int max, int z) {
    vector.x = Base::WrappingAdd(vector.x, GetGenerator().Range(min, max));
    vector.y = Base::WrappingAdd(vector.y, GetGenerator().Range(min, max));
    vector.z = Base::WrappingAdd(vector.z, z);
    return vector;
}

Vec3 Random(Vec3 vector, float range) {
    return Random(vector, -range, range);
}

Vec3 Random(Vec3 vector, float xRange, float yRange, float zRange) {
    const Vec3 range(xRange, yRange, zRange);
    return vector + DrawBetween(-range, range);
}

Vec3 Random(Vec3 vector, float min, float max) {
    return vector + DrawBetween(Vec3(min), Vec3(max));
}

NavigationTarget Random(const NavigationTarget& navigationTarget, float range) {
    return {Random(navigationTarget.GetPosition(), range), navigationTarget.GetRotation()};
}

std::string Random(std::string_view text) {
    const std::u32string characters = Base::DecodeUtf8(text);
    return Base::EncodeUtf8({&GetGenerator().Pick(characters), 1});
}

float Next(Base::Random& generator, float minValue, float maxValue, int precision) {
    const float factor = std::pow(10.0f, static_cast<float>(precision));
    return static_cast<float>(
               generator.Range(Base::TruncateToInt(factor * minValue), Base::TruncateToInt(factor * maxValue))) /
           factor;
}

Color Mix(Color color, const std::vector<Color>& operands) {
    for (const Color operand : operands) color = color + operand;
    return color * (1.0f / static_cast<float>(operands.size() + 1));
}

Engine::Handle<Engine::Texture> ToTex(Color color) {
    return Engine::Texture::Create(2, 2, color);
}

Color ProcessColor(ColorMode mode, Color baseColor, Color opColor) {
    return Combine(mode, baseColor, opColor).WithAlpha(baseColor.a);
}

Color SetHue(Color color, float hue) {
    return Rebuild(color, &Base::Hsv::h, hue);
}

Color SetSat(Color color, float sat) {
    return Rebuild(color, &Base::Hsv::s, sat);
}

Color SetVal(Color color, float val) {
    return Rebuild(color, &Base::Hsv::v, val);
}

int ToLayer(Engine::LayerMask layerMask) {
    return static_cast<int>(std::bit_width(layerMask)) - 1;
}

void SetLayer(Engine::GameObject& parent, int layer, bool includeChildren) {
    parent.SetLayer(layer);
    if (!includeChildren) return;
    for (int i = 0; i < parent.GetChildCount(); ++i) SetLayer(parent.GetChild(i), layer, true);
}

void DestroyChildren(const Engine::GameObject& parent,
                     const std::vector<Engine::Handle<Engine::GameObject>>& exceptions) {
    for (const auto& child : parent.GetChildren()) {
        if (!Contains(exceptions, child)) Engine::Destroy(child);
    }
}

void DestroyActiveChildren(const Engine::GameObject& parent,
                           const std::vector<Engine::Handle<Engine::GameObject>>& exceptions) {
    for (const auto& child : parent.GetChildren()) {
        if (child->IsActiveInHierarchy() && !Contains(exceptions, child)) Engine::Destroy(child);
    }
}

Base::Bounds TotalBounds(const Engine::Collider& collider) {
    Base::Bounds bounds = collider.GetBounds();
    for (const auto& other : collider.GetComponentsInChildren<Engine::Collider>())
        bounds.Encapsulate(other->GetBounds());
    return bounds;
}

void SnapTo(const Engine::ScrollView& scrollRect, Engine::RectTransform& content, const Engine::Transform& target,
            float seekRange) {
    Engine::Canvas::ForceUpdateCanvases();
    const auto heightOf = [&](const Engine::Transform& transform) {
        return scrollRect.GetTransform().InverseTransformPoint(transform.GetPosition()).y;
    };
    const float y = heightOf(content) - heightOf(target) - SnapMargin;
    // A scroll that is needed at all leaves twice the margin.
    if (Base::Distance(content.GetAnchoredPosition(), Base::Vec2(0, y)) > seekRange)
        content.SetAnchoredPosition({0, y - SnapMargin});
}

void SnapToTop(Engine::RectTransform& content) {
    Engine::Canvas::ForceUpdateCanvases();
    content.SetAnchoredPosition({0, 0});
}

std::string FirstUpper(std::string_view text) {
    return Base::ToUpper(Base::Substring(text, 0, 1)) + Base::Substring(text, 1);
}

}  // namespace Game::TovikExtensions
