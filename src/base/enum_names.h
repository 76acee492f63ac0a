#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its names, for content, JSON and NameOf. Goes in the enumeration's namespace, or inside its
/// class after the word `friend`:
///
///     enum class Gate { Open, Shut = 4 };
///     DESCRIBE_ENUM(Gate, Open, Shut)
#define DESCRIBE_ENUM(Type, ...) DESCRIBE_ENUM_NAMED(Type, #Type, __VA_ARGS__)

/// The same, under a name other than the type's spelling here: for an enumeration that is known by an alias.
#define DESCRIBE_ENUM_NAMED(Type, typeName, ...)                                                              \
    inline const ::Base::EnumInfo& DescribeEnum(Type) {                                                       \
        using enum Type;                                                                                      \
        static const ::Base::EnumInfo info(typeName, #__VA_ARGS__, std::initializer_list<Type>{__VA_ARGS__}); \
        return info;                                                                                          \
    }

namespace Base {

/// The names and values of one enumeration, in the order they were described.
class EnumInfo {
public:
    struct Entry {
        std::string_view name;
        std::int64_t value = 0;
    };

    template <class Enum>
    EnumInfo(std::string_view typeName, std::string_view commaSeparatedNames, std::initializer_list<Enum> values)
        : name(typeName) {
        for (Enum value : values) Append(commaSeparatedNames, static_cast<std::int64_t>(value));
    }

    std::string_view GetName() const { return name; }
    const std::vector<Entry>& GetEntries() const { return entries; }

    /// The value's name, or its number when it has none.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> Find(std::string_view entryName) const;

private:
    void Append(std::string_view& remainingNames, std::int64_t value);

    std::string_view name;
    std::vector<Entry> entries;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    DescribeEnum(value);
};

template <NamedEnum Enum>
const EnumInfo& EnumInfoOf() {
    return DescribeEnum(Enum{});
}

/// The value's name, or its number when it has none.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return EnumInfoOf<Enum>().NameOf(static_cast<std::int64_t>(value));
}

/// The value with exactly this name.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<std::int64_t> value = EnumInfoOf<Enum>().Find(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> ValuesOf() {
    std::vector<Enum> values;
    for (const EnumInfo::Entry& entry : EnumInfoOf<Enum>().GetEntries())
        values.push_back(static_cast<Enum>(entry.value));
    return values;
}

}  // namespace Base
