#pragma once

#include <map>
#include <memory>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/pixel_buffer.h"

namespace Engine::Gl {

/// The GPU's copies of pixel buffers, with premultiplied alpha so that filtering leaves no dark fringes.
class TextureCache {
public:
    /// Uploads the picture first if it is new or has changed.
    void Bind(int unit, const std::shared_ptr<const PixelBuffer>& picture);
    /// Drops the copies of pictures that no longer exist.
    void Sweep();

private:
    struct Copy {
        Texture texture;
        std::uint64_t revision = 0;
        TextureFilter filter = TextureFilter::Linear;
        bool repeats = false;
    };

    std::map<std::weak_ptr<const PixelBuffer>, Copy, std::owner_less<>> copies;
};

}  // namespace Engine::Gl
