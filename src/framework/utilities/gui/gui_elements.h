// Debug panels built as element trees over the immediate-mode GUI. The game builds none.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "framework/utilities/gui/gui_format.h"
#include "framework/utilities/gui/gui_positioning.h"

namespace Quorbit::Gui {

/// A piece of a debug panel. Lay the tree out with CalculateBounds, again whenever it changes, and Render its root in
/// each GUI pass.
class IGuiElement {
public:
    virtual ~IGuiElement() = default;

    virtual bool GetEnabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    /// The room that the element takes at the positioning's corner.
    virtual Base::Rect CalculateBounds(IGuiPositioning& positioning) = 0;
    virtual const GuiPadding& GetPadding() const = 0;
    virtual const std::optional<GuiAlignment>& GetAlignment() const = 0;
    /// True when something changed.
    virtual bool Render(const Base::Rect& position) = 0;
};

class IGuiElementGroup : public virtual IGuiElement {
public:
    virtual void AddElement(std::shared_ptr<IGuiElement> element) = 0;
};

class BaseGuiElement : public virtual IGuiElement {
public:
    explicit BaseGuiElement(GuiFormat format) : format(std::move(format)) {}

    bool GetEnabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    const GuiPadding& GetPadding() const override { return format.padding; }
    const std::optional<GuiAlignment>& GetAlignment() const override { return format.alignment; }
    /// Switches the GUI's controls on or off for this element alone: a disabled group does not disable its children.
    bool Render(const Base::Rect& position) override;
    /// The style of its kind, for a format without one; none in the base.
    virtual const Engine::GuiStyle* GetDefaultStyle() const { return nullptr; }
    virtual void Dispose() {}
    /// The style's measure of the content, with the format's padding. Throws InvalidOperationError without a style.
    Base::Rect CalculateBounds(IGuiPositioning& positioning) override;

    const Engine::GuiContent& GetLabel() const { return format.content; }
    /// The format's, or else the kind's; may be none.
    const Engine::GuiStyle* GetStyle() const { return format.style ? &*format.style : GetDefaultStyle(); }
    const GuiFormat& GetFormat() const { return format; }

protected:
    virtual bool RenderElement(const Base::Rect& position) = 0;

    GuiFormat format;

private:
    bool enabled = true;
};

/// Lays out its elements one after another, and draws a box behind them when its format has a style.
class BaseGuiElementGroup : public BaseGuiElement, public IGuiElementGroup {
public:
    /// Raised by a render in which some element changed.
    Base::Event<> onElementsChanged;

    BaseGuiElementGroup(GuiFormat format, std::function<void()> onElementsChanged);
    explicit BaseGuiElementGroup(std::function<void()> onElementsChanged)
        : BaseGuiElementGroup(GuiFormat::blank, std::move(onElementsChanged)) {}

    Base::Rect CalculateBounds(IGuiPositioning& positioning) override;
    void AddElement(std::shared_ptr<IGuiElement> element) override { elements.push_back(std::move(element)); }

    int GetNumElements() const { return static_cast<int>(elements.size()); }
    void Reset() { elements.clear(); }
    /// As laid out by the latest CalculateBounds.
    const Base::Rect& GetBounds() const { return bounds; }
    const std::vector<Base::Rect>& GetElementBounds() const { return elementBounds; }

protected:
    /// Places the element in the room left and takes its place from the room.
    virtual Base::Rect UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) = 0;
    /// Draws from the latest layout; throws InvalidOperationError when the elements have not been laid out since they
    /// changed in number.
    bool RenderElement(const Base::Rect& position) override;

private:
    std::vector<std::shared_ptr<IGuiElement>> elements;
    std::vector<Base::Rect> elementBounds;
    Base::Rect bounds;
    Base::Connection constructorHandler;
};

/// Adds a new element to a group and returns it.
template <class T, class... Arguments>
std::shared_ptr<T> CreateInGroup(IGuiElementGroup& group, Arguments&&... arguments) {
    auto element = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    group.AddElement(element);
    return element;
}

/// Elements side by side. One without an alignment fills the rest of the row.
class GuiElementHorizontalGroup : public BaseGuiElementGroup {
public:
    using BaseGuiElementGroup::BaseGuiElementGroup;

    static std::shared_ptr<GuiElementHorizontalGroup> Create(IGuiElementGroup& group) {
        return Create(group, GuiFormat::blank);
    }
    static std::shared_ptr<GuiElementHorizontalGroup> Create(IGuiElementGroup& group, GuiFormat format) {
        return CreateInGroup<GuiElementHorizontalGroup>(group, std::move(format), nullptr);
    }

protected:
    Base::Rect UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) override;
};

/// Elements one below the other, each as wide as the room. Alignments are not read.
class GuiElementVerticalGroup : public BaseGuiElementGroup {
public:
    static constexpr float indentSpacing = 10.0f;

