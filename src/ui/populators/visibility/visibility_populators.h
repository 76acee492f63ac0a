#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/ui_particles.h"
#include "engine/render/sorting_group.h"
#include "ui/model/nodes/input/ui_data_storage_node_canvas_group.h"
#include "ui/model/nodes/media/drawing_nodes.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/ui_data_storage_node_onboarding.h"
#include "ui/populators/ui_widget_populator.h"

namespace Quorbit::Onboarding {

/// A widget that a guide can find by its id.
class IOnboardingObjectLocator {
public:
    virtual ~IOnboardingObjectLocator() = default;

    virtual std::string GetId() const = 0;
    virtual Engine::Handle<Engine::Component> GetLinkedComponent() const = 0;
    /// None when it links none. Throws InvalidCastError when the linked one is of another kind.
    template <class T>
    Engine::Handle<T> GetLinkedComponent() const {
        return GetLinkedComponent().template Cast<T>();
    }
    virtual Engine::Handle<Engine::GameObject> GetLinkedGameObject() const = 0;
    virtual Engine::Handle<Engine::Transform> GetLinkedTransform() const = 0;
};

}  // namespace Quorbit::Onboarding

namespace Quorbit::Ui {

/// The node's `disabled` switches the canvas's whole object, though it is designed from the component's own flag.
struct CanvasDisabledProperty {
    static auto& Slot(UiDataStorageNodeCanvas& node) { return node.disabled; }
    static bool Get(const Engine::Canvas& canvas) { return !canvas.IsEnabled(); }
    static void Set(Engine::Canvas& canvas, bool value) { canvas.GetGameObject().SetActive(!value); }
};

struct CanvasSortingProperty {
    static auto& Slot(UiDataStorageNodeCanvas& node) { return node.enableSorting; }
    static bool Get(const Engine::Canvas& canvas) { return canvas.GetOverrideSorting(); }
    static void Set(Engine::Canvas& canvas, bool value) { canvas.SetOverrideSorting(value); }
};

struct CanvasOrderProperty {
    static auto& Slot(UiDataStorageNodeCanvas& node) { return node.sortOrder; }
    static int Get(const Engine::Canvas& canvas) { return canvas.GetSortingOrder(); }
    static void Set(Engine::Canvas& canvas, int value) { canvas.SetSortingOrder(value); }
};

/// Shows, hides and sorts a canvas whenever its node changes, also while the canvas's object is switched off.
class UiCanvasPopulator : public UiPropertyPopulatorOf<UiDataStorageNodeCanvas, Engine::Canvas, CanvasDisabledProperty,
                                                       CanvasSortingProperty, CanvasOrderProperty> {
public:
    static void Describe(Base::TypeBuilder<UiCanvasPopulator>& type);

protected:
    bool UseObservers() const override { return true; }
};

/// Fades a canvas group towards the node's alpha at one unit of alpha each `alphaChangeDuration` seconds of UI time,
/// sets its flags, and tells the node whether a tap fell inside the group.
class UiCanvasGroupPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeCanvasGroup, Engine::CanvasGroup> {
public:
    static void Describe(Base::TypeBuilder<UiCanvasGroupPopulator>& type);

    void Refresh() override;
    /// On its own object, or below it with no group on the way up that stops taps from passing.
    bool IsTapInside(const TouchedObjectInfo& info) const;

    FloatValue alphaValue;
    BooleanValue interactableValue;
    BooleanValue blocksRaycastsValue;
    BooleanValue ignoreParentGroupsValue;
    FloatValue alphaChangeDurationValue;
    /// Whether taps below a group of this one count for the groups above it.
    bool allowTouchTraverse = true;

protected:
    void BindValues() override;
    void Shutdown() override { tapAnswer = {}; }

private:
    Base::Connection tapAnswer;
};

/// Tells its node whether each tap fell inside any of several groups.
class UiCanvasGroupCombinedPopulator : public UiPopulatorOf<UiDataStorageNodeCombinedCanvasGroup> {
public:
    static void Describe(Base::TypeBuilder<UiCanvasGroupCombinedPopulator>& type);

    void Refresh() override {}

protected:
    bool Setup() override;
    void Shutdown() override { tapTest = {}; }

private:
    void OnTap(const TouchedObjectInfo& info);

    std::vector<Engine::Handle<Engine::CanvasGroup>> combinedCanvasGroup;
    Base::Connection tapTest;
};

/// Switches an object as the node's `enabledSelf` is written and unset, and back to its designed state when unset.
class UiEnablePopulator : public UiPopulatorOf<UiDataStorageNodeEnable> {
public:
    static void Describe(Base::TypeBuilder<UiEnablePopulator>& type);

    /// A row binding it is also shown.
    void Register(Engine::Handle<UiDataStorageNode> newNode) override;
    void Refresh() override;

    BooleanValue enabledSelf;

protected:
    bool Setup() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    Engine::Handle<Engine::GameObject> enableGameObject;
    Base::Connection setObservation;
};

struct SortingGroupOrderProperty {
    static auto& Slot(UiDataStorageNodeSortingGroup& node) { return node.sortingOrder; }
    static int Get(const Engine::SortingGroup& group) { return group.GetSortingOrder(); }
    static void Set(Engine::SortingGroup& group, int value) { group.SetSortingOrder(value); }
};

class UiSortingGroupPopulator
    : public UiPropertyPopulatorOf<UiDataStorageNodeSortingGroup, Engine::SortingGroup, SortingGroupOrderProperty> {
public:
    static void Describe(Base::TypeBuilder<UiSortingGroupPopulator>& type);
};

/// Tags a widget with the id by which a guide finds it and the component that it points the guide to.
class UiOnboardingPopulator : public UiPopulatorOf<UiDataStorageNodeOnboarding>,
                              public Onboarding::IOnboardingObjectLocator {
public:
    static void Describe(Base::TypeBuilder<UiOnboardingPopulator>& type);

    void Register(Engine::Handle<UiDataStorageNode> newNode) override;
    void Refresh() override;

    std::string GetId() const override { return idValue.GetValue(); }
    using IOnboardingObjectLocator::GetLinkedComponent;
    Engine::Handle<Engine::Component> GetLinkedComponent() const override { return selectedComponent; }
    Engine::Handle<Engine::GameObject> GetLinkedGameObject() const override;
    Engine::Handle<Engine::Transform> GetLinkedTransform() const override;

    StringValue idValue;

protected:
    bool Setup() override;

private:
    void BindId();

    Engine::Handle<Engine::Component> selectedComponent;
    std::optional<std::string> id;
};

struct ParticlesColourProperty {
    static auto& Slot(UiDataStorageNodeParticles& node) { return node.colour; }
    static Base::Color Get(const Engine::UiParticles& particles);
    static void Set(Engine::UiParticles& particles, Base::Color value);
};

/// Gives a particle effect on a canvas the start colour of its node.
class UiParticlesPopulator
    : public UiPropertyPopulatorOf<UiDataStorageNodeParticles, Engine::UiParticles, ParticlesColourProperty> {
public:
    static void Describe(Base::TypeBuilder<UiParticlesPopulator>& type);
};

}  // namespace Quorbit::Ui
