#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "base/type_builder.h"
#include "base/type_info.h"

/// Markers that tie row classes and their fields to the tabs and columns of a spreadsheet, for an import tool. The game
/// itself reads none of them.
namespace Quorbit::DataManagement {

struct SourceAttribute : Base::Marker {};

/// The tab whose rows become objects of the class.
struct SheetAttribute : SourceAttribute {
    explicit SheetAttribute(std::string sheetName) : name(std::move(sheetName)) {}
    std::string name;
};

/// The tab that is named after the application. Without an identifier, the tool takes that of the game it builds.
struct ApplicationSheetAttribute : SheetAttribute {
    ApplicationSheetAttribute() : SheetAttribute({}) {}
    explicit ApplicationSheetAttribute(std::string identifier) : SheetAttribute(std::move(identifier)) {}
};

/// Those rows of a tab that meet a condition.
struct SheetConditionAttribute : SheetAttribute {
    SheetConditionAttribute(std::string sheetName, std::string selectCondition, std::string groupOrderQuery = {})
        : SheetAttribute(std::move(sheetName)),
          condition(std::move(selectCondition)),
          query(std::move(groupOrderQuery)) {}
    std::string condition;
    std::string query;
};

struct SheetGroupAttribute : SheetAttribute {
    SheetGroupAttribute(std::string sheetName, std::string groupColumnName, std::string secondaryColumnName = {})
        : SheetAttribute(std::move(sheetName)),
          column(std::move(groupColumnName)),
          secondaryColumn(std::move(secondaryColumnName)) {}
    std::string column;
    std::string secondaryColumn;
};

struct ColumnAttribute : SourceAttribute {
    explicit ColumnAttribute(std::string columnId, bool isUnique = false)
        : column(std::move(columnId)), unique(isUnique) {}
    std::string column;
    bool unique;
};

/// A run of columns, one for each element of the field.
struct ColumnRangeAttribute : SourceAttribute {
    explicit ColumnRangeAttribute(std::string startColumnId, std::string endColumnId = {})
        : startColumn(std::move(startColumnId)), endColumn(std::move(endColumnId)) {}
    std::string startColumn;
    std::string endColumn;
};

/// Within such an element, the field that takes the column's header, and the one that takes the cell.
struct ColumnNameAttribute : SourceAttribute {};
struct ColumnValueAttribute : SourceAttribute {};

/// A value looked up in another tab.
struct SelectColumnAttribute : SourceAttribute {
    SelectColumnAttribute(std::string sheetName, std::string columnId, std::string selectCondition)
        : sheet(std::move(sheetName)), column(std::move(columnId)), condition(std::move(selectCondition)) {}
    std::string sheet;
    std::string column;
    std::string condition;
};

struct QueryAttribute : SelectColumnAttribute {
    using SelectColumnAttribute::SelectColumnAttribute;
};

/// A parameter in the cell's text that the tool replaces.
struct SubstituteAttribute : Base::Marker {
    enum class ReplaceType { ApplicationIdentifier };

    explicit SubstituteAttribute(std::string name, ReplaceType replaceType = ReplaceType::ApplicationIdentifier)
        : parameter(std::move(name)), type(replaceType) {}
    std::string parameter;
    ReplaceType type;
};

struct PrefixAttribute : Base::Marker {
    explicit PrefixAttribute(std::string valuePrefix) : prefix(std::move(valuePrefix)) {}
    std::string prefix;
};

struct EmptyDefaultAttribute : Base::Marker {
    explicit EmptyDefaultAttribute(std::string value) : defaultValue(std::move(value)) {}
    std::string defaultValue;
};

struct OptionalColumnAttribute : Base::Marker {};
struct PreserveCaseAttribute : Base::Marker {};
/// The tab holds exactly one row.
struct SingleElementAttribute : Base::Marker {};
/// The field that identifies a UI node.
struct DataStorageNodeIdentifierAttribute : Base::Marker {};

/// The name of a tab, as a template argument.
template <std::size_t Length>
struct SheetName {
    constexpr SheetName(const char (&text)[Length]) { std::copy_n(text, Length, value); }
    char value[Length];
};

/// A row class that adds nothing to its parent but the tab that it is read from:
///
///     class MetaDataStorageIdleInputRate : public SheetRowOf<MetaDataStorageIdleRate, MetaDataStorageIdleInputRate,
///                                                            "Input Rate"> {};
template <class Parent, class Row, SheetName Tab>
class SheetRowOf : public Parent {
public:
    static void Describe(Base::TypeBuilder<Row>& type) {
        type.template Extends<Parent>().Mark(SheetAttribute(Tab.value));
    }
};

}  // namespace Quorbit::DataManagement

/// Markers for the settings that a tool may offer to its user.
namespace Quorbit::Configuration {

struct UserConfigurationDataAttribute : Base::Marker {
    UserConfigurationDataAttribute(const std::string& settingKey, int priority)
        : UserConfigurationDataAttribute(settingKey, settingKey, priority) {}
    UserConfigurationDataAttribute(std::string settingKey, std::string label, int priority)
        : key(std::move(settingKey)), displayName(std::move(label)), displayPriority(priority) {}
    std::string key;
    std::string displayName;
    int displayPriority;
};

struct UserConfigurationDataSetAttribute : Base::Marker {
    explicit UserConfigurationDataSetAttribute(std::string name) : dataSetName(std::move(name)) {}
    std::string dataSetName;
};

}  // namespace Quorbit::Configuration
