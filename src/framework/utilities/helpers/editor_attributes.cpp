/*
 * Prepares the data behind two text markers: the list of names a text may hold, and a pattern that
 * finds characters it may not.
 */
#include "framework/utilities/helpers/editor_attributes.h"

#include "base/text.h"

namespace Quorbit {

EnumerationStringAttribute::EnumerationStringAttribute(const Base::EnumInfo& enumeration, bool ignoreCase,
                                                       std::string overrideLabel)
    : LabelAttribute(std::move(overrideLabel)), caseInsensitive(ignoreCase) {
    for (const Base::EnumInfo::Entry& entry : enumeration.GetEntries()) names.emplace_back(entry.name);
}

// Gives the position in the list of names, not the enumeration's value. The first match wins,
// which matters when two names differ only in case and case is ignored.
std::optional<int> EnumerationStringAttribute::TryGetIndex(std::string_view name) const {
    for (int index = 0; index < std::ssize(names); ++index) {
        if (caseInsensitive ? Base::EqualsIgnoringCase(names[index], name) : names[index] == name) return index;
    }
    return std::nullopt;
}

// Opens a negated character class that the body fills and closes: letter and digit together give
// [^a-zA-Z0-9].
IdentifierStringAttribute::IdentifierStringAttribute(Allowed allowed, std::string overrideLabel)
    : IdentifierStringAttribute("[^", std::move(overrideLabel)) {
    if (allowed.letter) regex += "a-zA-Z";
    if (allowed.digit) regex += "0-9";
    if (allowed.space) regex += ' ';
    if (allowed.underscore) regex += '_';
    if (allowed.tilde) regex += '~';
    // Last, where it cannot be taken for a range.
    if (allowed.hyphen) regex += '-';
    regex += ']';
}

}  // namespace Quorbit
