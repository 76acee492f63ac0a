#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/enum_names.h"
#include "engine/core/asset.h"
#include "framework/data/balance/idle_enums.h"

namespace Engine {
class Sprite;
}

/// Colour themes looked up by id, area or kind of upgrade; the first theme stands in when none matches.
struct ThemeCollection : Engine::Asset {
    struct Theme {
        static void Describe(Base::TypeBuilder<Theme>& type);

        std::string id;
        Template::IdleUpgrade upgradeId = Template::IdleUpgrade::InputRate;
        Template::AreaId areaId = Template::AreaId::Area_Null;
        Engine::Handle<Engine::Sprite> themeIcon;
        Base::Color primaryColour = Base::Color{1, 1, 1, 1};
        Base::Color secondaryColour = Base::Color{1, 1, 1, 1};
    };

    static void Describe(Base::TypeBuilder<ThemeCollection>& type);

    /// A collection without themes gives a plain white one.
    Theme GetTheme(const std::string& id) const;
    Theme GetTheme(Template::AreaId id) const;
    Theme GetTheme(Template::IdleUpgrade id) const;

    std::vector<Theme> themes;
};

/// The colour themes of the hard-currency rows.
struct IAPThemeData : Engine::Asset {
    enum class ColourEnum { Primary, Secondary, Tertiary };
    friend DESCRIBE_ENUM(ColourEnum, Primary, Secondary, Tertiary)

    struct Theme {
        static void Describe(Base::TypeBuilder<Theme>& type);

        Base::Color Colour(ColourEnum which) const;

        std::string id;
        Base::Color primaryColour = Base::Color{1, 1, 1, 1};
        Base::Color secondaryColour = Base::Color{1, 1, 1, 1};
        Base::Color tertiaryColour = Base::Color{1, 1, 1, 1};
    };

    static void Describe(Base::TypeBuilder<IAPThemeData>& type);

    Theme GetTheme(const std::string& id) const;

    std::vector<Theme> themes;
};
