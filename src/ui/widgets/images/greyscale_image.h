/*
 * Swaps the image's default material for a greyscale one, which is returned as loaded, without a
 * copy for each image.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"

namespace Quorbit::Ui {

/// Draws its sprite without colour.
class GreyscaleImage : public Engine::Image {
public:
    Engine::Handle<Engine::Material> GetDefaultMaterial() override {
        return Engine::GetResources().Load<Engine::Material>("material_ui_defaultgreyscale");
    }
};

}  // namespace Quorbit::Ui
