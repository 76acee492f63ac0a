#pragma once

#include <span>

#include "engine/canvas/graphic.h"

namespace Engine {

/// Draws a shifted copy of its object's graphic behind it, in one colour.
class Shadow : public UiBehaviour, public IMeshModifier {
public:
    static void Describe(Base::TypeBuilder<Shadow>& type);

    Base::Color GetEffectColor() const { return effectColor; }
    void SetEffectColor(Base::Color value);
    Base::Vec2 GetEffectDistance() const { return effectDistance; }
    void SetEffectDistance(Base::Vec2 value);

    void ModifyMesh(DrawList& mesh) override;

protected:
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }

    /// One copy for each of these factors of the effect distance.
    virtual std::span<const Base::Vec2> GetDirections() const;

private:
    void SetGraphicDirty();

    Base::Color effectColor = Base::Color::Black.WithAlpha(0.5f);
    Base::Vec2 effectDistance{1.0f, -1.0f};
    DrawList original;
};

/// A shadow on all four diagonals.
class Outline : public Shadow {
protected:
    std::span<const Base::Vec2> GetDirections() const override;
};

}  // namespace Engine
