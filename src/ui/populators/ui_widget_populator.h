#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ui/model/ui_populator.h"

namespace Quorbit::Ui {

/// A populator of one widget, which sets up only when it has both its node and the widget. Each kind names the
/// widget's field in its Describe, and binds its element values in BindValues:
///
///     type.Extends<UiWidgetPopulatorOf>().Field("outline", &UiOutlinePopulator::widget, Base::Required);
template <class Node, class Widget, class Parent = UiPopulator>
class UiWidgetPopulatorOf : public UiPopulatorOf<Node, Parent> {
public:
    Engine::Handle<Widget> GetWidget() const { return widget; }

protected:
    bool Setup() override {
        if (!this->node || !widget) return false;
        BindValues();
        return true;
    }
    /// Reads the designed values from the widget, which is there by now.
    virtual void BindValues() = 0;

    Engine::Handle<Widget> widget;
};

/// The slot type behind a property of a PropertyValues.
template <class Property, class Node>
using PropertyValueOf = typename std::remove_cvref_t<decltype(Property::Slot(std::declval<Node&>()))>::Value;

/// Element values that copy slots of a node to properties of a widget, each designed from what the widget shows when
/// they are bound. Each property is a row of a table:
///
///     struct OutlineColour {
///         static auto& Slot(UiDataStorageNodeOutline& node) { return node.colour; }
///         static Base::Color Get(const Engine::Outline& outline) { return outline.GetEffectColor(); }
///         static void Set(Engine::Outline& outline, Base::Color value) { outline.SetEffectColor(value); }
///     };
template <class Node, class Widget, class... Property>
class PropertyValues {
public:
    void Bind(Engine::Handle<Node> node, Widget& widget) {
        BindAll(node, widget, std::index_sequence_for<Property...>());
    }
    void Write(Widget& widget) const { WriteAll(widget, std::index_sequence_for<Property...>()); }

    template <class Of>
    const ElementValue<PropertyValueOf<Of, Node>>& Get() const {
        return std::get<IndexOf<Of>()>(values);
    }
    /// Calls `visit` with all the element values at once.
    template <class Visit>
    void Apply(Visit&& visit) {
        std::apply(std::forward<Visit>(visit), values);
    }

private:
    template <class Of>
    static constexpr std::size_t IndexOf() {
        constexpr bool matches[] = {std::is_same_v<Of, Property>...};
        std::size_t index = 0;
        while (index < sizeof...(Property) && !matches[index]) ++index;
        static_assert(index < sizeof...(Property), "not one of its properties");
        return index;
    }
    template <std::size_t... I>
    void BindAll(Engine::Handle<Node> node, Widget& widget, std::index_sequence<I...>) {
        ((std::get<I>(values) = {node, Property::Slot(*node), Property::Get(widget)}), ...);
    }
    template <std::size_t... I>
    void WriteAll(Widget& widget, std::index_sequence<I...>) const {
        (Property::Set(widget, std::get<I>(values).GetValue()), ...);
    }

    std::tuple<ElementValue<PropertyValueOf<Property, Node>>...> values;
};

/// A populator that copies slots of its node to properties of its widget, as PropertyValues does. It polls, unless a
/// kind's UseObservers says otherwise; then it observes every slot.
template <class Node, class Widget, class... Property>
class UiPropertyPopulatorOf : public UiWidgetPopulatorOf<Node, Widget> {
public:
    void Refresh() override { values.Write(*this->widget); }

    template <class Of>
    const auto& GetValue() const {
        return values.template Get<Of>();
    }

protected:
    void BindValues() override { values.Bind(this->node, *this->widget); }
    void RegisterObservers() override {
        values.Apply([this](auto&... value) { this->RegisterForObservation(value...); });
    }

    PropertyValues<Node, Widget, Property...> values;
};

}  // namespace Quorbit::Ui
