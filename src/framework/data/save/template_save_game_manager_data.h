#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "framework/data/json/boxed_value.h"

namespace Template {

/// The catalogue of the keys that early versions kept as separate preferences, from which their save is put together:
///
///     { "type": "TemplateSaveGameManagerData", "complete": true, "map": { "Money": "Double", "Level_[1-3]": "Int" } }
class TemplateSaveGameManagerData : public Engine::Asset {
public:
    enum class ValueType { Int, Bool, String, Float, Double, Dictionary };
    friend DESCRIBE_ENUM(ValueType, Int, Bool, String, Float, Double, Dictionary)

    static constexpr std::string_view ResourcePath = "SaveGame/Data";

    static void Describe(Base::TypeBuilder<TemplateSaveGameManagerData>& type);

    /// Throws ArgumentError for a value that the catalogue has no type for.
    static ValueType ObjectValueType(std::string_view key, const Quorbit::BoxedValue& value);

    /// Only a complete catalogue may be recovered from.
    bool GetValid() const { return complete; }
    /// Every key that the patterns stood for when the catalogue was loaded.
    std::vector<std::string> GetKeys() const { return expandedMap.GetKeys(); }
    /// The key's preference; none when it is missing, unreadable or not in the catalogue.
    std::optional<Quorbit::BoxedValue> Recover(std::string_view key) const;

    // For the tools that build a catalogue.

    /// Patterns with a range or a set.
    std::vector<std::string> GetExpandableKeys() const;
    /// Plain keys with a digit, which may be better off as a range.
    std::vector<std::string> GetNumericKeys() const;
    std::vector<std::string> GetOtherKeys() const;

    /// Notes a key that is in use. A second type for a key, or a new key before release, makes the catalogue
    /// incomplete. Throws ArgumentError for a key with square brackets.
    void Include(std::string_view key, const Quorbit::BoxedValue& value);
    void DeleteKey(std::string_view key);
    /// The new pattern also takes the place of every plain key that it stands for.
    void ReplaceKey(std::string_view key, std::string_view replaceKey);

protected:
    void OnAfterDeserialise() override;

private:
    using TypeMap = Base::OrderedMap<std::string, ValueType>;

    std::vector<std::string> GetPatterns(bool (*accepts)(std::string_view)) const;
    void RecordError(const std::string& message);

    /// Switches Include off.
    bool ignore = true;
    bool complete = false;
    bool releasedComplete = false;
    TypeMap map;
    TypeMap expandedMap;
};

}  // namespace Template
