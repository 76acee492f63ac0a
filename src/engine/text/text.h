#pragma once

#include "engine/text/text_graphic.h"

namespace Engine {

/// A plain text on a canvas: it shows tags as they are written.
class Text : public TextGraphic {
public:
    Text() : TextGraphic(false) {}
};

}  // namespace Engine
