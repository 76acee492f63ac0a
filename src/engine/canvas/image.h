#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/image_mesh.h"
#include "engine/canvas/layout/layout_interfaces.h"
#include "engine/canvas/sprite.h"

namespace Engine {

/// Draws a sprite in its rectangle: stretched, sliced, tiled or partly filled. Without one it is a plain rectangle.
class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    using Type = ImageType;
    using FillMethod = Engine::FillMethod;
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    static void Describe(Base::TypeBuilder<Image>& type);

    Handle<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Handle<Sprite> value);
    /// Shown in place of the sprite while it is set. The getter answers whichever is shown.
    Handle<Sprite> GetOverrideSprite() const { return GetActiveSprite(); }
    void SetOverrideSprite(Handle<Sprite> value);
    virtual Handle<Sprite> GetActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
    bool HasBorder() const;

    Type GetImageType() const { return type; }
    void SetImageType(Type value);
    bool GetPreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    bool GetFillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);
    /// A simple image then shows the sprite's own quad, whatever a subclass's `GetUv` says.
    bool GetUseSpriteMesh() const { return useSpriteMesh; }
    void SetUseSpriteMesh(bool value);

    FillMethod GetFillMethod() const { return fill.method; }
    /// A new method starts from origin 0.
    void SetFillMethod(FillMethod value);
    float GetFillAmount() const { return fill.amount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float value);
    bool GetFillClockwise() const { return fill.clockwise; }
    void SetFillClockwise(bool value);
    int GetFillOrigin() const { return fill.origin; }
    /// An origin that the method does not have counts as 0.
    void SetFillOrigin(int value);

    /// Pointers pass through wherever the sprite is less opaque than this.
    float GetAlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold = value; }

    /// The sprite's pixels for each unit of the canvas.
    virtual float GetPixelsPerUnit() const;
    /// Shrinks borders and tiles by this factor.
    float GetPixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    float GetMultipliedPixelsPerUnit() const { return GetPixelsPerUnit() * pixelsPerUnitMultiplier; }

    void SetNativeSize() override;

    float GetPreferredWidth() override { return GetPreferredSize().x; }
    float GetPreferredHeight() override { return GetPreferredSize().y; }

    bool IsRaycastLocationValid(Base::Vec2 screenPoint, const Camera* eventCamera) override;

protected:
    void OnPopulateMesh(DrawList& target) override;

    /// Where the active sprite lies in its texture at the size it is shown; empty without one.
    SpriteView GetSpriteView() const;
    /// The texture rectangle that a simple image shows.
    virtual Base::Vec4 GetUv() const { return GetSpriteView().outerUv; }
    virtual Base::Vec4 GetInnerUv() const { return GetSpriteView().innerUv; }
    /// How many pixels of the screen the whole sprite covers.
    virtual Base::Vec2 GetSpriteScreenSize(const Sprite& shown) const;

private:
    void ChangeSprite(Handle<Sprite>& field, Handle<Sprite> value);
    Base::Vec2 GetPreferredSize() const;
    ImageMesh GetShape(const Sprite& shown) const;

    Handle<Sprite> sprite;
    Handle<Sprite> overrideSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    bool useSpriteMesh = false;
    ImageFill fill;
    float alphaHitTestMinimumThreshold = 0.0f;
    float pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace Engine
