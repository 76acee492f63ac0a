#pragma once

#include <limits>

#include "base/color.h"
#include "base/maths.h"

namespace Engine {

class DrawList;
class InlineSpriteSource;
class TextGenerator;

/// What changes the picture of a text but not its layout. Lengths are in ems.
struct TextLook {
    static constexpr int Unlimited = std::numeric_limits<int>::max();

    Base::Color color = Base::Color::White;
    Base::Color outlineColor = Base::Color::Black;
    float outlineWidth = 0.0f;
    Base::Color shadowColor = Base::Color::Clear;
    Base::Vec2 shadowOffset{0.0f, -0.06f};
    float shadowSoftness = 0.0f;
    int maxVisibleCharacters = Unlimited;
    int maxVisibleWords = Unlimited;
    /// Aligns the text by its last visible line, so that it moves up while it is revealed.
    bool useMaxVisibleDescender = false;
};

/// How many characters from the start of a populated text the look's limits let through.
int CountVisibleCharacters(const TextGenerator& generator, const TextLook& look);

/// Appends the shadows, then the outlines, the letters and the inline sprites of a populated text.
void AppendTextMesh(const TextGenerator& generator, const TextLook& look, Base::Vec2 topLeft,
                    const InlineSpriteSource* sprites, DrawList& list);

}  // namespace Engine
