#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/json/serialise_attributes.h"

namespace Quorbit::Json {

/// How one member of a class appears in JSON.
struct JsonProperty {
    std::string name;
    /// Null for an asset's own name, which is not a described member.
    const Base::FieldInfo* member = nullptr;
    std::optional<SerialiseConverter> converter;
};

using ObjectContract = std::vector<JsonProperty>;

/// Decides, from a class's markers, which of its members are serialised and how.
class CustomContractResolver {
public:
    virtual ~CustomContractResolver() = default;

    /// Throws InvalidOperationError when a member's markers contradict each other or its type.
    virtual ObjectContract CreateObjectContract(const Base::TypeInfo& type, bool includeNonPublic) const;

protected:
    /// Whether a member is considered even though it is not public.
    virtual bool ForceSerialisation(const Base::FieldInfo& member) const;
    /// None for a member that is left out.
    virtual std::optional<JsonProperty> CreateProperty(const Base::FieldInfo& member) const;
    virtual bool ForceIncludeProperty(const JsonProperty&) const { return false; }
    virtual bool ForceIgnoreProperty(const JsonProperty&) const { return false; }
};

/// Serialises an asset's content only, without the engine's bookkeeping.
class ScriptableObjectContractResolver : public CustomContractResolver {
protected:
    bool ForceIgnoreProperty(const JsonProperty& property) const override;
};

}  // namespace Quorbit::Json
