#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/enum_names.h"
#include "base/json.h"
#include "base/tracked.h"
#include "base/type_info.h"

namespace Base {

/// What a handle field can point at.
struct ReferenceKind {
    const TypeInfo& type;
    bool (*accepts)(const Tracked& candidate);
};

/// Turns JSON into described objects. As it stands it is strict, throws FormatError and knows no references; the
/// content loader and the JSON helper override what differs for them.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Reads every field that `json` names. Unknown keys, apart from `ownKeys`, and missing required fields are errors.
    void ReadFields(Instance target, const Json& json, std::initializer_list<std::string_view> ownKeys = {});

    virtual void ReadObject(Instance target, const Json& json);
    /// The class to create for a polymorphic value: the one its "type" names, or else the declared one.
    virtual const TypeInfo& ChooseType(const Json& json, const TypeInfo& declared);
    virtual Tracked* Resolve(const Json& reference, const ReferenceKind& kind);
    virtual std::optional<Color> FindColor(std::string_view text) { return ParseColor(text); }

protected:
    virtual void OnFieldMissing(Instance target, const FieldInfo& field);
};

/// Turns described objects into JSON.
class WriteContext {
public:
    virtual ~WriteContext() = default;

    /// Writes every field that is not transient, after the object's "type" when that is not the declared one.
    virtual Json WriteObject(Instance source, const TypeInfo& declared);
    virtual Json WriteEnum(const EnumInfo& names, std::int64_t value);
    virtual Json WriteReference(const Tracked& target);
};

/// Copies described objects field by field. Source and target may be the same object, to remap it in place.
class CopyContext {
public:
    virtual ~CopyContext() = default;

    void CopyFields(Instance target, Instance source);
    /// What a copied reference to `original` should point at; null leaves it as it is.
    virtual Tracked* Remap(const Tracked& original);
};

/// Runs `read`; an error that leaves it gains `place` at its front, as a FormatError.
void ReadAt(std::string_view place, const std::function<void()>& read);

/// The exact type of a polymorphic object, which must be registered unless it is `declared` itself.
Instance InstanceOf(const void* mostDerived, const std::type_info& exact, const TypeInfo& declared);

}  // namespace Base
