#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/event.h"
#include "ui/model/reference_map.h"
#include "ui/model/values/slot_equality.h"

namespace Quorbit::Ui {

template <class T>
class UiDataStorageNodeValue;

/// What all slots have in common.
class IDataValue {
public:
    virtual ~IDataValue() = default;

    virtual void RemapReference(const ReferenceMap& map) = 0;
    virtual bool AcquireChanged() = 0;
    virtual bool IsAssigned() const = 0;
};

class IShaderName {
public:
    virtual ~IShaderName() = default;

    virtual const std::string& GetShaderName() const = 0;
};

[[noreturn]] void ThrowValueNotSet();

/// The value that a slot holds before its first write and is given by Unset.
template <class T>
T EmptySlotValue() {
    if constexpr (std::is_same_v<T, Base::Color>) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    } else {
        return T{};
    }
}

/// A slot of a node. Its value is the first there is of: what the game wrote, a shared node's value, a constant. Only
/// the game's writes raise events, and each is compared with the write before it, or at first with the empty value.
template <class T>
class DataValue : public IDataValue {
public:
    using Value = T;
    using Reference = Engine::Handle<UiDataStorageNodeValue<T>>;

    DataValue() = default;
    /// A slot that has a constant even when content gives none.
    explicit DataValue(T constant) : constantValue(std::move(constant)) {}

    bool IsAssigned() const final { return currentValueSet || constantValue || IsReferenceAssigned(); }

    /// Throws InvalidOperationError unless it is assigned.
    const T& GetValue() const {
        if (currentValueSet) return currentValue;
        if (IsReferenceAssigned()) return referenceValue->GetAssignedValue();
        if (!constantValue) ThrowValueNotSet();
        return *constantValue;
    }
    T GetValueOr(T fallback) const { return IsAssigned() ? GetValue() : fallback; }

    virtual void SetValue(T value) {
        const bool isSame =
            (currentValueSet || !SlotEquality::emptyDiffersFromNone<T>)&&SlotEquality::Same(currentValue, value);
        Write(std::move(value), isSame);
    }
    void SetEmpty() { SetValue(EmptySlotValue<T>()); }

    /// Drops what the game wrote. The slot reads as empty during onAssigned and onChanged, and falls back by onUnset.
    void Unset() {
        if (!currentValueSet) return;
        const T empty = EmptySlotValue<T>();
        Assign(empty, !SlotEquality::emptyDiffersFromNone<T> && SlotEquality::Same(currentValue, empty));
        currentValueSet = false;
        onUnset.Raise();
    }

    /// True at first, and then once after each change.
    bool AcquireChanged() final { return std::exchange(changed, false); }

    Reference GetReference() const { return referenceValue; }
    void RemapReference(const ReferenceMap& map) final { map.TryRemap(referenceValue); }

    // The first two carry the old value and the new one.
    Base::Event<const T&, const T&> onAssigned;
    Base::Event<const T&, const T&> onChanged;
    Base::Event<const T&> onSet;
    Base::Event<> onUnset;

protected:
    void Write(const T& value, bool isSame) {
        const bool wasSet = std::exchange(currentValueSet, true);
        Assign(value, isSame);
        if (!wasSet) onSet.Raise(value);
    }

    T currentValue = EmptySlotValue<T>();
    std::optional<T> constantValue;
    bool currentValueSet = false;

private:
    template <class Slot>
    friend struct Base::Codec;

    bool IsReferenceAssigned() const { return referenceValue && referenceValue->IsAssigned(); }

    void Assign(const T& value, bool isSame) {
        const T old = std::exchange(currentValue, value);
        onAssigned.Raise(old, value);
        if (isSame) return;
        changed = true;
        onChanged.Raise(old, currentValue);
    }

    Reference referenceValue;
    bool changed = true;
};

/// A slot that feeds a property of a material.
template <class T>
class ShaderValue : public DataValue<T>, public IShaderName {
public:
    const std::string& GetShaderName() const override { return shaderName; }

    std::string shaderName;
};

/// Whether a slot is written out as `{ "shared": ..., "constant": ..., "shaderName": ... }`. Throws FormatError when
/// it is, and has any other key.
bool IsLongSlotForm(const Base::Json& json, bool hasShaderName);

}  // namespace Quorbit::Ui

namespace Base {

/// A bare value is the slot's constant, and null leaves it unassigned. `{ "shared": "#name" }` links a shared node.
template <std::derived_from<Quorbit::Ui::IDataValue> Slot>
struct Codec<Slot> {
    using Value = typename Slot::Value;
    using Reference = typename Slot::Reference;
    static constexpr bool hasShaderName = std::derived_from<Slot, Quorbit::Ui::IShaderName>;

    static void Read(Slot& slot, const Json& json, ReadContext& context) {
        if (!Quorbit::Ui::IsLongSlotForm(json, hasShaderName)) {
            return Codec<std::optional<Value>>::Read(slot.constantValue, json, context);
        }
        if (const Json* constant = json.Find("constant")) slot.constantValue = ReadValue<Value>(*constant, context);
        if (const Json* shared = json.Find("shared")) Codec<Reference>::Read(slot.referenceValue, *shared, context);
        if constexpr (hasShaderName) {
            if (const Json* name = json.Find("shaderName")) slot.shaderName = name->AsString();
        }
    }

    static Json Write(const Slot& slot, WriteContext& context) {
        Json::Object written;
        if (slot.constantValue) written.Set("constant", Codec<Value>::Write(*slot.constantValue, context));
        written.Set("shared", Codec<Reference>::Write(slot.referenceValue, context));
        if constexpr (hasShaderName) written.Set("shaderName", slot.shaderName);
        return written;
    }

    static void Copy(Slot& to, const Slot& from, CopyContext& context) {
        Codec<std::optional<Value>>::Copy(to.constantValue, from.constantValue, context);
        Codec<Reference>::Copy(to.referenceValue, from.referenceValue, context);
        if constexpr (hasShaderName) to.shaderName = from.shaderName;
    }
};

}  // namespace Base
