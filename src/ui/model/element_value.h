#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// A populator's view of one slot. While the slot holds nothing, and once its node is gone, it reads as the value that
/// the widget was designed with.
template <class T>
class ElementValue {
public:
    using ChangeHandler = std::function<void(const T& oldValue, const T& newValue)>;

    /// Without a slot.
    ElementValue() = default;
    explicit ElementValue(T designedValue) : defaultValue(std::move(designedValue)) {}
    /// `value` is a slot of `owner`.
    ElementValue(Engine::Handle<UiDataStorageNode> owner, DataValue<T>& value, T designedValue)
        : node(owner), slot(&value), defaultValue(std::move(designedValue)) {}

    /// Null once the node is gone. Never store the pointer.
    DataValue<T>* GetDataValue() const { return node ? slot : nullptr; }
    bool IsDataAssigned() const { return GetDataValue() && slot->IsAssigned(); }
    const T& GetValue() const { return IsDataAssigned() ? slot->GetValue() : defaultValue; }

    /// Takes the change flag of whichever is in force, the slot or the default. Falling back is no change in itself.
    bool AcquireDataChanged() {
        return IsDataAssigned() ? slot->AcquireChanged() : std::exchange(defaultChanged, false);
    }

    const T& GetDefault() const { return defaultValue; }
    void SetDefault(T value) { defaultValue = std::move(value); }
    /// Lets the default follow the widget, for as long as the slot holds nothing.
    void UpdateDefault(const T& value) {
        if (IsDataAssigned() || value == defaultValue || SlotEquality::Same(value, defaultValue)) return;
        onDefaultChanged.Raise(defaultValue, value);
        defaultValue = value;
        defaultChanged = true;
    }

    // The slot's events. Without a slot these connect nothing.
    Base::Connection OnDataValueChanged(ChangeHandler handler) { return Connect(&DataValue<T>::onChanged, handler); }
    Base::Connection OnDataValueAssigned(ChangeHandler handler) { return Connect(&DataValue<T>::onAssigned, handler); }
    Base::Connection OnDataValueSet(std::function<void(const T&)> handler) {
        return Connect(&DataValue<T>::onSet, handler);
    }
    Base::Connection OnDataValueUnset(std::function<void()> handler) {
        return Connect(&DataValue<T>::onUnset, handler);
    }

    Base::Event<const T&, const T&> onDefaultChanged;

private:
    Base::Connection Connect(auto event, auto& handler) {
        return GetDataValue() ? (slot->*event).Connect(std::move(handler)) : Base::Connection();
    }

    Engine::Handle<UiDataStorageNode> node;
    DataValue<T>* slot = nullptr;
    T defaultValue{};
    bool defaultChanged = true;
};

}  // namespace Quorbit::Ui
