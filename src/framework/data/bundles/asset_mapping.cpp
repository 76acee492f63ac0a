#include "framework/data/bundles/asset_mapping.h"

#include "base/json.h"
#include "base/text.h"
#include "engine/core/text_asset.h"

namespace Quorbit::Utilities::AssetManagement {
namespace {

constexpr std::string_view ClosingText =
    "). There must always be an entry in every parameter (if non are applicable, then one called \"default\" should be "
    "added";

std::shared_ptr<AssetMapping::Entry> ReadEntry(const Base::Json& json, std::size_t depth = 0);

std::string ReadName(const Base::Json& json) {
    const Base::Json* name = json.Find("Name");
    if (!name || !name->IsString()) throw Base::FormatError("A mapping entry has a text 'Name'");
    return name->AsString();
}

std::shared_ptr<AssetMapping::Parameter> ReadParameter(const Base::Json& json, std::size_t depth) {
    auto parameter = std::make_shared<AssetMapping::Parameter>(ReadName(json));
    if (const Base::Json* values = json.Find("Values")) {
        for (const auto& [value, child] : values->AsObject()) parameter->AddChild(value, ReadEntry(child, depth + 1));
    }
    return parameter;
}

std::shared_ptr<AssetMapping::Entry> ReadEntry(const Base::Json& json, std::size_t depth) {
    if (!json.IsObject()) throw Base::FormatError("A mapping entry is an object");
    const Base::Json* kind = json.Find("$type");
    const std::string type = kind && kind->IsString() ? kind->AsString() : "";
    if (type == "Parameter") return ReadParameter(json, depth);
    if (type == "Asset") return std::make_shared<AssetMapping::Asset>(ReadName(json));
    if (type == "Alias") return std::make_shared<AssetMapping::Alias>(ReadName(json));
    throw Base::FormatError("Unknown mapping entry '{}'", type);
}

Base::Json WriteEntry(const AssetMapping::Entry& entry) {
    Base::Json::Object object;
    if (const auto* parameter = dynamic_cast<const AssetMapping::Parameter*>(&entry)) {
        object.Add("$type", "Parameter");
        object.Add("Name", parameter->GetName());
        Base::Json::Object values;
        for (const auto& [value, child] : parameter->GetChildren()) values.Add(value, WriteEntry(*child));
        object.Add("Values", std::move(values));
    } else {
        object.Add("$type", dynamic_cast<const AssetMapping::Alias*>(&entry) ? "Alias" : "Asset");
        object.Add("Name", entry.GetName());
    }
    return object;
}

std::string NotFound(std::string_view lead, std::string_view name, std::string_view path) {
    return fmt::format("{} \"{}\" ({}{}", lead, name, path, ClosingText);
}

/// One step of a walk: the child chosen for the parameter, and the path so far.
const AssetMapping::Entry* Choose(const AssetMapping::Parameter& parameter, const AssetMappingQuery& query,
                                  std::string& path) {
    std::string value;
    const bool given = query.TryGetValue(parameter.GetName(), value);
    const AssetMapping::Entry* child = given ? parameter.GetChild(Base::ToLower(value), true) : nullptr;
    if (!child) child = parameter.GetChild(std::string(AssetMapping::Default), true);
    path += "/" + parameter.GetName() + "=" + (given ? value : "");
    if (!child)
        throw AssetMappingNotFoundException(NotFound("Cannot find value for parameter", parameter.GetName(), path));
    return child;
}

bool ReverseAt(const AssetMapping::Parameter& parameter, const std::string& search, bool searchGroup, bool includeAlias,
               const AssetMappingQuery& filter, AssetMapping::ReverseResult& result) {
    bool matched = false;
    std::string wanted;
    const bool filtered = filter.TryGetValue(parameter.GetName(), wanted);
    for (const auto& [key, child] : parameter.GetChildren()) {
        if (filtered && key != Base::ToLower(wanted)) continue;
        if (const std::optional<std::string> assetName = child->GetAssetName()) {
            const bool hit = search.empty() || (searchGroup ? parameter.GetName() == search : *assetName == search);
            if (hit) {
                result[parameter.GetName()].insert(key);
                return true;
            }
            continue;
        }
        const auto* next = dynamic_cast<const AssetMapping::Parameter*>(parameter.GetChild(key, includeAlias));
        if (next && ReverseAt(*next, search, searchGroup, includeAlias, filter, result)) {
            result[parameter.GetName()].insert(key);
            matched = true;
        }
    }
    return matched;
}

}  // namespace

// Queries.

void AssetMappingQuery::Add(const std::string& key, std::string value) {
    if (!parameters.emplace(key, std::move(value)).second) {
        throw Base::ArgumentError("An item with the same key has already been added. Key: {}", key);
    }
}

bool AssetMappingQuery::TryGetValue(const std::string& key, std::string& value) const {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return false;
    value = found->second;
    return true;
}

void AssetMappingQuery::Validate(const std::string& parameter) {
    if (parameter.empty()) throw Base::InvalidOperationError("Cannot have a null or empty parameter value");
}

// Entries.

void AssetMapping::Entry::SetName(std::string_view name) {
    lowerCaseName = Base::ToLower(name);
}

void AssetMapping::Parameter::AddChild(std::string_view value, std::shared_ptr<Entry> child) {
    const std::string key = Base::ToLower(value);
    if (Children.contains(key)) {
        throw Base::ArgumentError("An item with the same key has already been added. Key: {}", key);
    }
    child->Parent = this;
    Children.emplace(key, std::move(child));
}

void AssetMapping::Parameter::RemoveChild(std::string_view value) {
    Children.erase(Base::ToLower(value));
}

const AssetMapping::Entry* AssetMapping::Parameter::GetChild(const std::string& lowerCaseName,
                                                             bool includeAlias) const {
    const auto found = Children.find(lowerCaseName);
    return found == Children.end() ? nullptr : found->second->GetSelf(includeAlias);
}

const AssetMapping::Entry* AssetMapping::Alias::GetSelf(bool allowAlias) const {
    if (!allowAlias || !GetParent()) return nullptr;
    const auto& siblings = GetParent()->GetChildren();
    const auto found = siblings.find(GetName());
    if (found == siblings.end()) throw Base::KeyNotFoundError("The given key '{}' was not present", GetName());
    return found->second.get();
}

// The mapping.

AssetMapping::AssetMapping() : rootParameter(std::make_shared<Parameter>("Root")) {}

void AssetMapping::Deserialise(std::string_view json) {
    const Base::Json parsed = Base::Json::Parse(json);
    auto root = std::dynamic_pointer_cast<Parameter>(ReadEntry(parsed));
    if (!root) throw Base::FormatError("A mapping's root is a parameter");
    rootParameter = std::move(root);
}

std::string AssetMapping::Serialise() const {
    return WriteEntry(*rootParameter).Dump(true);
}

std::optional<std::string> AssetMapping::Query(const AssetMappingQuery& query) const {
    if (!rootParameter) return std::nullopt;
    std::string path;
    for (const Parameter* parameter = rootParameter.get();;) {
        const Entry* child = Choose(*parameter, query, path);
        if (std::optional<std::string> assetName = child->GetAssetName()) return assetName;
        parameter = dynamic_cast<const Parameter*>(child);
        if (!parameter) return std::nullopt;
    }
}

std::vector<std::string> AssetMapping::FindAllKeys(const AssetMappingQuery& query,
                                                   const std::string& desiredValue) const {
    std::string path;
    const auto fail = [&] {
        return AssetMappingNotFoundException(NotFound("Cannot find parameters for value", desiredValue, path));
    };
    for (const Parameter* parameter = rootParameter.get(); parameter;) {
        std::string value;
        if (!query.TryGetValue(parameter->GetName(), value)) {
            if (parameter->GetName() != desiredValue) throw fail();
            std::vector<std::string> keys;
            for (const auto& [key, child] : parameter->GetChildren()) keys.push_back(key);
            return keys;
        }
        parameter = dynamic_cast<const Parameter*>(Choose(*parameter, query, path));
    }
    throw fail();
}

AssetMapping::ReverseResult AssetMapping::Reverse(const std::string& search, bool searchGroup, bool includeAlias,
                                                  const AssetMappingQuery& filter) const {
    ReverseResult result;
    if (rootParameter) ReverseAt(*rootParameter, search, searchGroup, includeAlias, filter, result);
    return result;
}

AssetMapping::ReverseResult AssetMapping::ReverseQuery(const std::string& asset, bool includeAlias,
                                                       const AssetMappingQuery& filter) const {
    return Reverse(asset, false, includeAlias, filter);
}

std::optional<std::set<std::string>> AssetMapping::ReverseQuery(const std::string& parameter, const std::string& asset,
                                                                bool includeAlias,
                                                                const AssetMappingQuery& filter) const {
    const ReverseResult result = ReverseQuery(asset, includeAlias, filter);
    const auto found = result.find(parameter);
    return found == result.end() ? std::nullopt : std::optional(found->second);
}

AssetMapping::ReverseResult AssetMapping::ReverseQueryGroup(const std::string& assetGroup, bool includeAlias,
                                                            const AssetMappingQuery& filter) const {
    return Reverse(assetGroup, true, includeAlias, filter);
}

std::optional<std::set<std::string>> AssetMapping::ReverseQueryGroup(const std::string& parameter,
                                                                     const std::string& assetGroup, bool includeAlias,
                                                                     const AssetMappingQuery& filter) const {
    const ReverseResult result = ReverseQueryGroup(assetGroup, includeAlias, filter);
    const auto found = result.find(parameter);
    return found == result.end() ? std::nullopt : std::optional(found->second);
}

// The storage.

void AssetMappingStorage::Describe(Base::TypeBuilder<AssetMappingStorage>& type) {
    type.Extends<VantleBehaviour>().Field("asset", &AssetMappingStorage::asset);
}

const AssetMapping& AssetMappingStorage::GetAssetMapping() {
    if (!asset) throw Base::InvalidOperationError("TextAsset for the mapping file is null");
    if (!cachedAssetMapping) cachedAssetMapping = std::make_shared<AssetMapping>(asset->GetText());
    return *cachedAssetMapping;
}

}  // namespace Quorbit::Utilities::AssetManagement
