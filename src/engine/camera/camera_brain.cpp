#include "engine/camera/camera_brain.h"

#include <algorithm>

#include "engine/animation/easing.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/live_list.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

/// How far, in canvas units, a framed object keeps from the covered height and the sides of the screen.
constexpr float framedMargin = 12.0f;
/// The widest that a view is made to frame its object, against its lens.
constexpr float mostWidening = 8.0f;

/// Where a view may stand along one of its axes.
struct Room {
    float lower = -Base::Infinity;
    float upper = Base::Infinity;

    bool IsEmpty() const { return lower > upper; }
    /// The nearest place to where it stands, or the middle of none.
    float GetNearest() const { return IsEmpty() ? (lower + upper) / 2.0f : std::clamp(0.0f, lower, upper); }
};

/// Adds the hull points of the enabled renderers at and below an object, through its active children alone, without
/// allocating beyond what the list already holds.
void AddHullPointsBelow(const GameObject& object, std::vector<Base::Vec3>& points) {
    for (int index = 0; index < object.GetComponentCount(); ++index) {
        const auto* renderer = dynamic_cast<const Renderer*>(&object.GetComponentAt(index));
        if (renderer && renderer->IsEnabled()) renderer->AddHullPoints(points);
    }
    for (int index = 0; index < object.GetChildCount(); ++index) {
        const GameObject& child = object.GetChild(index);
        if (child.IsActiveSelf()) AddHullPointsBelow(child, points);
    }
}

}  // namespace

class CameraRigSystem final : public System {
public:
    CameraRigSystem() : System({Phase::Camera}) {}

    void Step(Phase) override {
        brains.ForEach([](CameraBrain& brain) { Guard(&brain, [&] { brain.Step(Time::GetUnscaledDeltaTime()); }); });
    }

    LiveList<CameraBrain> brains;
};

void CameraBrain::Describe(Base::TypeBuilder<CameraBrain>& type) {
    type.Extends<Component>()
        .Mark(Needs<Camera>())
        .Field("blendSeconds", &CameraBrain::blendSeconds)
        .Field("referenceResolution", &CameraBrain::referenceResolution)
        .Field("matchWidthOrHeight", &CameraBrain::matchWidthOrHeight)
        .Field("keepReferenceWidth", &CameraBrain::keepReferenceWidth)
        .Field("minimumHeight", &CameraBrain::minimumHeight);
}

float CameraBrain::GetShapeFactor(float coveredHeight) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const Base::Vec2 screen = GetComponent<Camera>()->GetPixelRect().GetSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const Base::Vec2 ratio = screen / referenceResolution;
    const float scale =
        CanvasScaler::MatchScale(screen, referenceResolution, matchWidthOrHeight, keepReferenceWidth, minimumHeight);
    // Keeps a unit of the world as many canvas units across as on the reference screen.
    if (coveredHeight <= 0.0f) return ratio.y / scale;
    // What the reference shows between the controls fits between them here, and its width fits too.
    const float canvasHeight = screen.y / scale;
    const float left = (canvasHeight - coveredHeight) / canvasHeight;
    const float designed = (referenceResolution.y - coveredHeight) / referenceResolution.y;
    const float fit = left > 0.0f && designed > 0.0f ? designed / left : 1.0f;
    return std::max(fit, ratio.y / ratio.x);
}

std::optional<CameraBrain::Clearance> CameraBrain::FindClearance(float coveredHeight, float coveredBelow) const {
    const Base::Vec2 screen = GetComponent<Camera>()->GetPixelRect().GetSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return std::nullopt;
    const bool hasReference = referenceResolution.x > 0.0f && referenceResolution.y > 0.0f;
    const Base::Vec2 canvas = hasReference
                                  ? screen / CanvasScaler::MatchScale(screen, referenceResolution, matchWidthOrHeight,
                                                                      keepReferenceWidth, minimumHeight)
                                  : screen;
    const float below = std::clamp(coveredBelow, 0.0f, coveredHeight);
    const Clearance clearance{2.0f * (below + framedMargin) / canvas.y - 1.0f,
                              1.0f - 2.0f * (coveredHeight - below + framedMargin) / canvas.y,
                              1.0f - 2.0f * framedMargin / canvas.x};
    if (clearance.low >= clearance.high || clearance.side <= 0.0f) return std::nullopt;
    return clearance;
}

bool CameraBrain::ShowsWhole(std::span<const Base::Vec3> points, float coveredHeight, float coveredBelow) const {
    const std::optional<Clearance> clearance = FindClearance(coveredHeight, coveredBelow);
    if (!clearance) return false;
    const Camera& real = *GetComponent<Camera>();
    return std::ranges::all_of(points, [&](const Base::Vec3& point) {
        const Base::Vec3 onScreen = real.WorldToViewportPoint(point);
        const float across = 2.0f * onScreen.x - 1.0f;
        const float up = 2.0f * onScreen.y - 1.0f;
        return (real.IsOrthographic() || onScreen.z > 0.0f) && std::abs(across) <= clearance->side &&
               up >= clearance->low && up <= clearance->high;
    });
}

