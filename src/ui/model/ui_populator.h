#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "base/ordered_map.h"
#include "framework/runtime/objects/vantle_behaviour.h"
#include "ui/model/element_value.h"

namespace Quorbit::Ui {

/// A component whose fields may carry the markers of serialisation_control.h.
class ExtendedSerialisationBehaviour : public VantleBehaviour {
protected:
    ExtendedSerialisationBehaviour() = default;
};

/// Binds one widget to one node. It refreshes every frame, or as an observer only when a slot changes; once its node
/// has been destroyed it is left alone. Most kinds derive from UiPopulatorOf:
///
///     bool UiCanvasPopulator::Setup() {
///         if (!canvas || !node) return false;
///         sortOrder = Bind(node->sortOrder, canvas->GetSortingOrder());
///         return true;
///     }
///     void UiCanvasPopulator::RegisterObservers() { RegisterForObservation(sortOrder); }
///     void UiCanvasPopulator::Refresh() { canvas->SetSortingOrder(sortOrder.GetValue()); }
class UiPopulator : public ExtendedSerialisationBehaviour, public ValueKinds<ElementValue> {
public:
    using LocalisationValue = ElementValue<LocalisationString>;

    static void Describe(Base::TypeBuilder<UiPopulator>& type);

    virtual Engine::Handle<UiDataStorageNode> GetNode() const = 0;
    /// Binds it to another node, as a list does with the populators of a new row before they start.
    virtual void Register(Engine::Handle<UiDataStorageNode> newNode) = 0;
    /// Reads the element values and writes the widget.
    virtual void Refresh() = 0;

    bool WasSetup() const { return wasSetup; }

    using VantleBehaviour::RegisterForUpdate;
    using VantleBehaviour::UnregisterForUpdate;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    UpdateState OnUpdate() override;

    /// Binds the element values. False when a reference is missing, which disables the populator.
    virtual bool Setup() = 0;
    /// Releases what Setup took. The node may be gone by now.
    virtual void Shutdown() {}
    /// Before each Refresh of a polling populator, while an animation drives its node.
    virtual void OnAnimate() {}

    virtual bool UseObservers() const { return false; }
    virtual void RegisterObservers() {}
    /// Ends every observation. Override it only for subscriptions made in some other way.
    virtual void UnregisterObservers() { observations.clear(); }
    /// An observed slot has changed, or has been unset.
    virtual void OnDataValueChanged() { Refresh(); }

    virtual void RegisterForUpdate() { SetRegistered(UpdateType::Update, true); }
    virtual void UnregisterForUpdate() { SetRegistered(UpdateType::Update, false); }
    void SetRegistered(UpdateType updateType, bool registered);

    /// Whether it had a node that has since been destroyed.
    bool HasLostNode() const;

    /// An element value for a slot of this populator's node.
    template <class T>
    ElementValue<T> Bind(DataValue<T>& slot, std::type_identity_t<T> designedValue = {}) const {
        return {GetNode(), slot, std::move(designedValue)};
    }
    /// Binds `value`, a member of this populator, taking the designed text as a key for the slot's converter. That
    /// key is translated again whenever the language changes.
    void BindLocalised(LocalisationValue& value, LocalisationDataValue& slot, std::string designedKey);

    template <class... T>
    void RegisterForObservation(ElementValue<T>&... values) {
        (Observe(values), ...);
    }
    template <class... T>
    void UnregisterForObservation(ElementValue<T>&... values) {
        (EndObservation(&values), ...);
    }

private:
    struct Observation {
        const void* elementValue;
        Base::Connection changed;
        Base::Connection unset;
    };

    template <class T>
    void Observe(ElementValue<T>& value) {
        const auto notify = [self = Engine::Handle<UiPopulator>(this)](const auto&...) {
            if (self) self->OnDataValueChanged();
        };
        observations.push_back({&value, value.OnDataValueChanged(notify), value.OnDataValueUnset(notify)});
    }
    void EndObservation(const void* elementValue);
    void OnLanguageChanged();

    std::vector<Observation> observations;
    /// An element value whose designed text is a key, wrapped so that the list never needs LocalisationString whole.
    struct LocalisedValue {
        LocalisationValue* value;
    };
    std::vector<LocalisedValue> localisedValues;
    bool wasSetup = false;
};

/// A populator of an input widget. It queues what the widget reports, and hands that to its node in the late update.
class UiFeedbackPopulator : public UiPopulator {
public:
    using UiPopulator::RegisterForUpdate;
    using UiPopulator::UnregisterForUpdate;

protected:
    void OnEnable() override;
    UpdateState OnLateUpdate() override;
    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;

    virtual void Feedback() = 0;
};

/// A widget that a scroll view can be sent to.
class IUiLocator {
public:
    virtual ~IUiLocator() = default;

    virtual std::string GetLocatorId() const = 0;
    /// Local to its parent.
    virtual Base::Vec2 GetPosition() const = 0;
    virtual bool IsActive() const = 0;
};

/// A populator that spawns such widgets.
class UiLocatorContainerPopulator : public UiPopulator {
public:
    using Locators = Base::OrderedMap<std::string, Engine::Handle<IUiLocator>>;

    virtual Locators GetLocators() = 0;
};

/// A populator whose node is a Node, authored as `"node"`.
template <class Node, class Parent = UiPopulator>
class UiPopulatorOf : public Parent {
public:
    static void Describe(Base::TypeBuilder<UiPopulatorOf>& type) {
        type.template Extends<Parent>().Field("node", &UiPopulatorOf::node);
    }

    Engine::Handle<UiDataStorageNode> GetNode() const override { return node; }
    /// Throws InvalidCastError for a node of another kind.
    void Register(Engine::Handle<UiDataStorageNode> newNode) override { node = newNode.Cast<Node>(); }

protected:
    Engine::Handle<Node> node;
};

}  // namespace Quorbit::Ui
