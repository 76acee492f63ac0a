/*
 * Carries out one JSON write or read of described objects, guided by contracts that are built once
 * per type and kept for the life of the context. Writing descends from WriteObject through
 * WriteProperty into members, and comes back to WriteObject for assets that are referred to.
 * Reading mirrors this: Resolve picks a type, creates the asset and fills it through ReadObject.
 * Created assets are remembered so that a failed read can destroy them.
 */
#include "framework/data/json/jsonic_contexts.h"

#include <algorithm>

#include "base/text.h"
#include "base/type_registry.h"
#include "engine/core/asset.h"
#include "framework/data/json/type_tags.h"

namespace Quorbit::Json {
namespace {

// An exact match is tried first, so that with both "id" and "ID" in a contract each key finds its
// own property; only then does case stop counting.
const JsonProperty* FindProperty(const ObjectContract& contract, const std::string& key) {
    auto found = std::ranges::find(contract, key, &JsonProperty::name);
    if (found == contract.end()) {
        found = std::ranges::find_if(
            contract, [&](const JsonProperty& property) { return Base::EqualsIgnoringCase(property.name, key); });
    }
    return found == contract.end() ? nullptr : &*found;
}

}  // namespace

const ObjectContract& JsonicContext::GetContract(const Base::TypeInfo& type) {
    if (const auto known = contracts.find(&type); known != contracts.end()) return known->second;
    // Callers hold this reference while nested objects add contracts of their own. That works
    // because std::map never moves its elements; a vector or a flat map would leave them dangling.
    return contracts
        .emplace(&type, settings.contractResolver->CreateObjectContract(type, settings.includePrivateVariables))
        .first->second;
}

Base::Json JsonicWriteContext::WriteObject(Base::Instance source, const Base::TypeInfo& declared) {
    const std::string& typeName = source.type->GetName();
    const auto isSource = [&](Base::Instance other) {
        // The address alone is not enough: an object and its first member can share one, and
        // differ only in type.
        return other.address == source.address && other.type == source.type;
    };
    if (std::ranges::any_of(open, isSource))
        throw Base::InvalidOperationError("A '{}' refers back to itself", typeName);

    Base::Json::Object object;
    // For a declared Asset that is really a derived type, Auto and On both write the name; when
    // the two types are the same, only On does.
    const bool named = source.type == &declared ? NamesEveryType() : UsesTypeNames();
    if (named && !typeName.empty()) object.Set(TypeKey, typeName);

    open.push_back(source);
    for (const JsonProperty& property : GetContract(*source.type))
        object.Set(property.name, WriteProperty(source, property));
    // Taken off again so that the same object may appear twice side by side. Only an object inside
    // itself is an error.
    open.pop_back();
    return object;
}

Base::Json JsonicWriteContext::WriteProperty(Base::Instance source, const JsonProperty& property) {
    if (!property.member) return source.As<Engine::Asset>()->GetName();
    Base::Json value = property.member->Write(source, *this);
    return property.converter ? property.converter->write(value) : std::move(value);
}

Base::Json JsonicWriteContext::WriteReference(const Base::Tracked& target) {
    const auto* asset = dynamic_cast<const Engine::Asset*>(&target);
    // Declaring the plain Asset type makes Auto name every derived asset, which ChooseType needs
    // to create the right one again.
    return asset ? WriteObject(asset->GetInstance(), Base::TypeOf<Engine::Asset>())
                 : WriteContext::WriteReference(target);
}

void JsonicReadContext::ReadObject(Base::Instance target, const Base::Json& json) {
    const Base::Json* typeName = UsesTypeNames() ? json.Find(TypeKey) : nullptr;
    // The target already exists, so its type cannot change here; a name can only confirm it.
    if (typeName && typeName->AsString() != target.type->GetName()) {
        throw Base::FormatError("a '{}' cannot be used here", typeName->AsString());
    }
    const ObjectContract& contract = GetContract(*target.type);
    for (const auto& entry : json.AsObject()) {
        if (const JsonProperty* property = FindProperty(contract, entry.first)) {
            Base::ReadAt(entry.first, [&] { ReadProperty(target, *property, entry.second); });
        }
    }
}

void JsonicReadContext::ReadProperty(Base::Instance target, const JsonProperty& property, const Base::Json& value) {
    if (!property.member) return target.As<Engine::Asset>()->SetName(value.AsString());
    // Other writers use null for a missing text.
    if (value.IsNull() && property.member->GetValueType() == typeid(std::string))
        return property.member->Read(target, "", *this);
    if (property.converter) return property.member->Read(target, property.converter->read(value), *this);
    property.member->Read(target, value, *this);
}

const Base::TypeInfo& JsonicReadContext::ChooseType(const Base::Json& json, const Base::TypeInfo& declared) {
    const Base::Json* typeName = UsesTypeNames() ? json.Find(TypeKey) : nullptr;
    const Base::TypeInfo* chosen = typeName ? Base::GetTypes().Find(typeName->AsString()) : &declared;
    if (!chosen) throw Base::FormatError("unknown type '{}'", typeName->AsString());
    // Without a type name the declared type itself must be creatable, so an abstract one fails
    // here too.
    if (!chosen->IsA(declared) || !chosen->CanCreate())
        throw Base::FormatError("a '{}' cannot be used here", chosen->GetName());
    return *chosen;
}

Base::Tracked* JsonicReadContext::Resolve(const Base::Json& reference, const Base::ReferenceKind& kind) {
    const Base::TypeInfo& type = ChooseType(reference, kind.type);
    if (!type.IsA(Base::TypeOf<Engine::Asset>())) return ReadContext::Resolve(reference, kind);
    // Recorded before it is filled, so that an error inside ReadObject still leaves it on the list
    // for DestroyCreatedAssets.
    const Engine::Handle<Engine::Asset> asset = createdAssets.emplace_back(Engine::Asset::Create(type));
    ReadObject(asset->GetInstance(), reference);
    return asset.Get();
}

void JsonicReadContext::DestroyCreatedAssets() {
    // The exchange empties the list first, so a second call destroys nothing.
    for (const auto& asset : std::exchange(createdAssets, {})) Engine::DestroyImmediate(asset);
}

}  // namespace Quorbit::Json