    using BaseGuiElementGroup::BaseGuiElementGroup;

    static std::shared_ptr<GuiElementVerticalGroup> Create(IGuiElementGroup& group) {
        return Create(group, GuiFormat::blank);
    }
    static std::shared_ptr<GuiElementVerticalGroup> Create(IGuiElementGroup& group, GuiFormat format) {
        return CreateInGroup<GuiElementVerticalGroup>(group, std::move(format), nullptr);
    }

protected:
    Base::Rect UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) override;
};

/// An element with a value that the player changes.
template <class TValue>
class BaseGuiElementValue : public BaseGuiElement {
public:
    /// Raised with the new value before the value changes.
    Base::Event<TValue> onValueChanged;

    BaseGuiElementValue(GuiFormat format, TValue initialValue)
        : BaseGuiElement(std::move(format)), internalValue(std::move(initialValue)) {}
    BaseGuiElementValue(GuiFormat format, TValue initialValue, std::function<void(TValue)> onValueChanged)
        : BaseGuiElementValue(std::move(format), std::move(initialValue)) {
        if (onValueChanged) constructorHandler = this->onValueChanged.Connect(std::move(onValueChanged));
    }

    const TValue& GetValue() const { return internalValue; }
    void SetValue(TValue value) {
        if (value == internalValue) return;
        onValueChanged.Raise(value);
        internalValue = std::move(value);
        valueHasChanged = true;
    }

protected:
    /// Whether the value changed since this was last asked.
    bool TakeValueHasChanged() { return std::exchange(valueHasChanged, false); }

private:
    bool valueHasChanged = false;
    TValue internalValue;
    Base::Connection constructorHandler;
};

class GuiElementLabel : public BaseGuiElement {
public:
    using BaseGuiElement::BaseGuiElement;

    static std::shared_ptr<GuiElementLabel> Create(IGuiElementGroup& group, GuiFormat format) {
        return CreateInGroup<GuiElementLabel>(group, std::move(format));
    }

    const Engine::GuiStyle* GetDefaultStyle() const override;

protected:
    bool RenderElement(const Base::Rect& position) override;
};

/// A press without a handler does nothing.
class GuiElementButton : public BaseGuiElement {
public:
    Base::Event<> onPressed;

    GuiElementButton(GuiFormat format, std::function<void()> onPressed);

    static std::shared_ptr<GuiElementButton> Create(IGuiElementGroup& group, GuiFormat format,
                                                    std::function<void()> onPressed) {
        return CreateInGroup<GuiElementButton>(group, std::move(format), std::move(onPressed));
    }

    const Engine::GuiStyle* GetDefaultStyle() const override;

protected:
    bool RenderElement(const Base::Rect& position) override;

private:
    Base::Connection constructorHandler;
};

/// Reports a change in the render after it, and not again until the next change.
class GuiElementToggle : public BaseGuiElementValue<bool> {
public:
    using BaseGuiElementValue::BaseGuiElementValue;

    static std::shared_ptr<GuiElementToggle> Create(IGuiElementGroup& group, GuiFormat format, bool initialValue,
                                                    std::function<void(bool)> onValueChanged) {
        return CreateInGroup<GuiElementToggle>(group, std::move(format), initialValue, std::move(onValueChanged));
    }

    const Engine::GuiStyle* GetDefaultStyle() const override;

protected:
    bool RenderElement(const Base::Rect& position) override;
};

/// Empty room of a fixed size.
class GuiElementSpacing : public BaseGuiElement {
public:
    static constexpr float defaultHorizontal = 4.0f;
    static constexpr float defaultVertical = 4.0f;

    explicit GuiElementSpacing(Base::Vec2 spacing);

    static std::shared_ptr<GuiElementSpacing> Create(IGuiElementGroup& group, float spacing) {
        return Create(group, Base::Vec2(spacing));
    }
    static std::shared_ptr<GuiElementSpacing> Create(IGuiElementGroup& group, float horizontalSpacing,
                                                     float verticalSpacing) {
        return Create(group, Base::Vec2(horizontalSpacing, verticalSpacing));
    }
    static std::shared_ptr<GuiElementSpacing> Create(IGuiElementGroup& group, Base::Vec2 spacing) {
        return CreateInGroup<GuiElementSpacing>(group, spacing);
    }
    static std::shared_ptr<GuiElementSpacing> CreateDefault(IGuiElementGroup& group) {
        return Create(group, defaultHorizontal, defaultVertical);
    }

    Base::Rect CalculateBounds(IGuiPositioning& positioning) override;

protected:
    bool RenderElement(const Base::Rect&) override { return false; }

private:
    Base::Vec2 spacing;
};

}  // namespace Quorbit::Gui
