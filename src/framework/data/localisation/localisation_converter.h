#pragma once

#include <string>

namespace Quorbit {
namespace Localisation {

/// Turns localisation keys into the active language's texts.
class ILocalisationConverter {
public:
    virtual ~ILocalisationConverter() = default;

    /// "de"
    virtual std::string GetLanguage() const = 0;
    /// "de-AT"
    virtual std::string GetLanguageCode() const = 0;
    /// A key that has no text comes back as it is.
    virtual std::string ConvertLocalisationText(const std::string& key) const = 0;
};

}  // namespace Localisation

using Localisation::ILocalisationConverter;

}  // namespace Quorbit
