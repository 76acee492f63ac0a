#pragma once

#include "engine/canvas/image.h"

namespace Quorbit::Ui {

/// Shades from one tint to another, downwards or to the right, through its own copy of the gradient material.
class GradientImage : public Engine::Image {
public:
    enum class Orientation { Vertical, Horizontal };
    friend DESCRIBE_ENUM(Orientation, Vertical, Horizontal)

    static void Describe(Base::TypeBuilder<GradientImage>& type);

    /// These show after the next `UpdateProperties`.
    void SetPrimaryTint(Base::Color value) { primaryTint = value; }
    void SetSecondaryTint(Base::Color value) { secondaryTint = value; }
    void UpdateProperties();

    /// The rectangle moved by the anchored position: (x, y, width, height).
    Base::Vec4 GetRectangle() const;

    Engine::Handle<Engine::Material> GetDefaultMaterial() override;

protected:
    void OnDestroy() override;
    void UpdateGeometry() override;
    void UpdateMaterial() override;

private:
    Base::Color primaryTint = Base::Color::White;
    Base::Color secondaryTint = Base::Color::White;
    Orientation orientation = Orientation::Vertical;
    Engine::Handle<Engine::Material> clonedMaterial;
};

}  // namespace Quorbit::Ui
