/*
 * Looks up the text of a key when it is first read, and keeps it.
 */
#include "framework/data/localisation/localisation_string.h"

namespace Quorbit::Localisation {

void LocalisationString::SetKey(std::string key) {
    localisationKey = std::move(key);
    Refresh();
}

const std::string& LocalisationString::GetValue() const {
    if (isConverted) return localisationValue;
    localisationValue = converter ? converter->ConvertLocalisationText(localisationKey) : "*" + localisationKey;
    // The starred key does not count as converted, so a converter that arrives later is used on
    // the next read without a Refresh.
    isConverted = static_cast<bool>(converter);
    return localisationValue;
}

}  // namespace Quorbit::Localisation
