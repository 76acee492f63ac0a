/*
 * Walks the field descriptions of a class to read an object from JSON, write it as JSON or copy
 * it. The three contexts loop over the fields and pass themselves along with each value, so that a
 * field's own code can use their virtual methods. ChooseType and WriteObject are two halves of one
 * convention: the "type" key that one writes is the name that the other looks up.
 */
#include "base/serialisation.h"

#include <algorithm>

#include "base/errors.h"
#include "base/field_range.h"
#include "base/type_registry.h"

namespace Base {

void ReadAt(std::string_view place, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw FormatError("{}: {}", place, error.what());
    }
}

Instance InstanceOf(const void* mostDerived, const std::type_info& exact, const TypeInfo& declared) {
    const TypeInfo* type = declared.GetId() == exact ? &declared : GetTypes().Find(std::type_index(exact));
    if (!type) throw InvalidOperationError("A class derived from '{}' is not registered", declared.GetName());
    // Instance carries a plain pointer for sources and targets alike, so the const has to go;
    // whoever passes a const object must only read through the result.
    return {const_cast<void*>(mostDerived), type};
}

namespace {

/// A number, or each number of a list of them, such as a vector's.
void CheckRange(const Json& value, const RangeMarker& range) {
    const auto check = [&](const Json& item) {
        // Text, null and lists inside a list pass unchecked; they are left to the field's Read.
        if (!item.IsNumber()) return;
        const double number = item.AsReal();
        // Written as a negation so that NaN, which fails both comparisons, is refused. The limits
        // themselves are allowed.
        if (!(number >= range.minimum && number <= range.maximum)) {
            throw FormatError("{} is outside {} to {}", item.Dump(), range.minimum, range.maximum);
        }
    };
    if (value.IsArray()) {
        for (const Json& item : value.AsArray()) check(item);
    } else {
        check(value);
    }
}

}  // namespace

void ReadContext::ReadFields(Instance target, const Json& json, std::initializer_list<std::string_view> ownKeys) {
    // Goes through all the keys first, so an unknown one is refused before any field is read.
    for (const auto& [key, value] : json.AsObject()) {
        const bool isOwn = std::ranges::find(ownKeys, key) != ownKeys.end();
        if (!isOwn && !target.type->FindField(key)) throw FormatError("unknown field '{}'", key);
    }
    for (const FieldInfo* field : target.type->GetFields()) {
        const Json* value = json.Find(field->GetName());
        if (!value) {
            OnFieldMissing(target, *field);
        } else if (value->IsNull() && field->FindMarker<RequiredMarker>()) {
            // For a required field a null counts as missing; for others it goes on to Read. This
            // is thrown outside the try below because its text already names the field.
            throw FormatError("field '{}' is required", field->GetName());
        } else {
            try {
                if (const auto* range = field->FindMarker<RangeMarker>()) CheckRange(*value, *range);
                if (value->IsNumber() && field->FindMarker<ByNameMarker>()) {
                    throw FormatError("{} is a number, where a name is needed", value->Dump());
                }
                field->Read(target, *value, *this);
            } catch (const std::exception& error) {
                // Each level adds its own name in front, so a bad 'b' within 'a' reads as "field
                // 'a': field 'b': ...".
                throw FormatError("field '{}': {}", field->GetName(), error.what());
            }
        }
    }
}

void ReadContext::ReadObject(Instance target, const Json& json) {
    const Json* typeName = json.Find("type");
    // The key is let through only when it names this very class. With another value it counts as
    // an unknown field, unless the class has a field called "type".
    if (typeName && *typeName == Json(target.type->GetName())) {
        ReadFields(target, json, {"type"});
    } else {
        ReadFields(target, json);
    }
}

const TypeInfo& ReadContext::ChooseType(const Json& json, const TypeInfo& declared) {
    // In a class with a "type" field of its own the key is plain data, so it chooses no class.
    const Json* typeName = declared.FindField("type") ? nullptr : json.Find("type");
    if (!typeName) {
        if (!declared.CanCreate()) throw FormatError("field 'type' is required");
        return declared;
    }
    const TypeInfo* named = GetTypes().Find(typeName->AsString());
    if (!named) throw FormatError("unknown type '{}'", typeName->AsString());
    // The look-up by name covers the whole registry, so a class unrelated to the declared one has
    // to be refused here.
    if (!named->IsA(declared)) throw FormatError("a '{}' cannot be used here", named->GetName());
    return *named;
}

Tracked* ReadContext::Resolve(const Json&, const ReferenceKind&) {
    throw FormatError("references cannot be read here");
}

// An optional field is left alone, so the target keeps the value it had before the read.
void ReadContext::OnFieldMissing(Instance, const FieldInfo& field) {
    if (field.FindMarker<RequiredMarker>()) throw FormatError("field '{}' is required", field.GetName());
}

Json WriteContext::WriteObject(Instance source, const TypeInfo& declared) {
    Json::Object object;
    // The classes are compared by address, not by name.
    if (source.type != &declared) object.Set("type", source.type->GetName());
    for (const FieldInfo* field : source.type->GetFields()) {
        if (!field->IsTransient()) object.Set(field->GetName(), field->Write(source, *this));
    }
    return object;
}

Json WriteContext::WriteEnum(const EnumInfo& names, std::int64_t value) {
    const std::string name = names.NameOf(value);
    // NameOf gives a text in either case, so looking it up again shows whether it is a real name.
    // A value without one is written as its number.
    return names.Find(name) ? Json(name) : Json(value);
}

Json WriteContext::WriteReference(const Tracked&) {
    throw NotSupportedError("References cannot be written here");
}

void CopyContext::CopyFields(Instance target, Instance source) {
    // The fields come from the source's class, so the target must have them too.
    for (const FieldInfo* field : source.type->GetFields()) {
        if (!field->IsTransient()) field->Copy(target, source, *this);
    }
}

Tracked* CopyContext::Remap(const Tracked&) {
    return nullptr;
}

}  // namespace Base
