#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset.h"

namespace Engine {

/// The game's colours by name. There is one, at the resource path "palette".
class Palette : public Asset {
public:
    static void Describe(Base::TypeBuilder<Palette>& type);

    /// The colour of a name in the palette, or of a text such as "#rrggbb".
    static std::optional<Base::Color> Find(std::string_view text);

private:
    void SetColors(const Base::OrderedMap<std::string, std::string>& texts);

    Base::OrderedMap<std::string, Base::Color> colors;
};

}  // namespace Engine
