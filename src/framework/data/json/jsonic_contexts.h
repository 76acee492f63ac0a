#pragma once

#include <map>
#include <vector>

#include "base/serialisation.h"
#include "engine/core/fwd.h"
#include "framework/data/json/json_serializer_settings.h"

namespace Quorbit::Json {

/// What one read or write knows: its settings, and the contracts of the classes met so far.
class JsonicContext {
public:
    explicit JsonicContext(JsonSerializerSettings chosen) : settings(std::move(chosen)) {}

    bool UsesTypeNames() const { return settings.typeHandling != JsonTypeHandling::Off; }
    bool NamesEveryType() const { return settings.typeHandling == JsonTypeHandling::On; }

protected:
    const ObjectContract& GetContract(const Base::TypeInfo& type);

private:
    JsonSerializerSettings settings;
    std::map<const Base::TypeInfo*, ObjectContract> contracts;
};

/// Writes enumerations as numbers, and an asset that is referred to in full, in place.
class JsonicWriteContext final : public Base::WriteContext, public JsonicContext {
public:
    using JsonicContext::JsonicContext;

    Base::Json WriteObject(Base::Instance source, const Base::TypeInfo& declared) override;
    Base::Json WriteEnum(const Base::EnumInfo&, std::int64_t value) override { return value; }
    Base::Json WriteReference(const Base::Tracked& target) override;

private:
    Base::Json WriteProperty(Base::Instance source, const JsonProperty& property);

    /// The objects being written, from the outermost in.
    std::vector<Base::Instance> open;
};

/// Reads text that other builds or servers wrote: unknown keys are skipped, missing ones leave their members alone,
/// and the case of a key does not count. A type name can only choose among the registered kinds of the declared type.
class JsonicReadContext final : public Base::ReadContext, public JsonicContext {
public:
    using JsonicContext::JsonicContext;

    void ReadObject(Base::Instance target, const Base::Json& json) override;
    const Base::TypeInfo& ChooseType(const Base::Json& json, const Base::TypeInfo& declared) override;
    /// Has the engine create the asset that is written in place.
    Base::Tracked* Resolve(const Base::Json& reference, const Base::ReferenceKind& kind) override;

    /// For a read that has failed, whose assets nobody will get.
    void DestroyCreatedAssets();

private:
    void ReadProperty(Base::Instance target, const JsonProperty& property, const Base::Json& value);

    std::vector<Engine::Handle<Engine::Asset>> createdAssets;
};

}  // namespace Quorbit::Json
