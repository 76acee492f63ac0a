/*
 * Declares the populators for layout widgets and the small property types that most of them are
 * built from. A property type ties one slot of a node to one getter and setter of a widget, and a
 * populator lists the properties it handles as template arguments of UiPropertyPopulatorOf. Adding
 * a property therefore means writing such a type and adding it to the list. The radial group and
 * the resizable element derive from UiWidgetPopulatorOf instead and supply BindValues and Refresh
 * themselves.
 */
#pragma once

#include "engine/canvas/layout/aspect_ratio_fitter.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/layout_group.h"
#include "ui/model/nodes/layout/layout_nodes.h"
#include "ui/model/nodes/layout/ui_data_storage_node_resizable_layout_element.h"
#include "ui/populators/ui_widget_populator.h"
#include "ui/widgets/layout/radial_layout_group.h"
#include "ui/widgets/layout/resizable_layout_element.h"

// Populators that let game code steer layout. A slot that holds nothing leaves the designed layout as it is.

namespace Quorbit::Ui {

/// One row of a table of layout element properties.
template <auto slot, auto get, auto set>
struct LayoutElementProperty {
    // The three template arguments are member pointers, resolved when compiling. For
    // LayoutMinimumWidthProperty this returns node.minimumWidth, Get calls GetMinWidth and Set
    // calls SetMinWidth. The slot is returned by reference, so the caller works on the node's own
    // slot and not on a copy.
    static auto& Slot(UiDataStorageNodeLayoutElement& node) { return node.*slot; }
    // Takes the element as non-const, unlike the getters of the other property types here, so a
    // getter that is not const fits as well. Plain auto returns a copy, even if the getter returns
    // a reference.
    static auto Get(Engine::LayoutElement& element) { return (element.*get)(); }
    // The value type is deduced at the call, so one template serves setters with different
    // parameter types.
    template <class Value>
    static void Set(Engine::LayoutElement& element, const Value& value) {
        (element.*set)(value);
    }
};

using LayoutIgnoreProperty =
    LayoutElementProperty<&UiDataStorageNodeLayoutElement::ignoreLayout, &Engine::LayoutElement::GetIgnoreLayout,
                          &Engine::LayoutElement::SetIgnoreLayout>;
using LayoutMinimumWidthProperty =
    LayoutElementProperty<&UiDataStorageNodeLayoutElement::minimumWidth, &Engine::LayoutElement::GetMinWidth,
                          &Engine::LayoutElement::SetMinWidth>;
using LayoutMinimumHeightProperty =
    LayoutElementProperty<&UiDataStorageNodeLayoutElement::minimumHeight, &Engine::LayoutElement::GetMinHeight,
                          &Engine::LayoutElement::SetMinHeight>;
using LayoutPreferredWidthProperty =
    LayoutElementProperty<&UiDataStorageNodeLayoutElement::preferredWidth, &Engine::LayoutElement::GetPreferredWidth,
                          &Engine::LayoutElement::SetPreferredWidth>;
using LayoutPreferredHeightProperty =
    LayoutElementProperty<&UiDataStorageNodeLayoutElement::preferredHeight, &Engine::LayoutElement::GetPreferredHeight,
                          &Engine::LayoutElement::SetPreferredHeight>;
using LayoutFlexibleWidthProperty =
    LayoutElementProperty<&UiDataStorageNodeLayoutElement::flexibleWidth, &Engine::LayoutElement::GetFlexibleWidth,
                          &Engine::LayoutElement::SetFlexibleWidth>;
using LayoutFlexibleHeightProperty =
    LayoutElementProperty<&UiDataStorageNodeLayoutElement::flexibleHeight, &Engine::LayoutElement::GetFlexibleHeight,
                          &Engine::LayoutElement::SetFlexibleHeight>;
using LayoutPriorityProperty =
    LayoutElementProperty<&UiDataStorageNodeLayoutElement::layoutPriority, &Engine::LayoutElement::GetLayoutPriority,
                          &Engine::LayoutElement::SetLayoutPriority>;

/// Writes all eight sizes of a layout element whenever any of its slots changes.
class UiLayoutElementPopulator
    : public UiPropertyPopulatorOf<UiDataStorageNodeLayoutElement, Engine::LayoutElement, LayoutIgnoreProperty,
                                   LayoutMinimumWidthProperty, LayoutMinimumHeightProperty,
                                   LayoutPreferredWidthProperty, LayoutPreferredHeightProperty,
                                   LayoutFlexibleWidthProperty, LayoutFlexibleHeightProperty, LayoutPriorityProperty> {
public:
    // Names the inherited widget field layoutElement and marks it as required.
    static void Describe(Base::TypeBuilder<UiLayoutElementPopulator>& type);

protected:
    // Opts in to observers, which the other populators in this header leave at the inherited
    // setting.
    bool UseObservers() const override { return true; }
};

// Unlike the rows above, this type is written out by hand, as the group has a single property to
// tie.
struct LayoutGroupAlignmentProperty {
    static auto& Slot(UiDataStorageNodeLayoutGroup& node) { return node.childAlignment; }
    static Engine::TextAnchor Get(const Engine::LayoutGroup& group) { return group.GetChildAlignment(); }
    // Goes through the LayoutGroup base, so the same property serves whichever kind of group the
    // widget is.
    static void Set(Engine::LayoutGroup& group, Engine::TextAnchor value) { group.SetChildAlignment(value); }
};

// Has no Refresh or BindValues of its own; the one property in the list is all that it adds to the
// base.
class UiLayoutGroupPopulator
    : public UiPropertyPopulatorOf<UiDataStorageNodeLayoutGroup, Engine::LayoutGroup, LayoutGroupAlignmentProperty> {
public:
    static void Describe(Base::TypeBuilder<UiLayoutGroupPopulator>& type);
};

/// Binds a radial group to its node, and applies nothing: the node's rotation does not reach the group.
class UiRadialLayoutGroupPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeRadialLayoutGroup, RadialLayoutGroup> {
public:
    static void Describe(Base::TypeBuilder<UiRadialLayoutGroupPopulator>& type);

