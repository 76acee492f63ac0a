#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/canvas/svg_picture.h"
#include "engine/core/asset.h"

namespace Engine {

struct Insets;
class Texture;

/// Where a sprite's pixels lie in a texture. Rectangles are (min u, min v, max u, max v).
struct SpriteView {
    std::shared_ptr<const PixelBuffer> texture;
    Base::Vec4 outerUv{0.0f};
    /// Inside the border.
    Base::Vec4 innerUv{0.0f};
};

/// A picture for images: an SVG file, which is drawn afresh at each size it is shown at, a PNG file, or part of a
/// texture. Borders and paddings are (left, bottom, right, top), in the sprite's pixels.
class Sprite : public Asset {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    static void Describe(Base::TypeBuilder<Sprite>& type);

    /// A sprite of part of a texture, or all of it. The caller destroys it.
    static Handle<Sprite> Create(Handle<Texture> texture, std::optional<Base::Rect> area = std::nullopt);

    Base::Vec2 GetSize() const;
    Base::Vec4 GetBorder() const { return border; }
    bool HasBorder() const { return border != Base::Vec4(0.0f); }
    /// The empty margin that is left out of the picture.
    Base::Vec4 GetPadding() const { return padding; }
    float GetPixelsPerUnit() const { return pixelsPerUnit; }

    /// The sprite with enough detail to cover this many pixels of the screen.
    SpriteView GetView(Base::Vec2 screenSize);
    /// The opacity at a point given in the sprite's pixels, from its bottom left. Throws InvalidOperationError when
    /// the sprite's texture is gone.
    float GetAlphaAt(Base::Vec2 point);

protected:
    void Import(std::string_view extension, const std::string& bytes) override;

private:
    /// The picture at one size, in the atlas.
    struct Rendition {
        Base::Vec2i pixels;
        SpriteAtlas::Region region;
    };

    void SetBorder(const Insets& insets);
    SpriteAtlas::Region FindOrPack(Base::Vec2i pixels);
    Base::Rect GetTextureArea() const;

    std::optional<SvgPicture> drawing;
    /// The pixels of a PNG file, or those of the drawing at its own size once a hit test has needed them.
    std::optional<PixelBuffer> bitmap;
    std::vector<Rendition> renditions;
    int atlasGeneration = 0;

    Handle<Texture> texture;
    std::optional<Base::Rect> area;
    Base::Vec4 border{0.0f};
    Base::Vec4 padding{0.0f};
    float pixelsPerUnit = DefaultPixelsPerUnit;
};

}  // namespace Engine
