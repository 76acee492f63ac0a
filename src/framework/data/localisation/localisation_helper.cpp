/*
 * Builds the keys that texts are stored under, passes them to a converter, and lists the supported
 * language codes.
 */
#include "framework/data/localisation/localisation_helper.h"

#include <fmt/core.h>

#include "base/text.h"

namespace Quorbit::Localisation::LocalisationHelper {

std::span<const std::string_view> GetSupportedLocalisationKeys() {
    // Static, so the span stays valid after the return. "zh" stands beside "zh-hans" and
    // "zh-hant", so a search by prefix must not stop at its first match.
    static constexpr std::string_view keys[] = {
        "en", "fr", "es", "pt", "it", "de", "zh", "zh-hans", "zh-hant", "nl", "ja", "ko", "vi", "ru", "sv", "da", "fi",
        "nb", "tr", "el", "id", "ms", "th", "hi", "hu",      "pl",      "cs", "sk", "uk", "hr", "ca", "ro", "he", "ar"};
    return keys;
}

std::string FormatLocalisationKey(std::string_view key) {
    return "loc_" + Base::ToLower(key);
}

std::string FormatLocalisationKey(std::string_view sheet, std::string_view key) {
    // Only the key is lowered: the sheet "Worlds" and the key "Desert_Name" give
    // "loc_Worlds_desert_name".
    return fmt::format("loc_{}_{}", sheet, Base::ToLower(key));
}

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view key) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(key));
}

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view sheet, std::string_view key) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(sheet, key));
}

}  // namespace Quorbit::Localisation::LocalisationHelper
