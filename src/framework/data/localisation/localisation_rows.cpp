/*
 * Describes the fields of the language rows and the text rows, and brings the language codes of a
 * text row into one form once it has been read. LocalisationDataStorage searches the rows by
 * lower-case code, so a code left in mixed case would not be found.
 */
#include "framework/data/localisation/localisation_rows.h"

#include "base/text.h"
#include "framework/data/sheets/sheet_attributes.h"

namespace Quorbit::DataManagement {

void LocalisationDataStorageLanguage::Describe(Base::TypeBuilder<LocalisationDataStorageLanguage>& type) {
    type.Extends<LocalisationDataStorageBaseNode>()
        .Field("code", &LocalisationDataStorageLanguage::code, Base::Required)
        .Field("languageName", &LocalisationDataStorageLanguage::languageName, Base::Required)
        .Field("currencySymbols", &LocalisationDataStorageLanguage::currencySymbols);
}

void LocalisationDataStorageNode::Describe(Base::TypeBuilder<LocalisationDataStorageNode>& type) {
    type.Extends<LocalisationDataStorageBaseNode>()
        .Field("key", &LocalisationDataStorageNode::key, Base::Required, ColumnAttribute("Key", true),
               PrefixAttribute("loc_{Sheet}_"))
        .Field("localisationList", &LocalisationDataStorageNode::localisationList, Base::Required,
               ColumnRangeAttribute("en-GB,en-US"));
}

void LocalisationDataStorageNode::OnAfterDeserialise() {
    LocalisationDataStorageBaseNode::OnAfterDeserialise();
    Translations lowered;
    for (const auto& [language, translation] : localisationList) {
        const std::string code = Base::ToLower(language);
        // Lowering can make two columns collide: "en-GB" and "en-gb" both become "en-gb". The row
        // is then refused, so neither text silently wins, and localisationList is still as it was
        // read.
        if (!lowered.TryAdd(code, translation)) throw Base::FormatError("the language '{}' is given twice", code);
    }
    localisationList = std::move(lowered);
}

}  // namespace Quorbit::DataManagement
