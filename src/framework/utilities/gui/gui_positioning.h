#pragma once

#include "base/geometry.h"

namespace Quorbit::Gui {

/// The room left for the next element, which shrinks as elements take it.
class IGuiPositioning {
public:
    virtual ~IGuiPositioning() = default;

    virtual const Base::Rect& GetPosition() const = 0;
    /// Moves the left edge; the right one stays.
    virtual void MoveHorizontal(float delta) = 0;
    /// Moves the top edge; the bottom one stays.
    virtual void MoveVertical(float delta) = 0;
    virtual void Move(Base::Vec2 delta) = 0;
    virtual void Move(float deltaX, float deltaY) = 0;
};

class GuiPositioning : public IGuiPositioning {
public:
    explicit GuiPositioning(const Base::Rect& position) : initialPosition(position), position(position) {}
    GuiPositioning(Base::Vec2 position, Base::Vec2 size)
        : GuiPositioning(Base::Rect{position.x, position.y, size.x, size.y}) {}
    GuiPositioning(float x, float y, float width, float height) : GuiPositioning(Base::Rect{x, y, width, height}) {}
    /// Starts from where the other is now.
    explicit GuiPositioning(const IGuiPositioning& other) : GuiPositioning(other.GetPosition()) {}

    const Base::Rect& GetPosition() const override { return position; }
    void MoveHorizontal(float delta) override;
    void MoveVertical(float delta) override;
    void Move(Base::Vec2 delta) override { Move(delta.x, delta.y); }
    void Move(float deltaX, float deltaY) override;

    int GetIndentLevel() const { return internalIndentLevel; }
    /// Moves the room in by the new level's indent from wherever it is now; an earlier indent is not taken back.
    void SetIndentLevel(int value);
    /// Back to the first room, without indent.
    void Reset();

private:
    Base::Rect initialPosition;
    Base::Rect position;
    int internalIndentLevel = 0;
};

}  // namespace Quorbit::Gui
