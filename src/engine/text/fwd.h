#pragma once

#include "engine/core/fwd.h"

/// For headers that only store handles to text components and fonts, or take or give them.
namespace Engine {

class Font;
class RichText;
class Text;
class TextGraphic;
class Typeface;
class WorldText;

}  // namespace Engine
