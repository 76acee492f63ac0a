#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace Engine {
class Image;
}

namespace Quorbit::Ui {

/// Tells its panel which part of the screen an opaque image hides.
class Occluder : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Occluder>& type);

    /// The product of the canvas groups on and above this object.
    float GetAlpha() const;
    /// In pixels. None unless the image is showing and not faded at all.
    std::optional<Base::Rect> GetOccludedArea() const;

private:
    bool IsMaterialOpaque() const;

    Engine::Handle<Engine::Image> image;
    /// A property of the image's material that must also be 1; may be empty.
    std::string imageAlphaShaderProperty;
};

}  // namespace Quorbit::Ui