    // Empty on purpose, as is BindValues: the class adds only the description of its widget field.
    void Refresh() override {}

protected:
    void BindValues() override {}
};

// Paired with AspectRatioProperty in the list of UiAspectRatioFitterPopulator; each has its own
// slot, so a node can give the mode, the ratio or both.
struct AspectModeProperty {
    static auto& Slot(UiDataStorageNodeAspectRatioFitter& node) { return node.aspectMode; }
    // The return type follows the fitter's getter, while Set names the AspectMode enumeration
    // outright.
    static auto Get(const Engine::AspectRatioFitter& fitter) { return fitter.GetAspectMode(); }
    static void Set(Engine::AspectRatioFitter& fitter, Engine::AspectRatioFitter::AspectMode value) {
        fitter.SetAspectMode(value);
    }
};

// Separate from the mode, so setting a ratio here does not choose how the fitter applies it.
struct AspectRatioProperty {
    static auto& Slot(UiDataStorageNodeAspectRatioFitter& node) { return node.aspectRatio; }
    static float Get(const Engine::AspectRatioFitter& fitter) { return fitter.GetAspectRatio(); }
    static void Set(Engine::AspectRatioFitter& fitter, float value) { fitter.SetAspectRatio(value); }
};

class UiAspectRatioFitterPopulator
    : public UiPropertyPopulatorOf<UiDataStorageNodeAspectRatioFitter, Engine::AspectRatioFitter, AspectModeProperty,
                                   AspectRatioProperty> {
public:
    static void Describe(Base::TypeBuilder<UiAspectRatioFitterPopulator>& type);
};

/// Expands and contracts an element as the node's `expanded` says, on the UI clock, and tells the node when it has
/// come to rest and while it moves.
class UiResizableLayoutElementPopulator
    : public UiWidgetPopulatorOf<UiDataStorageNodeResizableLayoutElement, ResizableLayoutElement> {
public:
    static void Describe(Base::TypeBuilder<UiResizableLayoutElementPopulator>& type);

    // Compares the value with the widget's state and acts only when they differ.
    void Refresh() override;

    // Bound in BindValues with the widget's own state as the default; it must not be read for a
    // decision before then.
    BooleanValue expanded;

protected:
    void BindValues() override;
    // Undoes what BindValues attached to the widget, and does nothing if the widget is gone.
    void Shutdown() override;

private:
    // Shared by BindValues, which calls it unconditionally, and Refresh, which calls it only after
    // a change.
    void Apply();
    // Both handlers have the signature of the widget's events. This one reduces the size to a yes
    // or no for the node.
    void OnElementHasResized(float size);
    // The size is not used; the node learns only that a movement is under way.
    void OnElementIsResizing(float size);
};

}  // namespace Quorbit::Ui
