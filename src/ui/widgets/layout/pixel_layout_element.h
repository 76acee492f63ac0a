#pragma once

#include "ui/widgets/layout/scaled_layout_element.h"

namespace Engine {
class Canvas;
}

namespace Quorbit::Ui {

/// A layout element whose sizes are in pixels of the screen.
class PixelLayoutElement : public MultipliedLayoutElement {
public:
    static void Describe(Base::TypeBuilder<PixelLayoutElement>& type);

protected:
    float GetSizeFactor() const override;

private:
    Engine::Handle<Engine::Canvas> canvas;
};

/// A layout element whose sizes are in points, which are the same length on every screen.
class PointLayoutElement : public PixelLayoutElement {
protected:
    void OnEnable() override;
    float GetSizeFactor() const override;

private:
    float devicePointDpi = 0.0f;
};

/// A point element that marks the place of a notch. Its two fields are only notes for the designer.
class IPhoneXNotchLayoutElement : public PointLayoutElement {
public:
    enum class Placement { Top, Bottom };
    friend DESCRIBE_ENUM(Placement, Top, Bottom)
    enum class Orientation { Portrait, Landscape };
    friend DESCRIBE_ENUM(Orientation, Portrait, Landscape)

    static void Describe(Base::TypeBuilder<IPhoneXNotchLayoutElement>& type);

private:
    Placement placement = Placement::Top;
    Orientation orientation = Orientation::Portrait;
};

}  // namespace Quorbit::Ui
