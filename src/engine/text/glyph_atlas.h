#pragma once

#include <memory>

#include "base/geometry.h"
#include "engine/render/pixel_buffer.h"

namespace Engine {

/// Packs glyph pictures into pages, shelf by shelf. A picture never moves, so meshes stay valid as the atlas fills.
class GlyphAtlas {
public:
    struct Place {
        std::shared_ptr<const PixelBuffer> page;
        Base::Rect uv;
    };

    static constexpr int PageSize = 1024;

    Place Add(const PixelBuffer& picture);

private:
    std::shared_ptr<PixelBuffer> page;
    Base::Vec2i cursor{0};
    int shelfHeight = 0;
};

}  // namespace Engine
