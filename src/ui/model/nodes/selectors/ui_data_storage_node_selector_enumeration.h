#pragma once

#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"

namespace Quorbit::Ui {

/// A selector whose states are the names of an enumeration.
template <Base::NamedEnum T>
class UiDataStorageNodeSelectorEnumeration : public UiDataStorageNodeSelector {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeSelectorEnumeration>& type) {
        type.template Extends<UiDataStorageNodeSelector>().Field("state", &UiDataStorageNodeSelectorEnumeration::state);
    }

    /// Throws ArgumentError for a text that is not exactly a name.
    static T GetState(const std::string& stateString) {
        if (const auto parsed = Base::ParseEnum<T>(stateString)) return *parsed;
        throw Base::ArgumentError("'{}' is not a state of {}", stateString, Base::EnumInfoOf<T>().GetName());
    }

    T GetCurrentState() const { return state; }
    /// Raises stateSetAction even when the state stays the same.
    void SetCurrentState(T value) {
        if (std::exchange(state, value) != value) cachedStateString = Base::NameOf(state);
        StateSet();
    }

    std::vector<std::string> GetStateStringList() const override { return GetNames(Base::EnumInfoOf<T>()); }
    const std::string& GetCurrentStateString() const override {
        if (cachedStateString.empty()) cachedStateString = Base::NameOf(state);
        return cachedStateString;
    }
    void SetCurrentStateString(const std::string&) override {
        throw Base::InvalidOperationError("Set the state with 'CurrentState'");
    }

protected:
    UiDataStorageNodeSelectorEnumeration() = default;

private:
    T state{};
    mutable std::string cachedStateString;
};

enum class ToggleState { On, Off };
DESCRIBE_ENUM(ToggleState, On, Off)

class UiDataStorageNodeSelectorToggle : public UiDataStorageNodeSelectorEnumeration<ToggleState> {
public:
    using State = ToggleState;

    bool GetCurrentBooleanState() const { return GetCurrentState() == State::On; }
    void SetCurrentBooleanState(bool on) { SetCurrentState(on ? State::On : State::Off); }
};

enum class NotchState { None, IPhoneX };
DESCRIBE_ENUM(NotchState, None, IPhoneX)

/// The notch in the device's screen.
class UiDataStorageNodeSelectorNotch : public UiDataStorageNodeSelectorEnumeration<NotchState> {
public:
    using State = NotchState;

    const std::string& GetCurrentStateString() const override;
    void SetCurrentStateString(const std::string& stateString) override;
};

enum class ScreenQuadrant { BottomLeft, TopLeft, TopRight, BottomRight };
DESCRIBE_ENUM(ScreenQuadrant, BottomLeft, TopLeft, TopRight, BottomRight)

class UiDataStorageNodeSelectorQuadrant : public UiDataStorageNodeSelectorEnumeration<ScreenQuadrant> {
public:
    using Quadrant = ScreenQuadrant;

    static Quadrant GetQuadrant(bool bottom, bool left);
};

}  // namespace Quorbit::Ui
