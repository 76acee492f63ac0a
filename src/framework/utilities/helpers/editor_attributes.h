#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/json.h"
#include "base/type_info.h"

// Markers that tell an editing tool how to present a field. They change nothing in the running game.
namespace Quorbit {

/// Greys the field out while the member named `property` has `value`.
struct DisabledInInspectorAttribute : Base::Marker {
    DisabledInInspectorAttribute(std::string member, Base::Json disablingValue, bool isInverted, bool isAbsolute)
        : property(std::move(member)), value(std::move(disablingValue)), inverted(isInverted), absolute(isAbsolute) {}
    DisabledInInspectorAttribute(std::string member, bool disablingValue, bool isAbsolute)
        : DisabledInInspectorAttribute(std::move(member), disablingValue, false, isAbsolute) {}

    std::string property;
    Base::Json value;
    bool inverted;
    bool absolute;
};

struct EmbeddedScriptableObjectAttribute : Base::Marker {};
struct EnumerationFlagsAttribute : Base::Marker {};
struct LayerAttribute : Base::Marker {};

struct ReadOnlyInInspectorAttribute : Base::Marker {
    explicit ReadOnlyInInspectorAttribute(bool allowPlayingSceneEdit = false)
        : allowPlayingScene(allowPlayingSceneEdit) {}

    bool allowPlayingScene;
};

struct LabelAttribute : Base::Marker {
    explicit LabelAttribute(std::string overrideLabel) : label(std::move(overrideLabel)) {}

    std::string label;
};

/// A text that holds one of an enumeration's names.
class EnumerationStringAttribute : public LabelAttribute {
public:
    EnumerationStringAttribute(const Base::EnumInfo& enumeration, bool ignoreCase, std::string overrideLabel = {});

    const std::vector<std::string>& GetNames() const { return names; }
    std::optional<int> TryGetIndex(std::string_view name) const;

private:
    std::vector<std::string> names;
    bool caseInsensitive;
};

/// A text limited to certain characters.
struct IdentifierStringAttribute : LabelAttribute {
    struct Allowed {
        bool letter = false;
        bool digit = false;
        bool hyphen = false;
        bool underscore = false;
        bool space = false;
        bool tilde = false;
    };

    explicit IdentifierStringAttribute(std::string pattern, std::string overrideLabel = {})
        : LabelAttribute(std::move(overrideLabel)), regex(std::move(pattern)) {}
    explicit IdentifierStringAttribute(Allowed allowed, std::string overrideLabel = {});

    /// Matches a character that is not allowed.
    std::string regex;
};

}  // namespace Quorbit
