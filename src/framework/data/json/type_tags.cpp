/*
 * Wraps a collection's JSON in an object with its type name, and unwraps it after checking that
 * name.
 */
#include "framework/data/json/type_tags.h"

namespace Quorbit::Json {

Base::Json Tag(Base::Json values, std::string_view typeName) {
    Base::Json::Object tagged;
    tagged.Set(TypeKey, typeName);
    tagged.Set(ValuesKey, std::move(values));
    return tagged;
}

// The result points into the argument, which must outlive it.
const Base::Json& Untag(const Base::Json& tagged, std::string_view typeName) {
    const std::string& given = tagged.AsObject().At(TypeKey).AsString();
    if (given != typeName) throw Base::FormatError("a '{}' cannot be used here", given);
    const Base::Json* values = tagged.Find(ValuesKey);
    // Exactly two entries, type and values; a third is refused rather than dropped.
    if (!values || tagged.AsObject().size() != 2)
        throw Base::FormatError("expected only '{}' beside the type", ValuesKey);
    return *values;
}

}  // namespace Quorbit::Json
