/*
 * Works out from the live scene, anew on each call, which buttons and texts a player can see.
 * Buttons are found by casting at the centre of their rectangles through the current event system,
 * as a touch would, so whatever covers the centre hides the button. Texts are judged by their own
 * state instead: enabled, not flattened, not transparent, and with their centre in view.
 */
#include "engine/canvas/events/screen_queries.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/text/text_graphic.h"
#include "engine/text/world_text.h"

namespace Engine::ScreenQueries {
namespace {

Base::Vec2 GetScreenCentre(const RectTransform& rect, const Canvas& canvas) {
    const Base::Vec3 centre = rect.TransformPoint({rect.GetRect().GetCenter(), 0.0f});
    return RectTransform::WorldToScreenPoint(canvas.GetEventCamera(), centre);
}

// A zero scale in x or y flattens the text to nothing; z does not matter to something flat.
bool HasArea(const Transform& transform) {
    const Base::Vec3 scale = transform.GetLossyScale();
    return scale.x != 0.0f && scale.y != 0.0f;
}

bool IsOnScreen(TextGraphic& text) {
    Canvas* canvas = text.GetCanvas();
    if (!canvas || std::ranges::count(canvas->GetGraphics(), Handle<Graphic>(&text)) == 0) return false;
    // The three alphas multiply, so a single zero hides the text: 1 * 0.5 * 0 is 0.
    if (text.GetColor().a * text.GetTint().a * CanvasGroup::GetEffectOn(text.GetGameObject()).alpha <= 0.0f)
        return false;

    const Base::Vec2 centre = GetScreenCentre(text.GetRectTransform(), *canvas);
    const auto shows = [&](const Handle<Mask>& mask) {
        // A disabled mask cuts nothing off, so it must not be asked.
        return !mask->IsActiveAndEnabled() || mask->IsRaycastLocationValid(centre, canvas->GetEventCamera());
    };
    // Only the centre counts: a text that is half in view with its centre just outside is left
    // out.
    return canvas->GetPixelRect().Contains(centre) &&
           std::ranges::all_of(text.GetGameObject().GetComponentsInParent<Mask>(), shows);
}

bool IsOnScreen(const WorldText& text) {
    const Handle<Camera> camera = Camera::GetMain();
    if (!camera || text.GetColor().a <= 0.0f) return false;
    const Base::Vec3 centre = camera->WorldToScreenPoint(text.GetTransform().GetPosition());
    // A point behind the camera can still project into its pixel rectangle, so the depth has to be
    // positive as well.
    return centre.z > 0.0f && camera->GetPixelRect().Contains(centre);
}

// An unset handle counts as not shown, which lets GetTexts try both kinds of text on the same
// component.
template <class Kind>
bool IsShown(const Handle<Kind>& text) {
    return text && text->IsActiveAndEnabled() && HasArea(text->GetTransform()) && IsOnScreen(*text);
}

/// The bounds on the screen of the rectangle's four corners.
Base::Rect GetScreenRect(const RectTransform& rect, const Canvas& canvas) {
    // The bounds start inside out, so the first corner replaces both. Corners at (10, 40) and (30,
    // 20) then give a minimum of (10, 20) and a maximum of (30, 40), which holds for turned
    // rectangles too.
    Base::Vec2 min(std::numeric_limits<float>::infinity()), max(-std::numeric_limits<float>::infinity());
    for (const Base::Vec3& corner : rect.GetWorldCorners()) {
        const Base::Vec2 point = RectTransform::WorldToScreenPoint(canvas.GetEventCamera(), corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Base::Rect::FromMinMax(min, max);
}

struct VisibleButton {
    std::string name;
    Base::Vec2 centre;
    Base::Rect rect;
    RaycastResult::Order order;
};

std::vector<VisibleButton> FindButtons() {
    const Handle<EventSystem> system = EventSystem::GetCurrent();
    // Without a working input module no touch would arrive, so no button counts as visible.
    if (!system || !system->GetInputModule()) return {};

    std::vector<VisibleButton> buttons;
    for (const Handle<RectTransform>& rect : GetScenes().FindComponents<RectTransform>()) {
        const Handle<GameObject> object = &rect->GetGameObject();
        const Canvas* canvas = Canvas::FindFor(*object);
        // Only an object with an enabled click handler of its own is a button; a label inside one
        // resolves to its parent and is skipped.
        if (!canvas || ExecuteEvents::GetEventHandler<IPointerClickHandler>(object) != object) continue;

        const Base::Vec2 centre = GetScreenCentre(*rect, *canvas);
        const RaycastResult hit = system->RaycastFirst({.position = centre});
        // The hit is often a child, such as the label, so it is the handler above the hit that has
        // to be this object.
        if (ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject) == object)
            buttons.push_back({object->GetName(), centre, GetScreenRect(*rect, *canvas), hit.order});
    }
    // Being stable, the sort keeps buttons of equal order as the scene search found them.
    std::ranges::stable_sort(buttons, std::greater(), &VisibleButton::order);
    return buttons;
}

}  // namespace

std::vector<std::string> GetButtonNames() {
    std::vector<std::string> names;
    for (const VisibleButton& button : FindButtons()) names.push_back(button.name);
    return names;
}

VisibleButton FindButton(std::string_view name) {
    // The list is topmost first, so among buttons that share a name the one in front wins.
    for (VisibleButton& button : FindButtons()) {
        if (button.name == name) return button;
    }
    throw Base::KeyNotFoundError("No button '{}' is visible, only [{}]", name, Base::Join(GetButtonNames(), ", "));
}

Base::Vec2 GetButtonCentre(std::string_view name) {
    return FindButton(name).centre;
}

Base::Rect GetButtonRect(std::string_view name) {
    return FindButton(name).rect;
}

std::vector<std::string> GetTexts() {
    std::vector<std::string> texts;
    for (const Handle<TextBody>& text : GetScenes().FindComponents<TextBody>()) {
        if (!IsShown(text.As<TextGraphic>()) && !IsShown(text.As<WorldText>())) continue;
        if (std::string plain = text->GetPlainText(); !Base::IsBlank(plain)) texts.push_back(std::move(plain));
    }
    return texts;
}

}  // namespace Engine::ScreenQueries
