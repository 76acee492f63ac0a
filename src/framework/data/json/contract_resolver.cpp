/*
 * Turns a described class into the ordered list of properties that the JSON contexts write and
 * read by. CreateObjectContract walks the fields, drops hidden and transient ones, and asks
 * CreateProperty about the rest. That step weighs include against ignore first, then applies
 * renames and converters. Subclasses bend the outcome through the virtual Force methods.
 */
#include "framework/data/json/contract_resolver.h"

#include "base/text.h"
#include "engine/core/asset.h"

namespace Quorbit::Json {
namespace {

constexpr const char* AssetNameKey = "name";

/// Values without a name stay numbers. Reading ignores case.
SerialiseConverter CreateStringEnumerationConverter(const Base::EnumInfo& enumeration, bool lowerCase) {
    // Both translations hold the enumeration by reference, so it must outlive every contract that
    // has a copy of this converter.
    const auto write = [&enumeration, lowerCase](const Base::Json& number) -> Base::Json {
        // Where two names share a value, the first entry is the one written.
        for (const auto& [name, value] : enumeration.GetEntries()) {
            if (number == Base::Json(value)) return lowerCase ? Base::ToLower(name) : std::string(name);
        }
        return number;
    };
    const auto read = [&enumeration](const Base::Json& text) -> Base::Json {
        // A number or an exact name goes through untouched. With an entry Gold = 2 written in
        // lower case, "gold" has no exact match, so the loop below turns it into 2.
        if (!text.IsString() || enumeration.Find(text.AsString())) return text;
        for (const auto& [name, value] : enumeration.GetEntries()) {
            if (Base::EqualsIgnoringCase(name, text.AsString())) return value;
        }
        return text;
    };
    return {"StringEnumerationConverter", write, read};
}

// Runs after CreateProperty has copied any SerialiseConverter, since a member can have only one
// converter and a second is refused rather than replaced.
void WriteAsName(JsonProperty& property, const SerialiseEnumerationAsString& marker) {
    if (property.converter) {
        throw Base::InvalidOperationError(
            "Would override custom propery converter: {}: because of attribute: SerialiseEnumerationAsString",
            property.converter->name);
    }
    if (!marker.canConvert(property.member->GetValueType())) {
        throw Base::InvalidOperationError("Cannot convert: {}: with StringEnumConverter", property.name);
    }
    property.converter = CreateStringEnumerationConverter(marker.enumeration, marker.lowerCase);
    // Applied last, so a name given here wins over one from SerialiseName.
    if (!marker.name.empty()) property.name = marker.name;
}

}  // namespace

ObjectContract CustomContractResolver::CreateObjectContract(const Base::TypeInfo& type, bool includeNonPublic) const {
    ObjectContract contract;
    for (const Base::FieldInfo* member : type.GetFields()) {
        // ForceIncludeProperty is not asked here: a NonPublic member needs ForceSerialisation to
        // get past this line, and a transient one is dropped even then.
        const bool visible = includeNonPublic || !member->FindMarker<NonPublic>() || ForceSerialisation(*member);
        if (!visible || member->IsTransient()) continue;
        if (auto property = CreateProperty(*member)) contract.push_back(std::move(*property));
    }
    // The null member tells the contexts to go through the asset's GetName and SetName. A
    // described field called "name" takes precedence, which keeps the key unique.
    if (type.IsA(Base::TypeOf<Engine::Asset>()) && !type.FindField(AssetNameKey)) {
        const JsonProperty name{AssetNameKey, nullptr, std::nullopt};
        if (ForceIncludeProperty(name) || !ForceIgnoreProperty(name)) contract.push_back(name);
    }
    return contract;
}

bool CustomContractResolver::ForceSerialisation(const Base::FieldInfo& member) const {
    return member.FindMarker<SerialiseInclude>() != nullptr;
}

std::optional<JsonProperty> CustomContractResolver::CreateProperty(const Base::FieldInfo& member) const {
    JsonProperty property{member.GetName(), &member, std::nullopt};
    if (const auto* converter = member.FindMarker<SerialiseConverter>()) property.converter = *converter;

    // The Force methods see the member's own name, because renaming comes later. An include marker
    // or ForceIncludeProperty outranks every reason to ignore, the opt-in rule among them.
    if (!member.FindMarker<SerialiseInclude>() && !ForceIncludeProperty(property)) {
        const bool ignored = member.FindMarker<SerialiseIgnore>() || ForceIgnoreProperty(property) ||
                             member.GetOwner().FindInheritedMarker<SerialiseOptIn>();
        if (ignored) return std::nullopt;
    }
    if (const auto* renamed = member.FindMarker<SerialiseName>()) property.name = renamed->name;
    if (const auto* asString = member.FindMarker<SerialiseEnumerationAsString>()) WriteAsName(property, *asString);
    return property;
}

bool ScriptableObjectContractResolver::ForceIgnoreProperty(const JsonProperty& property) const {
    return property.name == AssetNameKey || property.name == "hideFlags";
}

}  // namespace Quorbit::Json
