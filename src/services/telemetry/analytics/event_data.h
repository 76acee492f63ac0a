#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/enum_names.h"
#include "base/ordered_map.h"

namespace Quorbit::Analytics {

/// A member of any described enumeration, which remembers the enumeration.
class EnumerationValue {
public:
    template <Base::NamedEnum Enum>
    EnumerationValue(Enum member) : type(&Base::EnumInfoOf<Enum>()), value(static_cast<std::int64_t>(member)) {}

    template <Base::NamedEnum Enum>
    bool Is() const {
        return type == &Base::EnumInfoOf<Enum>();
    }
    std::string GetName() const { return type->NameOf(value); }

    bool operator==(const EnumerationValue&) const = default;

private:
    const Base::EnumInfo* type;
    std::int64_t value;
};

/// Controllers test the exact kind and never convert: a double where they expect a float is dropped.
using EventValue = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool, EnumerationValue>;
using EventData = Base::OrderedMap<std::string, EventValue>;

/// Null when the key is absent or holds another kind.
template <class Kind>
const Kind* FindValue(const EventData& data, std::string_view key) {
    return std::get_if<Kind>(data.Find(key));
}

/// Numbers in their shortest form, flags as "True" or "False", members by name.
std::string ToText(const EventValue& value);

}  // namespace Quorbit::Analytics
