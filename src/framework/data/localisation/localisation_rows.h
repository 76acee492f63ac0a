#pragma once

#include <string>

#include "base/ordered_map.h"
#include "framework/data/sheets/data_storage_node.h"

namespace Quorbit::DataManagement {

class LocalisationDataStorageBaseNode : public DataStorageNode {
protected:
    LocalisationDataStorageBaseNode() = default;
};

/// A language that a sheet offers.
class LocalisationDataStorageLanguage : public LocalisationDataStorageBaseNode {
public:
    static void Describe(Base::TypeBuilder<LocalisationDataStorageLanguage>& type);

    std::string GetDisplayName(int, const List&) const override { return code + " (" + languageName + ")"; }

    std::string code;
    std::string languageName;
    std::string currencySymbols;
};

/// One key, with its text in each language.
class LocalisationDataStorageNode : public LocalisationDataStorageBaseNode {
public:
    /// From a language code in lower case to the translation.
    using Translations = Base::OrderedMap<std::string, std::string>;

    static void Describe(Base::TypeBuilder<LocalisationDataStorageNode>& type);

    std::string GetDisplayName(int, const List&) const override { return key; }

    std::string key;
    Translations localisationList;

protected:
    /// The sheet's columns may name a language in any case. Throws FormatError for one named twice.
    void OnAfterDeserialise() override;
};

// A row class for each tab of the sheets.
class LocalisationBuildings : public LocalisationDataStorageNode {};
class LocalisationClasses : public LocalisationDataStorageNode {};
class LocalisationFTUE : public LocalisationDataStorageNode {};
class LocalisationModifiers : public LocalisationDataStorageNode {};
class LocalisationVideoRewards : public LocalisationDataStorageNode {};
class LocalisationWorlds : public LocalisationDataStorageNode {};
class LocalisationZones : public LocalisationDataStorageNode {};

}  // namespace Quorbit::DataManagement
