#include "engine/canvas/sprite.h"

#include <algorithm>
#include <bit>

#include "engine/canvas/insets.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"

namespace Engine {

namespace {

using Base::Vec2;
using Base::Vec2i;
using Base::Vec4;

constexpr int SmallestRendition = 4;
constexpr int LargestRendition = 2048;
/// A rendition's sides have this many significant bits, so that a picture that grows is drawn only now and then, and
/// is never more than an eighth too large.
constexpr int SizeBits = 4;

int ChooseSide(float screenPixels) {
    const int side = Base::Clamp(Base::RoundToInt(screenPixels), SmallestRendition, LargestRendition);
    const int step = 1 << std::max(0, static_cast<int>(std::bit_width(static_cast<unsigned>(side))) - SizeBits);
    return (side + step - 1) / step * step;
}

Vec2i GetSizeOf(const PixelBuffer& picture) {
    return {picture.GetWidth(), picture.GetHeight()};
}

float SampleAlpha(const PixelBuffer& picture, Vec2 point) {
    const Vec2 at = point - 0.5f;
    const Vec2i low{Base::FloorToInt(at.x), Base::FloorToInt(at.y)};
    const auto alpha = [&](int right, int up) {
        const Vec2i pixel = glm::clamp(Vec2(low) + Vec2(right, up), Vec2(0.0f), Vec2(GetSizeOf(picture) - 1));
        return static_cast<float>(picture.GetPixel(pixel.x, pixel.y).a) / 255.0f;
    };
    const Vec2 blend = at - Vec2(low);
    return Base::Lerp(Base::Lerp(alpha(0, 0), alpha(1, 0), blend.x), Base::Lerp(alpha(0, 1), alpha(1, 1), blend.x),
                      blend.y);
}

Vec4 ToLeftBottomRightTop(const Insets& insets) {
    return {insets.left, insets.bottom, insets.right, insets.top};
}

}  // namespace

void Sprite::Describe(Base::TypeBuilder<Sprite>& type) {
    type.Extends<Asset>()
        .Mark(ImportedFrom({".svg", ".png"}))
        .Field("texture", &Sprite::texture, Base::Required)
        .Field("area", &Sprite::area)
        .Shorthand("border", &Sprite::SetBorder)
        .Shorthand("padding", [](Sprite& self, const Insets& insets) { self.padding = ToLeftBottomRightTop(insets); })
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

Handle<Sprite> Sprite::Create(Handle<Texture> texture, std::optional<Base::Rect> area) {
    const Handle<Sprite> sprite = Asset::Create<Sprite>();
    sprite->texture = texture;
    sprite->area = area;
    return sprite;
}

void Sprite::Import(std::string_view extension, const std::string& bytes) {
    if (extension == ".png") {
        bitmap = DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        return;
    }
    drawing.emplace(bytes);
    if (const std::vector<float> numbers = drawing->GetNumbers("data-border"); !numbers.empty())
        SetBorder(Insets::FromNumbers(numbers));
}

void Sprite::SetBorder(const Insets& insets) {
    border = ToLeftBottomRightTop(insets);
    const Vec2 size = GetSize();
    if (std::min({border.x, border.y, border.z, border.w}) < 0.0f || border.x + border.z > size.x ||
        border.y + border.w > size.y)
        throw Base::FormatError("The border does not fit in the picture");
}

Base::Rect Sprite::GetTextureArea() const {
    if (area || !texture) return area.value_or(Base::Rect{});
    return Base::Rect::FromMinMax(Vec2(0.0f), GetSizeOf(*texture->GetPixels()));
}

Vec2 Sprite::GetSize() const {
    if (drawing) return drawing->GetSize();
    if (bitmap) return GetSizeOf(*bitmap);
    return GetTextureArea().GetSize() + Vec2(padding.x + padding.z, padding.y + padding.w);
}

SpriteView Sprite::GetView(Vec2 screenSize) {
    SpriteAtlas::Region region;
    if (drawing) {
        const Vec2 resolution = drawing->ChooseResolution(screenSize);
        region = FindOrPack({ChooseSide(resolution.x), ChooseSide(resolution.y)});
    } else if (bitmap) {
        region = FindOrPack(GetSizeOf(*bitmap));
    } else if (texture) {
        const Base::Rect part = GetTextureArea();
        const Vec2 whole = GetSizeOf(*texture->GetPixels());
        region = {texture->GetPixels(), {part.GetMin() / whole, part.GetMax() / whole}};
    }

    const Vec4& outer = region.uv;
    const Vec2 pictureSize = glm::max(GetSize() - Vec2(padding.x + padding.z, padding.y + padding.w), 1.0f);
    const Vec2 uvPerPixel = Vec2(outer.z - outer.x, outer.w - outer.y) / pictureSize;
    return {region.texture, outer, outer + glm::max(border - padding, 0.0f) * Vec4(uvPerPixel, -uvPerPixel)};
}

SpriteAtlas::Region Sprite::FindOrPack(Vec2i pixels) {
    SpriteAtlas& atlas = Shared<SpriteAtlas>();
    if (std::exchange(atlasGeneration, atlas.GetGeneration()) != atlas.GetGeneration()) renditions.clear();
    const auto found = std::ranges::find(renditions, pixels, &Rendition::pixels);
    if (found != renditions.end()) return found->region;

    // Large renditions have textures of their own, which go once no mesh shows them.
    std::erase_if(renditions, [](const Rendition& old) { return old.region.texture.use_count() == 1; });
    renditions.push_back({pixels, atlas.Add(drawing ? drawing->Rasterise(pixels) : *bitmap)});
    return renditions.back().region;
}

float Sprite::GetAlphaAt(Vec2 point) {
    if (drawing && !bitmap) bitmap = drawing->Rasterise({ChooseSide(GetSize().x), ChooseSide(GetSize().y)});
    if (bitmap) return SampleAlpha(*bitmap, point * Vec2(GetSizeOf(*bitmap)) / GetSize());
    if (!texture) throw Base::InvalidOperationError("The sprite has no texture.");
    return SampleAlpha(*texture->GetPixels(), GetTextureArea().GetMin() + point - Vec2(padding));
}

}  // namespace Engine
