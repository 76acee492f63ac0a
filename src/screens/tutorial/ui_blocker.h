#pragma once

#include <array>

#include "base/geometry.h"
#include "engine/core/component.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Game::Tutorial {

/// Darkens a canvas except for a rectangular hole, with a hand that points at it. Four rectangles, below, above, left
/// and right of the hole, make the dark part. It hangs under no canvas while hidden.
class UIBlocker : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<UIBlocker>& type);

    /// A hole over the rectangle; the hand stays where it was.
    void Show(Engine::RectTransform& rect);
    /// Positions are in the canvas's units from its bottom left; the rotation is in degrees.
    void Show(Engine::Canvas& parent, const Base::Rect& screenRect, Base::Vec2 handPosition, float handRotation);
    /// Blocks the whole canvas; the hand stays where it was.
    void Show(Engine::Canvas& canvas);
    void Hide();

    /// The rectangle's corners on the screen, in the blocker's own space.
    Base::Rect GetScreenRectangle(const Engine::RectTransform& rect) const;
    void BlockScreenRect(const Base::Rect& screenRect);

    /// Below, above, left and right of the hole.
    std::array<Engine::Handle<Engine::RectTransform>, 4> blockers;
    Engine::Handle<Engine::RectTransform> hand;

private:
    Engine::RectTransform& GetRect() const;
    void Cover(Engine::Canvas& canvas, Engine::RectTransform& target) const;
};

}  // namespace Game::Tutorial
