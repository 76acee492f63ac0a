#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "engine/render/pixel_buffer.h"

namespace Engine {

/// Packs small pictures into a few large textures, so that a screen full of sprites draws in one call.
class SpriteAtlas {
public:
    static constexpr int PageSize = 2048;
    /// Anything wider or taller gets a texture of its own.
    static constexpr int LargestPacked = 640;

    struct Region {
        std::shared_ptr<const PixelBuffer> texture;
        /// (min u, min v, max u, max v).
        Base::Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    };

    Region Add(PixelBuffer picture);

    /// Starts on fresh pages. Regions that were handed out keep their pixels for as long as they are held.
    void Restart();
    /// Moves with each restart, which is the sign to let go of old regions.
    int GetGeneration() const { return generation; }

private:
    /// A row of the page, filled from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    std::optional<Base::Vec2i> Reserve(Base::Vec2i size);

    std::shared_ptr<PixelBuffer> page;
    std::vector<Shelf> shelves;
    int generation = 0;
};

}  // namespace Engine
