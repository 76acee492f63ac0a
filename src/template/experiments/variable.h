#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/event.h"
#include "base/maths.h"
#include "framework/utilities/values/version_number.h"
#include "template/fwd.h"

namespace Template {

/// A value that the remote configuration can set. The text that it was last set to is kept in the save game.
class IVariable {
public:
    static constexpr std::size_t MaximumIdLength = 12;

    IVariable(const IVariable&) = delete;
    IVariable& operator=(const IVariable&) = delete;
    virtual ~IVariable() = default;

    const std::string& GetId() const { return id; }
    std::string GetPlayerPreferencesKey() const { return "StoredExperiments" + id; }
    std::string GetStoredValueString() const;
    bool HasStoredValue() const { return !GetStoredValueString().empty(); }

    /// False, with nothing changed, for a text that is no value of this kind.
    virtual bool Set(const std::string& text) = 0;
    /// Back to the default.
    virtual void Clear() = 0;
    virtual std::string GetStringValue() const = 0;

    Base::Event<> ValueHasChanged;

protected:
    /// Throws InvalidOperationError for an id that is too long.
    IVariable(BaseTemplateExperimentManager& owner, std::string variableId);

    void Store(const std::string& text) const;
    void DeleteStoredValue() const;

private:
    Engine::Handle<BaseTemplateExperimentManager> manager;
    std::string id;
};

/// How the kinds of value are read from remote text, and written.
namespace VariableText {

template <class T>
std::optional<T> Parse(std::string_view text) {
    return Base::ParseEnum<T>(text);
}
/// true, 1, yes or on; false, 0, no or off; in any case.
template <>
std::optional<bool> Parse(std::string_view text);
template <>
std::optional<int> Parse(std::string_view text);
template <>
std::optional<double> Parse(std::string_view text);
template <>
std::optional<std::string> Parse(std::string_view text);
template <>
std::optional<Quorbit::VersionNumber> Parse(std::string_view text);
/// "(1.5, 2)"
template <>
std::optional<Base::Vec2> Parse(std::string_view text);

std::string Format(Base::NamedEnum auto value) {
    return Base::NameOf(value);
}
std::string Format(bool value);
std::string Format(int value);
std::string Format(double value);
std::string Format(const std::string& value);
std::string Format(const Quorbit::VersionNumber& value);
std::string Format(Base::Vec2 value);

}  // namespace VariableText

template <class T>
class Variable : public IVariable {
public:
    using Value = T;

    /// Despite its name, `useStoredValue` starts it from the default; without it, the stored text is read.
    Variable(BaseTemplateExperimentManager& owner, std::string variableId, T initial, bool useStoredValue)
        : IVariable(owner, std::move(variableId)), defaultValue(initial), value(std::move(initial)) {
        if (!useStoredValue && HasStoredValue()) value = VariableText::Parse<T>(GetStoredValueString()).value_or(value);
    }

    const T& GetValue() const { return value; }
    const T& GetDefault() const { return defaultValue; }
    std::string GetStringValue() const override { return VariableText::Format(value); }
    virtual bool Compare(const T& other) const { return SameValue(other); }

    bool Set(const std::string& text) override {
        const std::optional<T> parsed = VariableText::Parse<T>(text);
        if (!parsed) return false;
        Store(text);
        Assign(*parsed);
        return true;
    }

    void Clear() override {
        DeleteStoredValue();
        Assign(defaultValue);
    }

private:
    bool SameValue(const T& other) const {
        if constexpr (std::floating_point<T>) {
            if (std::isnan(value) && std::isnan(other)) return true;
        }
        return value == other;
    }

    void Assign(const T& next) {
        const bool changed = !SameValue(next);
        value = next;
        if (changed) ValueHasChanged.Raise();
    }

    T defaultValue;
    T value;
};

using BooleanVariable = Variable<bool>;
using IntegerVariable = Variable<int>;
using DoubleVariable = Variable<double>;
using StringVariable = Variable<std::string>;
using VersionNumberVariable = Variable<Quorbit::VersionNumber>;
using Vector2Variable = Variable<Base::Vec2>;
/// Is set by the name of a value.
template <Base::NamedEnum T>
using EnumerationVariable = Variable<T>;

/// A pattern in which "*" stands for any run of characters and "?" for any one.
class WildcardVariable final : public StringVariable {
public:
    using Variable::Variable;

    /// Whether the whole text matches, in the same case. The empty pattern matches nothing.
    bool Compare(const std::string& text) const override;
};

}  // namespace Template
