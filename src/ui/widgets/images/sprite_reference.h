#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/component.h"

namespace Quorbit::Ui {

/// The root of an object template that stands for one sprite, so that the sprite can be loaded by name.
class SpriteReference : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<SpriteReference>& type) {
        type.Extends<Engine::Component>().Field("sprite", &SpriteReference::sprite);
    }

    Engine::Handle<Engine::Sprite> sprite;
};

}  // namespace Quorbit::Ui
