#pragma once

namespace Engine {

/// A size that an element leaves to others.
inline constexpr float UnsetSize = -1.0f;

/// A component that says how large its object wants to be. Of several on one object, each size comes from the one of
/// highest priority that sets it, and among equals from the largest. Widths are settled before heights are asked for.
class ILayoutElement {
public:
    /// Called, children first, before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float GetMinWidth() { return 0.0f; }
    virtual float GetPreferredWidth() = 0;
    /// Its share of the space that is left when everything has its preferred size.
    virtual float GetFlexibleWidth() { return UnsetSize; }
    virtual float GetMinHeight() { return 0.0f; }
    virtual float GetPreferredHeight() = 0;
    virtual float GetFlexibleHeight() { return UnsetSize; }
    virtual int GetLayoutPriority() { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes or places rectangles. Called parents first.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// Controls the rectangles of its children.
class ILayoutGroup : public ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

/// Controls its own rectangle, before any group on the same object runs.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

/// A component that can take its object out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual bool GetIgnoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

}  // namespace Engine
