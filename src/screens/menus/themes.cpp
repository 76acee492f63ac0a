/*
 * Finds a theme in a list by comparing one member of each entry with a key. The GetTheme overloads
 * differ only in the member they hand to FirstOrDefault, and both collections share it. The
 * Describe methods register the fields under their names.
 */
#include "screens/menus/themes.h"

#include <algorithm>

#include "engine/canvas/sprite.h"

void ThemeCollection::Theme::Describe(Base::TypeBuilder<Theme>& type) {
    type.Field("id", &Theme::id)
        .Field("upgradeId", &Theme::upgradeId)
        .Field("areaId", &Theme::areaId)
        .Field("themeIcon", &Theme::themeIcon)
        .Field("primaryColour", &Theme::primaryColour)
        .Field("secondaryColour", &Theme::secondaryColour);
}

void ThemeCollection::Describe(Base::TypeBuilder<ThemeCollection>& type) {
    type.Extends<Engine::Asset>().Field("themes", &ThemeCollection::themes);
}

namespace {

// Returns a copy, so a caller may keep it after the list changes. Duplicates resolve to the
// earliest entry, and an empty list gives a Theme with its default values.
template <class Theme, class Key, class Member>
Theme FirstOrDefault(const std::vector<Theme>& themes, const Key& key, Member member) {
    const auto found = std::ranges::find(themes, key, member);
    if (found != themes.end()) return *found;
    return themes.empty() ? Theme{} : themes.front();
}

}  // namespace

auto ThemeCollection::GetTheme(const std::string& id) const -> Theme {
    return FirstOrDefault(themes, id, &Theme::id);
}

auto ThemeCollection::GetTheme(Template::AreaId id) const -> Theme {
    return FirstOrDefault(themes, id, &Theme::areaId);
}

// A theme that leaves upgradeId unset holds InputRate, so it also matches a search for InputRate.
// List order then decides which one is returned.
auto ThemeCollection::GetTheme(Template::IdleUpgrade id) const -> Theme {
    return FirstOrDefault(themes, id, &Theme::upgradeId);
}

void IAPThemeData::Theme::Describe(Base::TypeBuilder<Theme>& type) {
    type.Field("id", &Theme::id)
        .Field("primaryColour", &Theme::primaryColour)
        .Field("secondaryColour", &Theme::secondaryColour)
        .Field("tertiaryColour", &Theme::tertiaryColour);
}

Base::Color IAPThemeData::Theme::Colour(ColourEnum which) const {
    switch (which) {
        case ColourEnum::Secondary: return secondaryColour;
        case ColourEnum::Tertiary: return tertiaryColour;
        // Covers Primary and any value outside the enum.
        default: return primaryColour;
    }
}

void IAPThemeData::Describe(Base::TypeBuilder<IAPThemeData>& type) {
    type.Extends<Engine::Asset>().Field("themes", &IAPThemeData::themes);
}

auto IAPThemeData::GetTheme(const std::string& id) const -> Theme {
    return FirstOrDefault(themes, id, &Theme::id);
}
