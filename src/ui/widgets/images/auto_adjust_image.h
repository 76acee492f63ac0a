#pragma once

#include "engine/canvas/image.h"

namespace Quorbit::Ui {

/// Shrinks the borders of a sliced sprite when the image is smaller than the sprite.
class AutoAdjustImage : public Engine::Image {
public:
    static void Describe(Base::TypeBuilder<AutoAdjustImage>& type);

    virtual void UpdatePixelsPerUnit();

    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

protected:
    void UpdateGeometry() override;

private:
    bool autoPixelsPerUnit = false;
};

}  // namespace Quorbit::Ui