void CameraBrain::OnEnable() {
    Shared<CameraRigSystem>().brains.Add(*this);
}

void CameraBrain::OnDisable() {
    Shared<CameraRigSystem>().brains.Remove(*this);
}

void CameraBrain::Step(float seconds) {
    const Handle<VirtualCamera> live = GetLiveCamera();
    if (!live) return;
    const bool isNew = live != shownCamera;
    if (isNew) {
        // Starting from what is on the screen keeps a blend that interrupts another from jumping.
        blendSource = shownView;
        blendElapsed = 0.0f;
        shownCamera = live;
    }
    live->Track(isNew ? Base::Infinity : seconds);  // NOLINT(bugprone-narrowing-conversions): an infinity

    blendElapsed += seconds;
    if (blendElapsed >= blendSeconds) blendSource.reset();
    View view{live->GetTransform().GetPosition(), live->GetTransform().GetRotation(), live->GetLens(),
              GetShapeFactor(live->GetCoveredHeight())};
    if (live->GetFramed()) Frame(view, *live);
    Show(blendSource ? View::Between(*blendSource, view, ApplyEase(Ease::InOut, blendElapsed / blendSeconds)) : view);
}

void CameraBrain::Frame(View& view, const VirtualCamera& camera) {
    const std::optional<Clearance> clearance = FindClearance(camera.GetCoveredHeight(), camera.GetCoveredBelow());
    if (!clearance) return;
    const float low = clearance->low;
    const float high = clearance->high;
    const float side = clearance->side;
    const Camera& real = *GetComponent<Camera>();
    const Base::Vec2 screen = real.GetPixelRect().GetSize();

    framedPoints.clear();
    AddHullPointsBelow(camera.GetFramed()->GetGameObject(), framedPoints);
    // Each point's height in the view, and half the height that the view shows at its distance.
    const float aspect = screen.x / screen.y;
    const float halfAngle = glm::radians(view.lens.fieldOfView) / 2.0f;
    const Base::Quat toView = glm::inverse(view.rotation);
    float widening = 1.0f;
    framedHeights.clear();
    for (const Base::Vec3& point : framedPoints) {
        const Base::Vec3 local = toView * (point - view.position);
        if (!real.IsOrthographic() && local.z <= 0.0f) continue;
        const float halfHeight =
            view.shape * (real.IsOrthographic() ? view.lens.orthographicSize : local.z * std::tan(halfAngle));
        // Across, the view stays where it is looking and widens, so that all it showed beside the object stays.
        widening = std::max(widening, std::abs(local.x) / (side * aspect * halfHeight));
        framedHeights.emplace_back(local.y, halfHeight);
    }
    // Up and down, the room need not hold the middle of the screen: the view rises or sinks as little as it can, and
    // widens only as far as that does not do.
    const auto findRise = [&](float wider) {
        Room room;
        for (const auto& [height, halfHeight] : framedHeights) {
            room.lower = std::max(room.lower, height - high * halfHeight * wider);
            room.upper = std::min(room.upper, height - low * halfHeight * wider);
        }
        return room;
    };
    if (findRise(widening).IsEmpty()) {
        float narrower = widening;
        widening = mostWidening;
        for (int step = 0; step < 24 && !findRise(widening).IsEmpty(); ++step) {
            const float middle = (narrower + widening) / 2.0f;
            (findRise(middle).IsEmpty() ? narrower : widening) = middle;
        }
    }
    view.position += view.rotation * (Base::Up * findRise(widening).GetNearest());
    view.shape *= widening;
}

CameraBrain::View CameraBrain::View::Between(const View& from, const View& to, float weight) {
    const auto blend = [&](float Lens::*value) { return Base::Lerp(from.lens.*value, to.lens.*value, weight); };
    return {Base::Lerp(from.position, to.position, weight),
            Base::Slerp(from.rotation, to.rotation, weight),
            {blend(&Lens::fieldOfView), blend(&Lens::orthographicSize), blend(&Lens::nearClipPlane),
             blend(&Lens::farClipPlane)},
            Base::Lerp(from.shape, to.shape, weight)};
}

void CameraBrain::Show(const View& view) {
    shownView = view;
    GetTransform().SetPosition(view.position);
    GetTransform().SetRotation(view.rotation);
    Camera& camera = *GetComponent<Camera>();
    const float shape = view.shape;
    const float halfAngle = glm::radians(view.lens.fieldOfView) / 2.0f;
    camera.SetFieldOfView(shape == 1.0f ? view.lens.fieldOfView
                                        : glm::degrees(2.0f * std::atan(std::tan(halfAngle) * shape)));
    camera.SetOrthographicSize(view.lens.orthographicSize * shape);
    camera.SetNearClipPlane(view.lens.nearClipPlane);
    camera.SetFarClipPlane(view.lens.farClipPlane);
}

}  // namespace Engine
