/*
 * Lays four rectangles around a hole, or one over everything, to block a canvas. Each Show hangs
 * the blocker under the canvas, stretches it over the canvas's area, places the rectangles and
 * only then activates the object. The stretching has to come first, because both the layout and
 * the conversion of a target's corners use the blocker's own rectangle. Hide switches the object
 * off and takes it out of the canvas.
 */
#include "screens/tutorial/ui_blocker.h"

#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace Game::Tutorial {

void UIBlocker::Describe(Base::TypeBuilder<UIBlocker>& type) {
    // GetRect dereferences the object's RectTransform without a test, hence the requirement.
    type.Extends<Engine::Component>()
        .Mark(Engine::Needs<Engine::RectTransform>())
        .Field("blockers", &UIBlocker::blockers)
        .Field("hand", &UIBlocker::hand);
}

Engine::RectTransform& UIBlocker::GetRect() const {
    return *Engine::RectTransform::Of(GetGameObject());
}

void UIBlocker::Cover(Engine::Canvas& canvas, Engine::RectTransform& target) const {
    target.SetLocalScale(Base::Vec3(1.0f));
    target.SetAnchoredPosition({0.0f, 0.0f});
    // Without a RectTransform on the canvas the target keeps its last size.
    if (const Engine::RectTransform* area = Engine::RectTransform::Of(canvas.GetGameObject())) {
        target.SetSizeDelta(area->GetRect().GetSize());
    }
}

void UIBlocker::BlockScreenRect(const Base::Rect& r) {
    const Base::Vec2 size = GetRect().GetRect().GetSize();
    const float top = r.y + r.height;
    const float right = r.x + r.width;
    // The lower and upper pieces span the full width and the side pieces only the hole's height,
    // so none overlap. In a 1000 by 600 area with a hole at (300, 200) of 100 by 50, the upper
    // piece starts at y 250 and is 350 high, and the right one starts at x 400 and is 600 wide.
    const std::array<Base::Rect, 4> pieces{{
        {0.0f, 0.0f, size.x, r.y},
        {0.0f, top, size.x, size.y - top},
        {0.0f, r.y, r.x, r.height},
        {right, r.y, size.x - right, r.height},
    }};
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        if (!blockers[i]) continue;
        blockers[i]->SetLocalScale(Base::Vec3(1.0f));
        blockers[i]->SetAnchoredPosition(pieces[i].GetMin());
        blockers[i]->SetSizeDelta(pieces[i].GetSize());
    }
}

void UIBlocker::Show(Engine::Canvas& parent, const Base::Rect& screenRect, Base::Vec2 handPosition,
                     float handRotation) {
    GetGameObject().SetParent(&parent.GetGameObject(), Engine::Keep::LocalPose);
    Cover(parent, GetRect());
    BlockScreenRect(screenRect);
    if (hand) {
        hand->SetAnchoredPosition(handPosition);
        hand->SetLocalEulerAngles({0.0f, 0.0f, handRotation});
    }
    GetGameObject().SetActive(true);
}

void UIBlocker::Show(Engine::RectTransform& rect) {
    Engine::Canvas* canvas = Engine::Canvas::FindFor(rect.GetGameObject());
    // Without a canvas nothing changes, so a hidden blocker stays hidden.
    if (!canvas) return;
    GetGameObject().SetParent(&canvas->GetGameObject(), Engine::Keep::LocalPose);
    Cover(*canvas, GetRect());
    BlockScreenRect(GetScreenRectangle(rect));
    GetGameObject().SetActive(true);
}

void UIBlocker::Show(Engine::Canvas& canvas) {
    GetGameObject().SetParent(&canvas.GetGameObject(), Engine::Keep::LocalPose);
    Cover(canvas, GetRect());
    // The first rectangle alone covers the canvas here. The next BlockScreenRect puts it back
    // below the hole.
    if (blockers[0]) Cover(canvas, *blockers[0]);
    GetGameObject().SetActive(true);
}

void UIBlocker::Hide() {
    GetGameObject().SetActive(false);
    GetGameObject().SetParent({});
}

Base::Rect UIBlocker::GetScreenRectangle(const Engine::RectTransform& rect) const {
    const Engine::RectTransform& own = GetRect();
    // Local points count from the pivot and the pieces from the bottom left corner. With a minimum
    // of (-500, -300), the local point (-200, -100) becomes (300, 200).
    const Base::Vec2 origin = own.GetRect().GetMin();
    // Starting from the infinities, the first corner sets both bounds. A rotated target gets the
    // upright box around its corners.
    Base::Vec2 low(std::numeric_limits<float>::infinity());
    Base::Vec2 high(-std::numeric_limits<float>::infinity());
    for (const Base::Vec2& corner :
         Quorbit::Ui::RectTransformExtensions::GetScreenCorners(rect, Engine::Canvas::FindFor(rect.GetGameObject()))) {
        // A corner that cannot be converted is used as the screen point it is.
        const Base::Vec2 local = own.ScreenPointToLocalPoint(corner, nullptr).value_or(corner) - origin;
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace Game::Tutorial
