/*
 * Turns a sprite and its display settings into a mesh, a preferred size and a pointer test. The
 * setters store a value and mark what it affects; the geometry itself waits for `OnPopulateMesh`.
 * Both that method and the pointer test start from the `ImageMesh` that `GetShape` fills, one to
 * add quads and the other to find the sprite pixel under a point. Sprite lookups go through
 * `GetActiveSprite`, so an override takes effect in all of them.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/logger.h"

namespace Engine {

namespace {

using Base::Vec2;

// Borders and tiles are divided by the multiplied pixels per unit, so the multiplier must stay
// above zero.
constexpr float SmallestMultiplier = 0.01f;

Vec2 GetSizeOf(const Handle<Sprite>& sprite) {
    return sprite ? sprite->GetSize() : Vec2(0.0f);
}

Base::Vec4 GetBorderOf(const Handle<Sprite>& sprite) {
    return sprite ? sprite->GetBorder() : Base::Vec4(0.0f);
}

/// Whether the image keeps its sprite's borders or tiles at their own size.
bool KeepsSpriteScale(ImageType type, const Sprite& sprite) {
    // A sliced image without borders is drawn as one stretched quad, so it does not count here.
    return type == ImageType::Tiled || (type == ImageType::Sliced && sprite.HasBorder());
}

}  // namespace

// `fillMethod` stands before `fillOrigin` because a change of method resets the origin, and an
// origin is checked against the method in force. Values applied the other way round could be lost.
void Image::Describe(Base::TypeBuilder<Image>& type) {
    type.Extends<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("overrideSprite", &Image::overrideSprite)
        .Field("type", &Image::type)
        .Shorthand("sliced",
                   [](Image& self, Handle<Sprite> value) {
                       self.SetSprite(value);
                       self.SetImageType(Type::Sliced);
                   })
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("useSpriteMesh", &Image::useSpriteMesh)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::GetFillClockwise, &Image::SetFillClockwise)
        .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Property("pixelsPerUnitMultiplier", &Image::GetPixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
}

void Image::SetSprite(Handle<Sprite> value) {
    ChangeSprite(sprite, value);
}

void Image::SetOverrideSprite(Handle<Sprite> value) {
    ChangeSprite(overrideSprite, value);
}

// `field` is one of the two sprite members, so the shown sprite has to be read before the
// assignment as well as after it. Changing `sprite` under an override gives the same sprite twice,
// and the layout is then left alone. An inactive image just stores the value.
void Image::ChangeSprite(Handle<Sprite>& field, Handle<Sprite> value) {
    const Handle<Sprite> before = GetActiveSprite();
    if (!Assign(field, value) || !IsActiveAndEnabled()) return;
    const Handle<Sprite> after = GetActiveSprite();
    if (GetSizeOf(before) != GetSizeOf(after) || GetBorderOf(before) != GetBorderOf(after)) SetLayoutDirty();
    SetVerticesDirty();
}

bool Image::HasBorder() const {
    const Handle<Sprite> shown = GetActiveSprite();
    return shown && shown->HasBorder();
}

// The type also decides whether the preferred size is the whole sprite or just its borders, hence
// the layout.
void Image::SetImageType(Type value) {
    if (!Assign(type, value)) return;
    SetLayoutDirty();
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (Assign(preserveAspect, value)) SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (Assign(fillCenter, value)) SetVerticesDirty();
}

void Image::SetUseSpriteMesh(bool value) {
    if (Assign(useSpriteMesh, value)) SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    // Setting the same method again keeps the origin.
    if (!Assign(fill.method, value)) return;
    fill.origin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Written so that NaN fails the comparison and ends up as 0, which `std::clamp` would not do.
    if (Assign(fill.amount, value > 0.0f ? std::min(value, 1.0f) : 0.0f)) SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (Assign(fill.clockwise, value)) SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    // The bars have two ends, the radial methods four corners or sides. An origin of 3 is kept for
    // Radial90 but becomes 0 for Horizontal, so the mesh code can use it as an index.
    const int originCount = fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical ? 2 : 4;
    if (Assign(fill.origin, value >= 0 && value < originCount ? value : 0)) SetVerticesDirty();
}

// A sprite with 200 pixels per unit under a canvas with 100 gives 2, so 64 of its pixels take 32
// units. Inactive canvases are searched too, unlike with `GetCanvas`, which gives null for a
// disabled one.
float Image::GetPixelsPerUnit() const {
    const Handle<Sprite> shown = GetActiveSprite();
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>(Inactive::Include);
    return (shown ? shown->GetPixelsPerUnit() : Sprite::DefaultPixelsPerUnit) /
           (canvas ? canvas->GetReferencePixelsPerUnit() : Canvas::DefaultReferencePixelsPerUnit);
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The preferred size does not use the multiplier, so the mesh alone is marked.
    if (Assign(pixelsPerUnitMultiplier, std::max(SmallestMultiplier, value))) SetVerticesDirty();
}

void Image::SetNativeSize() {
    const Handle<Sprite> shown = GetActiveSprite();
    if (!shown) return;
    const Vec2 size = shown->GetSize() / GetPixelsPerUnit();
    RectTransform& rect = GetRectTransform();
    // The anchors are brought together first: between separate anchors, the size delta would be
    // added to the distance between them instead of being the size itself.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta(size);
}

Vec2 Image::GetPreferredSize() const {
    const Handle<Sprite> shown = GetActiveSprite();
    if (!shown) return Vec2(0.0f);
    const Base::Vec4 border = shown->GetBorder();
    // These types can shrink until only their borders are left: a 100 by 100 sprite with borders
    // of 10 prefers 20 by 20 at one pixel per unit.
    const bool stretches = type == Type::Sliced || type == Type::Tiled;
    return (stretches ? Vec2(border.x + border.z, border.y + border.w) : shown->GetSize()) / GetPixelsPerUnit();
}

bool Image::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) {
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    // Alpha never exceeds 1, so such a threshold refuses every point without reading the texture.
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    const Handle<Sprite> shown = GetActiveSprite();
    if (!shown) return true;
    const std::optional<Vec2> local = GetRectTransform().ScreenPointToLocalPoint(screenPoint, eventCamera);
    if (!local) return false;

    ImageMesh shape = GetShape(*shown);
    shape.pixelsPerUnit = GetPixelsPerUnit();
    try {
        // `MapToSprite` measures from the bottom left corner of the rectangle: with a minimum of
        // (-50, -50), the local point (-30, 10) is passed as (20, 60).
        return shown->GetAlphaAt(shape.MapToSprite(*local - shape.rect.GetMin(), type)) >= alphaHitTestMinimumThreshold;
    } catch (const Base::InvalidOperationError& error) {
        LogError(
            fmt::format("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
                        "read. {} Also make sure to disable sprite packing for this sprite.",
                        error.what()),
            this);
        // When the alpha cannot be read, the image accepts the pointer as if it had no threshold.
        return true;
    }
}

// Leaves the texture and both UV rectangles for `OnPopulateMesh` to fill. The pointer test works
// in sprite pixels and does without them.
ImageMesh Image::GetShape(const Sprite& shown) const {
    return {.rect = GetPixelAdjustedRect(),
            .pivot = GetRectTransform().GetPivot(),
            .spriteSize = shown.GetSize(),
            .border = shown.GetBorder(),
            .padding = shown.GetPadding(),
            .pixelsPerUnit = GetMultipliedPixelsPerUnit(),
            .preserveAspect = preserveAspect,
            .fillCenter = fillCenter,
            .color = ToRgba8(GetColor())};
}

Vec2 Image::GetSpriteScreenSize(const Sprite& shown) const {
    const Canvas* canvas = GetCanvas();
    const float density = canvas ? canvas->GetPixelDensity() : 1.0f;
    if (KeepsSpriteScale(type, shown)) return shown.GetSize() * density / GetMultipliedPixelsPerUnit();

    // A stretched sprite covers the rectangle or, with its aspect kept, the largest fit inside:
    // 100 by 50 in 200 by 200 gives scales of 2 and 4, and the smaller makes it 200 by 100. Sliced
    // is left out because `AddSliced` ignores the aspect.
    const Vec2 size = GetPixelAdjustedRect().GetSize() * density;
    const Vec2 scale = size / shown.GetSize();
    return preserveAspect && type != Type::Sliced ? shown.GetSize() * std::min(scale.x, scale.y) : size;
}

SpriteView Image::GetSpriteView() const {
    const Handle<Sprite> shown = GetActiveSprite();
    return shown ? shown->GetView(GetSpriteScreenSize(*shown)) : SpriteView{};
}

void Image::OnPopulateMesh(DrawList& target) {
    const Handle<Sprite> shown = GetActiveSprite();
    if (!shown) return Graphic::OnPopulateMesh(target);

    const SpriteView view = GetSpriteView();
    ImageMesh shape = GetShape(*shown);
    shape.style.texture = view.texture;
    shape.outerUv = type == Type::Simple && !useSpriteMesh ? GetUv() : view.outerUv;
    shape.innerUv = view.innerUv;

    if (type == Type::Simple) return shape.AddSimple(target);
    if (type == Type::Sliced) return shape.AddSliced(target);
    if (type == Type::Filled) return shape.AddFilled(target, fill);
    // The mesh is filled whatever the result; false just means that the tiles were enlarged, which
    // is worth a log entry.
    if (shape.AddTiled(target)) return;
    LogError(fmt::format("Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit "
                         "on the number of tiles, set the Wrap mode to Repeat in the Image Import Settings",
                         GetName()),
             this);
}

}  // namespace Engine
