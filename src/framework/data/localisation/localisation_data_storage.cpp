/*
 * Looks up texts by key in a sheet, walking for each one from the active language code through
 * shorter codes to the default. SetLanguage has to run before Translate, which throws without a
 * language. Both the active code and the codes in the rows are in lower case, so they can be
 * compared exactly. The first call that needs the rows indexes them by key, and Translate and
 * GetLocalisations share that index.
 */
#include "framework/data/localisation/localisation_data_storage.h"

#include "base/text.h"
#include "framework/data/localisation/localisation_helper.h"

namespace Quorbit::DataManagement {

void LocalisationDataStorage::Describe(Base::TypeBuilder<LocalisationDataStorage>& type) {
    type.Extends<DataStorage>().Field("assetHash", &LocalisationDataStorage::assetHash);
}

void LocalisationDataStorage::SetLanguage(std::string_view code) {
    language = Base::ToLower(code);
}

std::string LocalisationDataStorage::Translate(const std::string& key) const {
    if (language.empty()) throw Base::InvalidOperationError("The language has not been set");
    const auto* row = GetMap().Find(key);
    if (!row) return key;

    // With "de-at" active this tries "de-at", "de" and "en-us". The test for the default language
    // has to come before the next step, because asking for the fallback of "en-us" throws.
    for (std::string candidate = language;; candidate = TryGetFallbackLanguageCode(candidate)) {
        if (const std::string* text = (*row)->localisationList.Find(candidate)) return *text;
        if (candidate == defaultLanguage) return fmt::format("Missing: {}: {}", language, key);
    }
}

const LocalisationDataStorage::Map& LocalisationDataStorage::GetMap() const {
    if (!cachedMap) {
        // Filled as a local first, so a duplicate key that throws leaves the cache empty instead
        // of half built.
        Map map;
        for (const auto& row : GetDataStorage<LocalisationDataStorageNode>()) map.Add(row->key, row);
        cachedMap = std::move(map);
    }
    return *cachedMap;
}

Base::OrderedSet<std::string> LocalisationDataStorage::GetLocalisations() const {
    Base::OrderedSet<std::string> codes;
    for (const auto& [key, row] : GetMap()) {
        for (const auto& [languageId, translation] : row->localisationList) {
            if (const auto code = GetValidLocalisationCode(languageId)) codes.Add(*code);
        }
    }
    return codes;
}

std::string LocalisationDataStorage::TryGetFallbackLanguageCode(std::string_view code) {
    if (code == defaultLanguage) {
        throw Base::InvalidOperationError("Trying to get the fallback language for the default language");
    }
    const std::size_t hyphen = code.rfind('-');
    return std::string(hyphen != std::string_view::npos ? code.substr(0, hyphen) : defaultLanguage);
}

std::optional<std::string> LocalisationDataStorage::GetValidLocalisationCode(std::string_view languageId) {
    const std::string id = Base::ToLower(languageId);
    std::optional<std::string> longest;
    for (const std::string_view key : LocalisationHelper::GetSupportedLocalisationKeys()) {
        // "zh-hans-cn" starts with both "zh" and "zh-hans"; comparing lengths keeps the second,
        // whatever the order of the list.
        if (id.starts_with(key) && (!longest || key.size() > longest->size())) longest = key;
    }
    return longest;
}

}  // namespace Quorbit::DataManagement
