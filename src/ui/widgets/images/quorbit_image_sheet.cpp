/*
 * Plays a sprite sheet by turning elapsed time into a frame number and drawing only that frame's
 * cell. Update keeps the timer and the frame, and marks the vertices dirty only when the frame
 * changes. GetUv and GetSpriteScreenSize then read that state.
 */
#include "ui/widgets/images/quorbit_image_sheet.h"

#include "engine/core/time.h"

namespace Quorbit::Ui {

void QuorbitImageSheet::Describe(Base::TypeBuilder<QuorbitImageSheet>& type) {
    type.Extends<QuorbitImage>()
        .Field("gridWidth", &QuorbitImageSheet::gridWidth)
        .Field("gridHeight", &QuorbitImageSheet::gridHeight)
        .Field("frameRate", &QuorbitImageSheet::frameRate)
        .Field("unscaledTime", &QuorbitImageSheet::unscaledTime);
}

void QuorbitImageSheet::OnEnable() {
    QuorbitImage::OnEnable();
    SetImageType(Type::Simple);
}

void QuorbitImageSheet::Update() {
    // Leaving here also keeps a zero frame rate out of the division below.
    if (!Plays()) {
        currentFrame = 0;
        return;
    }
    const float step = unscaledTime ? Engine::Time::GetUnscaledDeltaTime() : Engine::Time::GetDeltaTime();
    // Wraps after one full pass: a 4 by 2 grid at 10 frames a second repeats every 0.8 seconds.
    timer = Base::Repeat(timer + step, GetGrid().x * GetGrid().y / frameRate);
    if (Engine::Assign(currentFrame, Base::TruncateToInt(timer * frameRate))) SetVerticesDirty();
}

Base::Vec4 QuorbitImageSheet::GetUv() const {
    if (!ShowsOneFrame()) return QuorbitImage::GetUv();
    const Base::Vec4 sheet = GetInnerUv();
    const auto uvAt = [&](Base::Vec2 gridLine) {
        const Base::Vec2 fraction = glm::clamp(gridLine / GetGrid(), 0.0f, 1.0f);
        return glm::mix(Base::Vec2(sheet.x, sheet.y), Base::Vec2(sheet.z, sheet.w), fraction);
    };
    // Rows are counted from the far end of the v range. In a 4 by 2 grid, frame 5 is column 1, row
    // 2 - 1 - 1 = 0.
    const Base::Vec2 cell{currentFrame % gridWidth, gridHeight - 1 - currentFrame / gridWidth};
    return {uvAt(cell), uvAt(cell + 1.0f)};
}

Base::Vec2 QuorbitImageSheet::GetSpriteScreenSize(const Engine::Sprite& shown) const {
    return QuorbitImage::GetSpriteScreenSize(shown) * (ShowsOneFrame() ? GetGrid() : Base::Vec2(1.0f));
}

}  // namespace Quorbit::Ui
