#pragma once

#include <string>
#include <string_view>

#include "base/culture.h"

/// The player's language and region, and which privacy rules apply there.
namespace Quorbit::Locale {

inline constexpr std::string_view defaultRegion = "US";
inline constexpr std::string_view defaultLanguage = "en";
inline constexpr std::string_view defaultLanguageCode = "en-US";
inline constexpr std::string_view languageKey = "Locale_Language";

/// In upper case.
std::string GetRegion();
/// In lower case.
std::string GetDeviceLanguage();
/// The player's choice, or else the device's language.
std::string GetLanguage();
void SetLanguage(std::string_view language);
/// "de_AT"
std::string GetIdentifier();
/// "de-AT"
std::string GetLanguageCode();
/// Fixed by its first use: a later change of language does not reach it.
const Base::Culture& GetCultureInfo();

bool IsEuRegion(std::string_view region);
bool IsEeaRegion(std::string_view region);
bool IsDpa18Region(std::string_view region);
bool IsGdprRegion(std::string_view region);
bool IsCcpaRegion(std::string_view region);

// The same, of the device's region.
bool IsEuRegion();
bool IsGdprRegion();
bool IsCcpaRegion();

}  // namespace Quorbit::Locale
