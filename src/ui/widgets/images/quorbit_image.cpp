/*
 * Lays optional overrides for sprite, colour, alpha and material over an image, and can fit the
 * pixels per unit to its rectangle. The getters choose between override and base value, and the
 * setters mark the image dirty only when something changed.
 */
#include "ui/widgets/images/quorbit_image.h"

#include "engine/render/material.h"
#include "ui/widgets/set_property_utility.h"

namespace Quorbit::Ui {

namespace {

// Two absent colours are alike, but an absent one never equals a present one, not even white.
bool AreAlike(const std::optional<Base::Color>& a, const std::optional<Base::Color>& b) {
    if (!a || !b) return !a && !b;
    return Base::Approximately(Base::Vec4(a->r, a->g, a->b, a->a), Base::Vec4(b->r, b->g, b->b, b->a));
}

}  // namespace

void QuorbitImage::Describe(Base::TypeBuilder<QuorbitImage>& type) {
    type.Extends<Engine::Image>()
        .Field("useEmptySprite", &QuorbitImage::useEmptySprite)
        .Property("alpha", &QuorbitImage::GetAlpha, &QuorbitImage::SetAlpha)
        .Field("overrideColour", &QuorbitImage::overrideColour)
        .Field("overrideMaterial", &QuorbitImage::overrideMaterial)
        .Field("autoPixelsPerUnit", &QuorbitImage::autoPixelsPerUnit)
        .Field("spritePixelScale", &QuorbitImage::spritePixelScale);
}

Engine::Handle<Engine::Sprite> QuorbitImage::GetActiveSprite() const {
    // Returning null hides the assigned sprite without losing it, and HasBorders and
    // GetPixelsPerUnit then also treat the image as having none.
    return useEmptySprite ? nullptr : Image::GetActiveSprite();
}

void QuorbitImage::SetOverrideEmptySprite(bool value) {
    if (SetPropertyUtility::SetStruct(useEmptySprite, value)) SetAllDirty();
}

Base::Color QuorbitImage::GetActiveColour() const {
    const Base::Color colour = overrideColour.value_or(Image::GetColor());
    // The extra alpha multiplies the colour's own: 0.8 with an alpha of 0.5 gives 0.4.
    return colour.WithAlpha(colour.a * alpha);
}

void QuorbitImage::SetOverrideColour(std::optional<Base::Color> value) {
    if (AreAlike(overrideColour, value)) return;
    overrideColour = value;
    SetAllDirty();
}

void QuorbitImage::SetAlpha(float value) {
    // Marks only the vertices dirty, while the other setters here mark everything.
    if (SetPropertyUtility::SetStruct(alpha, value)) SetVerticesDirty();
}

Engine::Handle<Engine::Material> QuorbitImage::GetMaterial() {
    return overrideMaterial ? overrideMaterial : Image::GetMaterial();
}

void QuorbitImage::SetOverrideMaterial(Engine::Handle<Engine::Material> value) {
    if (SetPropertyUtility::SetClass(overrideMaterial, value)) SetAllDirty();
}

bool QuorbitImage::HasBorders(bool atSides, bool atTopAndBottom) const {
    const Engine::Handle<Engine::Sprite> shown = GetActiveSprite();
    if (!shown) return false;
    const auto has = [border = shown->GetBorder()](int edge) { return !Base::Approximately(border[edge], 0.0f); };
    // The match is exact: asking for borders at the sides only fails for a sprite that also has
    // one at the top. Edges 0 and 2 are the sides.
    return has(0) == atSides && has(2) == atSides && has(1) == atTopAndBottom && has(3) == atTopAndBottom;
}

float QuorbitImage::GetPixelsPerUnit() const {
    const Engine::Handle<Engine::Sprite> shown = GetActiveSprite();
    if (autoPixelsPerUnit && shown) {
        const Base::Vec2 ratio = shown->GetSize() / GetPixelAdjustedRect().GetSize();
        // A sprite sliced along one axis is fitted by the other: 90 high in a rectangle 30 high
        // gives 3. A nine-sliced one is fitted only when the rectangle is smaller than the sprite
        // in some direction.
        if (IsHorizontalSliced()) return ratio.y;
        if (IsVerticalSliced()) return ratio.x;
        if (IsNineSliced() && (ratio.x > 1.0f || ratio.y > 1.0f)) return std::max(ratio.x, ratio.y);
    }
    return Image::GetPixelsPerUnit();
}

// Moves a stored pixel scale into the multiplier as its inverse, so 0.5 becomes 2. The scale is
// then reset to 1, which keeps a second call from converting again, and a multiplier already set
// to something other than 1 is kept.
void QuorbitImage::OnAfterDeserialise() {
    if (Base::Approximately(spritePixelScale, 1.0f) || !Base::Approximately(GetPixelsPerUnitMultiplier(), 1.0f)) return;
    SetPixelsPerUnitMultiplier(1.0f / std::exchange(spritePixelScale, 1.0f));
}

}  // namespace Quorbit::Ui
