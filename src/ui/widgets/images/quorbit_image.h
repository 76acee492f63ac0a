#pragma once

#include <optional>

#include "engine/canvas/image.h"

namespace Quorbit::Ui {

/// An image whose sprite, colour and material can each be overridden and later given back, and whose sliced borders
/// can follow the size of its rectangle.
class QuorbitImage : public Engine::Image {
public:
    static void Describe(Base::TypeBuilder<QuorbitImage>& type);

    Engine::Handle<Engine::Sprite> GetActiveSprite() const override;
    /// While on, no sprite is active and the image is a plain rectangle.
    bool GetOverrideEmptySprite() const { return useEmptySprite; }
    void SetOverrideEmptySprite(bool value);

    /// The override colour, or else the graphic's own, with its alpha multiplied by the alpha factor.
    Base::Color GetActiveColour() const;
    Base::Color GetColor() const override { return GetActiveColour(); }
    /// Always has a value: the active colour.
    std::optional<Base::Color> GetOverrideColour() const { return GetActiveColour(); }
    void SetOverrideColour(std::optional<Base::Color> value);
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value);

    Engine::Handle<Engine::Material> GetMaterial() override;
    /// The material in effect, overridden or not.
    Engine::Handle<Engine::Material> GetOverrideMaterial() { return GetMaterial(); }
    void SetOverrideMaterial(Engine::Handle<Engine::Material> value);

    /// The hit-test threshold, counted from the opaque end.
    float GetEventAlphaThreshold() const { return 1.0f - GetAlphaHitTestMinimumThreshold(); }
    void SetEventAlphaThreshold(float value) { SetAlphaHitTestMinimumThreshold(1.0f - value); }

    /// The active sprite has side borders only, top and bottom borders only, or all four.
    bool IsHorizontalSliced() const { return HasBorders(true, false); }
    bool IsVerticalSliced() const { return HasBorders(false, true); }
    bool IsNineSliced() const { return HasBorders(true, true); }
    float GetPixelsPerUnit() const override;

protected:
    void OnAfterDeserialise() override;

private:
    bool HasBorders(bool atSides, bool atTopAndBottom) const;

    bool useEmptySprite = false;
    float alpha = 1.0f;
    std::optional<Base::Color> overrideColour;
    Engine::Handle<Engine::Material> overrideMaterial;
    bool autoPixelsPerUnit = false;
    /// The inverse of the pixels-per-unit multiplier, which older content gives in its place.
    float spritePixelScale = 1.0f;
};

}  // namespace Quorbit::Ui
