#pragma once

#include "engine/text/text_graphic.h"

namespace Engine {

/// A text on a canvas that obeys tags and shows inline sprites.
class RichText : public TextGraphic {
public:
    RichText() : TextGraphic(true) {}
};

}  // namespace Engine
