#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "base/enum_names.h"
#include "base/json.h"
#include "base/type_info.h"

// Markers that steer JsonicHelper and the reflection queries. Content files take no notice of them.
//
//     type.Mark(SerialiseOptIn()).Field("clickTime", &Result::clickTime, SerialiseName("click_time"));
namespace Quorbit {

/// A described member counts as public unless it has this marker.
struct NonPublic : Base::Marker {};

/// The member is serialised whatever its visibility, and in an opted-in class too.
struct SerialiseInclude : Base::Marker {};
struct SerialiseIgnore : Base::Marker {};
/// On a class: only the members with a kind of SerialiseInclude are serialised. Derived classes inherit it.
struct SerialiseOptIn : Base::Marker {};

/// Includes the member under another key.
struct SerialiseName : SerialiseInclude {
    explicit SerialiseName(std::string propertyName) : name(std::move(propertyName)) {}

    std::string name;
};

/// Includes a member that is an `Enum`, or an optional one, and writes its name in place of its number.
class SerialiseEnumerationAsString : public SerialiseInclude {
public:
    template <Base::NamedEnum Enum>
    static SerialiseEnumerationAsString Of(std::string propertyName = {}, bool forceLowerCase = false) {
        // Two different types, which the check takes for one before the template is instantiated.
        return {std::move(propertyName), forceLowerCase, Base::EnumInfoOf<Enum>(),
                // NOLINTNEXTLINE(misc-redundant-expression)
                [](std::type_index type) { return type == typeid(Enum) || type == typeid(std::optional<Enum>); }};
    }

    /// Empty to keep the member's own.
    std::string name;
    bool lowerCase;
    const Base::EnumInfo& enumeration;
    bool (*canConvert)(std::type_index valueType);

private:
    SerialiseEnumerationAsString(std::string key, bool lower, const Base::EnumInfo& names,
                                 bool (*accepts)(std::type_index))
        : name(std::move(key)), lowerCase(lower), enumeration(names), canConvert(accepts) {}
};

/// Gives a member a form of its own, by translating its ordinary JSON on the way out and back on the way in.
struct SerialiseConverter : Base::Marker {
    using Translation = std::function<Base::Json(const Base::Json&)>;

    SerialiseConverter(std::string converterName, Translation onWrite, Translation onRead)
        : name(std::move(converterName)), write(std::move(onWrite)), read(std::move(onRead)) {}

    std::string name;
    Translation write;
    Translation read;
};

/// For editing tools: the one field that stands for the class.
struct SingleFieldClass : Base::Marker {
    explicit SingleFieldClass(std::string singleFieldName) : fieldName(std::move(singleFieldName)) {}

    std::string fieldName;
};

/// For editing tools: the class has a constructor meant for deserialisation.
struct SerialiseConstructor : Base::Marker {};

}  // namespace Quorbit
