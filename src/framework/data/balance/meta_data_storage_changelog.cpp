/*
 * Binds the two columns of a changelog row to its fields and makes a short label from them, with
 * the version first and the changes in brackets.
 */
#include "framework/data/balance/meta_data_storage_changelog.h"

#include "base/text.h"
#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

using Quorbit::DataManagement::ApplicationSheetAttribute;
using Quorbit::DataManagement::ColumnAttribute;
using Quorbit::DataManagement::PreserveCaseAttribute;

void MetaDataStorageNodeChangelog::Describe(Base::TypeBuilder<MetaDataStorageNodeChangelog>& type) {
    using Self = MetaDataStorageNodeChangelog;
    type.Extends<MetaDataStorageNode>()
        .Mark(ApplicationSheetAttribute())
        .Field("version", &Self::version, ColumnAttribute("Version"))
        .Field("changes", &Self::changes, ColumnAttribute("Changes"), PreserveCaseAttribute());
}

std::string MetaDataStorageNodeChangelog::GetDisplayName(int, const List&) const {
    // Up to 23 code points are shown whole. From 24 on the text is cut to 20, and the three dots
    // bring it back to 23, so cutting never makes a label longer.
    constexpr std::size_t LongestShown = 23;
    constexpr std::size_t CutLength = 20;

    if (changes.empty()) return version.ToString();
    const bool fits = Base::CountCodePoints(changes) <= LongestShown;
    return version.ToString() + " [" + (fits ? changes : Base::Substring(changes, 0, CutLength) + "...") + "]";
}

}  // namespace Template
