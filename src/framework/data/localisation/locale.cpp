/*
 * Works out the player's region and language, and answers which privacy rules a region falls
 * under. The region comes from the device alone, while a language stored in the preferences goes
 * before the device's. Codes, the culture and the region checks without an argument are all built
 * on these two.
 */
#include "framework/data/localisation/locale.h"

#include <algorithm>

#include "base/text.h"
#include "engine/core/machine/preferences.h"
#include "engine/core/services.h"
#include "platform/device/device_locale.h"

namespace Quorbit::Locale {
namespace {

struct CachedCulture {
    // Looked up once, when the object is built, from the language and region of that moment.
    const Base::Culture& culture = Base::Culture::ForLanguage(GetLanguageCode());
};

bool IsOneOf(std::string_view region, std::initializer_list<std::string_view> regions) {
    // Only the region is upper-cased, so "de" matches "DE", but the lists themselves must be in
    // capitals.
    return std::ranges::find(regions, Base::ToUpper(region)) != regions.end();
}

}  // namespace

std::string GetRegion() {
    const auto country = Engine::Service<Platform::IDeviceLocale>().GetCountry();
    return Base::ToUpper(country ? *country : defaultRegion);
}

std::string GetDeviceLanguage() {
    const auto language = Engine::Service<Platform::IDeviceLocale>().GetLanguage();
    return Base::ToLower(language ? *language : defaultLanguage);
}

std::string GetLanguage() {
    // The device's language is only the fallback and is not stored by this call.
    return Engine::Service<Engine::Preferences>().GetString(languageKey, GetDeviceLanguage());
}

void SetLanguage(std::string_view language) {
    Engine::Service<Engine::Preferences>().SetString(languageKey, language);
}

std::string GetIdentifier() {
    return GetLanguage() + "_" + GetRegion();
}

std::string GetLanguageCode() {
    // Hyphenated for the culture lookup: "en" and "GB" give "en-GB" here and "en_GB" from
    // GetIdentifier.
    return GetLanguage() + "-" + GetRegion();
}

const Base::Culture& GetCultureInfo() {
    return Engine::Shared<CachedCulture>().culture;
}

bool IsEuRegion(std::string_view region) {
    return IsOneOf(region, {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
                            "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"});
}

bool IsEeaRegion(std::string_view region) {
    return IsOneOf(region, {"IS", "LI", "NO"}) || IsEuRegion(region);
}

bool IsDpa18Region(std::string_view region) {
    return IsOneOf(region, {"GB"});
}

bool IsGdprRegion(std::string_view region) {
    // "NO" is not in the EU list but passes through the EEA one; "GB" passes only through the
    // first check.
    return IsDpa18Region(region) || IsEeaRegion(region);
}

bool IsCcpaRegion(std::string_view region) {
    return IsOneOf(region, {"US"});
}

bool IsEuRegion() {
    return IsEuRegion(GetRegion());
}

bool IsGdprRegion() {
    return IsGdprRegion(GetRegion());
}

bool IsCcpaRegion() {
    return IsCcpaRegion(GetRegion());
}

}  // namespace Quorbit::Locale
