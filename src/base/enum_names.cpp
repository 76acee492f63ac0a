#include "base/enum_names.h"

#include <algorithm>

namespace Base {

void EnumInfo::Append(std::string_view& remainingNames, std::int64_t value) {
    remainingNames.remove_prefix(remainingNames.find_first_not_of(", "));
    const std::string_view entryName = remainingNames.substr(0, remainingNames.find_first_of(", "));
    remainingNames.remove_prefix(entryName.size());
    entries.push_back({entryName, value});
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry != entries.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<std::int64_t> EnumInfo::Find(std::string_view entryName) const {
    const auto entry = std::ranges::find(entries, entryName, &Entry::name);
    return entry != entries.end() ? std::optional(entry->value) : std::nullopt;
}

}  // namespace Base
