#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/data/localisation/localisation_converter.h"

namespace Quorbit {
namespace Localisation::LocalisationHelper {

std::span<const std::string_view> GetSupportedLocalisationKeys();

/// "loc_" and the key in lower case.
std::string FormatLocalisationKey(std::string_view key);
/// "loc_", the sheet as it is written, "_" and the key in lower case.
std::string FormatLocalisationKey(std::string_view sheet, std::string_view key);

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view key);
std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view sheet, std::string_view key);

}  // namespace Localisation::LocalisationHelper

namespace LocalisationHelper = Localisation::LocalisationHelper;

}  // namespace Quorbit
