#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Engine {
class TextAsset;
}

namespace Quorbit::Utilities::AssetManagement {

/// A query that the mapping cannot answer.
class AssetMappingNotFoundException : public Base::Error {
public:
    using Error::Error;
    const char* GetKind() const override { return "AssetMappingNotFoundException"; }
};

/// The values of the parameters of one query, by parameter name.
class AssetMappingQuery {
public:
    AssetMappingQuery() = default;
    explicit AssetMappingQuery(std::map<std::string, std::string> values) : parameters(std::move(values)) {}

    /// Throws ArgumentError for a key that is there already.
    void Add(const std::string& key, std::string value);
    bool TryGetValue(const std::string& key, std::string& value) const;
    /// Throws InvalidOperationError for an empty value.
    static void Validate(const std::string& parameter);
    void Validate() const {}

private:
    std::map<std::string, std::string> parameters;
};

/// A tree that chooses an asset name from the values of a set of parameters: each parameter's children are keyed by
/// value, and lead to an asset, an alias of a sibling, or the next parameter. Every parameter has a "default" child
/// for values it does not list.
class AssetMapping {
public:
    static constexpr std::string_view Default = "default";
    static constexpr std::string_view NewValue = "newvalue";
    static constexpr std::string_view Unspecified = "Unspecified";
    static constexpr std::string_view UnspecifiedPrefab = "prefab_unknown";

    class Parameter;

    class Entry {
    public:
        virtual ~Entry() = default;

        /// In lower case.
        const std::string& GetName() const { return lowerCaseName; }
        void SetName(std::string_view name);
        Parameter* GetParent() const { return Parent; }

        virtual const Entry* GetSelf([[maybe_unused]] bool allowAlias) const { return this; }
        virtual std::optional<std::string> GetAssetName() const { return std::nullopt; }

    private:
        friend class Parameter;

        Parameter* Parent = nullptr;
        std::string lowerCaseName;
    };

    class Parameter final : public Entry {
    public:
        explicit Parameter(std::string_view name = {}) { SetName(name); }

        /// Throws ArgumentError for a value that is there already.
        void AddChild(std::string_view value, std::shared_ptr<Entry> child);
        void RemoveChild(std::string_view value);
        void Modify(std::string_view name) { SetName(name); }
        /// None when there is no such value.
        const Entry* GetChild(const std::string& lowerCaseName, bool includeAlias) const;
        const std::map<std::string, std::shared_ptr<Entry>>& GetChildren() const { return Children; }

    private:
        std::map<std::string, std::shared_ptr<Entry>> Children;
    };

    class Asset final : public Entry {
    public:
        explicit Asset(std::string_view name = {}) { SetName(name); }

        std::optional<std::string> GetAssetName() const override { return GetName(); }
        void Modify(std::string_view path) { SetName(path); }
    };

    /// Stands for the sibling stored under its own name.
    class Alias final : public Entry {
    public:
        explicit Alias(std::string_view name = {}) { SetName(name); }

        /// Throws KeyNotFoundError when the sibling is missing.
        const Entry* GetSelf(bool allowAlias) const override;
        void Modify(std::string_view name) { SetName(name); }
    };

    using ReverseResult = std::map<std::string, std::set<std::string>>;

    AssetMapping();
    /// Throws FormatError for JSON that is not a mapping.
    explicit AssetMapping(std::string_view json) : AssetMapping() { Deserialise(json); }

    void Deserialise(std::string_view json);
    std::string Serialise() const;
    Parameter& GetRoot() { return *rootParameter; }

    /// The chosen asset's name; none when the path ends elsewhere. Throws AssetMappingNotFoundException.
    std::optional<std::string> Query(const AssetMappingQuery& query) const;
    std::optional<std::string> Query(const std::map<std::string, std::string>& parameters) const {
        return Query(AssetMappingQuery(parameters));
    }
    /// The values of the parameter named `desiredValue`, found where the query leaves off.
    std::vector<std::string> FindAllKeys(const AssetMappingQuery& query, const std::string& desiredValue) const;

    ReverseResult ReverseQuery(const std::string& asset, bool includeAlias, const AssetMappingQuery& filter) const;
    std::optional<std::set<std::string>> ReverseQuery(const std::string& parameter, const std::string& asset,
                                                      bool includeAlias, const AssetMappingQuery& filter) const;
    ReverseResult ReverseQueryGroup(const std::string& assetGroup, bool includeAlias,
                                    const AssetMappingQuery& filter) const;
    std::optional<std::set<std::string>> ReverseQueryGroup(const std::string& parameter, const std::string& assetGroup,
                                                           bool includeAlias, const AssetMappingQuery& filter) const;

private:
    ReverseResult Reverse(const std::string& search, bool searchGroup, bool includeAlias,
                          const AssetMappingQuery& filter) const;

    std::shared_ptr<Parameter> rootParameter;
};

/// Holds a mapping written in a text asset, read on first use.
class AssetMappingStorage : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<AssetMappingStorage>& type);

    /// Throws InvalidOperationError without a text asset.
    const AssetMapping& GetAssetMapping();

private:
    Engine::Handle<Engine::TextAsset> asset;
    std::shared_ptr<AssetMapping> cachedAssetMapping;
};

}  // namespace Quorbit::Utilities::AssetManagement
