/*
 * Resolves a font asset to a typeface in the shared Typefaces: the default one when no file is
 * named, otherwise that file at the wanted weight.
 */
#include "engine/text/font.h"

#include "engine/text/typeface.h"

namespace Engine {
namespace {

constexpr float HeaviestWeight = 0.2f;

}  // namespace

void Font::Describe(Base::TypeBuilder<Font>& type) {
    type.Extends<Asset>()
        .Field("file", &Font::file)
        .Field("extraWeight", &Font::extraWeight)
        .Field("fontSize", &Font::fontSize);
}

Typeface& Font::GetTypeface() const {
    Typefaces& typefaces = Shared<Typefaces>();
    // The weight is held to 0 to 0.2, so 0.5 opens as 0.2.
    return file.empty() ? typefaces.GetDefault() : typefaces.Open(file, Base::Clamp(extraWeight, 0, HeaviestWeight));
}

}  // namespace Engine
