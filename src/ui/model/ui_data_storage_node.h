#pragma once

#include <string>
#include <vector>

#include "framework/data/sheets/data_storage_node.h"
#include "ui/model/serialisation_control.h"
#include "ui/model/values/data_value.h"
#include "ui/model/values/slot_types.h"

namespace Quorbit::Ui {

/// Something that a panel shows or reports. Game code writes its slots and hears its events; populators do the reverse.
/// A kind lists its slots and node references in Describe, which is all that loading and cloning need:
///
///     class UiDataStorageNodeToggle : public UiDataStorageNode {
///     public:
///         BooleanValue ticked;  // type.Extends<UiDataStorageNode>().Field("ticked",
///         &UiDataStorageNodeToggle::ticked);
class UiDataStorageNode : public DataManagement::DataStorageNode,
                          public ValueKinds<DataValue>,
                          public ISerialisationControl {
public:
    /// What a callback answers: whether it stays registered.
    enum class ActionState { Continue, Stop };

    using ReferenceMap = Ui::ReferenceMap;
    using StringBoolPair = Ui::StringBoolPair;
    using StringIntPair = Ui::StringIntPair;
    using StringFloatPair = Ui::StringFloatPair;
    using RectTransformChild = Ui::RectTransformChild;
    using ColourShaderValue = ShaderValue<Base::Color>;
    using FloatShaderValue = ShaderValue<float>;
    /// In values/localisation_value.h.
    using LocalisationValue = LocalisationDataValue;

    static void Describe(Base::TypeBuilder<UiDataStorageNode>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;
    std::string GetStorageIdentifier() const override { return identifier; }
    bool GetAllowPrefabReferences() const override;

    /// When its asset is initialised, or when it has been cloned from `original`. Overrides call the base first.
    virtual void OnInitialise(Engine::Handle<UiDataStorageNode> original);
    /// Overrides call the base last.
    virtual void OnShutdown();
    /// On a clone, before OnInitialise.
    virtual void OnAddNode([[maybe_unused]] ReferenceMap& referenceMap) {}
    /// Before the OnShutdown of a node that is removed on its own.
    virtual void OnRemoveNode() {}
    /// Points every described reference, those in slots and lists included, at its copy. It may run several times.
    virtual void RemapReferences(const ReferenceMap& map);

    Engine::Handle<UiDataStorageAsset> GetDataStorageAsset() const;
    /// None unless its asset is initialised.
    Engine::Handle<UiManager> GetManager() const;
    Engine::Handle<ILocalisationConverter> GetLocalisationConverter() const;

    /// A node matches its clones.
    bool Matches(Engine::Handle<UiDataStorageNode> other) const { return identifier == other->identifier; }

    /// How many running animations drive this node.
    int GetAnimatorReferenceCount() const { return animatorReferenceCount; }
    void SetAnimatorReferenceCount(int count) { animatorReferenceCount = count; }
    void StartAnimator() { ++animatorReferenceCount; }
    void StopAnimator() { --animatorReferenceCount; }

    /// The name of its part, unless content gives another.
    std::string identifier;
    /// What the caller gave when it was cloned.
    std::string customIdentifier;
    /// The animations that affect this node.
    std::vector<Engine::Handle<UiDataStorageNodeAnimate>> animatorList;
    /// Raised once, and then cleared.
    Base::Event<> shutdownEvent;

protected:
    UiDataStorageNode() = default;

    void OnAfterDeserialise() override;

private:
    int animatorReferenceCount = 0;
};

/// A value that is authored once and linked to any number of slots. The kinds are in values/shared_value_nodes.h.
template <class T>
class UiDataStorageNodeValue : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeValue>& type) {
        type.template Extends<UiDataStorageNode>()
            .Field("value", &UiDataStorageNodeValue::value)
            .Field("used", &UiDataStorageNodeValue::used);
    }

    /// As authored.
    virtual const T& GetValue() const { return value; }
    virtual bool IsAssigned() const { return used || overrideValue; }
    const T& GetAssignedValue() const { return overrideValue ? *overrideValue : GetValue(); }

    /// Raises nothing: readers see it when they next look.
    void Override(T newValue) { overrideValue = std::move(newValue); }
    void CancelOverride() { overrideValue.reset(); }

protected:
    UiDataStorageNodeValue() = default;

    T value = EmptySlotValue<T>();
    std::optional<T> overrideValue;
    bool used = true;
};

template <class Enum>
using UiDataStorageNodeEnumerationValue = UiDataStorageNodeValue<Enum>;

}  // namespace Quorbit::Ui
