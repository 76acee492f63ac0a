#include "engine/camera/camera_brain.h"

#include "engine/animation/easing.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/core/errors.h"
#include "engine/core/live_list.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Engine {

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
    const View view{live->GetTransform().GetPosition(), live->GetTransform().GetRotation(), live->GetLens(),
                    GetShapeFactor(live->GetCoveredHeight())};
    Show(blendSource ? View::Between(*blendSource, view, ApplyEase(Ease::InOut, blendElapsed / blendSeconds)) : view);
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
