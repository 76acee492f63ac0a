#pragma once

#include <optional>
#include <string>

#include "base/ordered_set.h"
#include "framework/data/localisation/localisation_rows.h"
#include "framework/data/sheets/data_storage.h"

namespace Quorbit::DataManagement {

class LocalisationDataStorageAsset : public DataStorageAssetOf<LocalisationDataStorageBaseNode> {
public:
    std::vector<std::string> GetNamePrefixList() const override { return {"DataStorage", "LocalisationDataStorage"}; }
};

/// A sheet of texts, read in one language at a time.
class LocalisationDataStorage : public DataStorageOf<LocalisationDataStorageAsset> {
public:
    using Map = Base::OrderedMap<std::string, Engine::Handle<LocalisationDataStorageNode>>;
    static constexpr std::string_view defaultLanguage = "en-us";

    static void Describe(Base::TypeBuilder<LocalisationDataStorage>& type);

    void SetLanguage(std::string_view code);
    /// Falls back through ever shorter language codes to "en-us". An unknown key comes back as it is.
    std::string Translate(const std::string& key) const;

    /// The rows by key. Throws ArgumentError when two share one.
    const Map& GetMap() const;
    /// The supported languages that any row has a text for.
    Base::OrderedSet<std::string> GetLocalisations() const;

    /// "zh-hans-cn" gives "zh-hans", and "zh" the default language, which itself has none and throws.
    static std::string TryGetFallbackLanguageCode(std::string_view code);
    /// The longest supported key that the id starts with.
    static std::optional<std::string> GetValidLocalisationCode(std::string_view languageId);

private:
    std::string assetHash;
    std::string language;
    mutable std::optional<Map> cachedMap;
};

}  // namespace Quorbit::DataManagement
