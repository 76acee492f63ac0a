/*
 * Draws a picture into an off-screen framebuffer, with cameras first and the overlay on top, then
 * copies it to the window or reads it back. With anti-aliasing, cameras draw into a multisampled
 * target that FinishPicture resolves into the plain one. Colours stay premultiplied by alpha until
 * ReadPicture converts them. `isBlank` tells whether a camera has drawn since BeginPicture, and so
 * whether the target still holds an earlier picture.
 */
#include "engine/render/gl/device.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/render/gl/list_painter.h"
#include "engine/render/gl/mesh_painter.h"

namespace Engine::Gl {

namespace {

/// Every implementation of OpenGL ES 3.0 offers this many.
constexpr int AntiAliasingSamples = 4;

/// A framebuffer with colour and depth.
class Target {
public:
    void Resize(Base::Vec2i newSize, int samples) {
        // The sample count is not compared, so each target must keep to one: `picture` uses 0 and
        // `multisampled` uses AntiAliasingSamples.
        if (size == newSize) return;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, newSize, samples);
        Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, newSize, samples);
        const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!isComplete) throw Base::NotSupportedError("Cannot draw a picture of {} by {}", newSize.x, newSize.y);
        // Set only after success, so that a size that failed is tried again on the next call.
        size = newSize;
    }

    void Bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
    }

    void CopyTo(GLuint destination, Base::Vec2i destinationSize) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
        // A multisampled source can only be copied to a rectangle of the same size, which holds
        // between the two targets. The copy to the window has a single-sampled source and may
        // stretch.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destinationSize.x, destinationSize.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    void CopyTo(const Target& destination) const { CopyTo(destination.framebuffer, destination.size); }

private:
    static void Attach(GLuint buffer, GLenum attachment, GLenum format, Base::Vec2i size, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    Framebuffer framebuffer;
    Renderbuffer color;
    Renderbuffer depth;
    Base::Vec2i size{0};
};

void Clear(std::optional<Base::Color> color) {
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear obeys the depth mask, so depth would stay uncleared if an earlier draw had left the
    // mask off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void UndoPremultiplying(std::span<std::uint8_t> bytes) {
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        // Skipping 0 avoids a division by zero, and 255 would change nothing.
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        // With alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. The cap is for a channel that
        // exceeds its alpha, whose result would not fit a byte.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(pixel[channel] * 255 / pixel[3], 255));
    }
}

}  // namespace

struct Device::Resources {
    explicit Resources(RenderStats& stats) : meshes(textures, stats), lists(textures, stats) {}

    // Declared before the painters because their constructors take it.
    TextureCache textures;
    MeshPainter meshes;
    ListPainter lists;
    Target picture;
    Target multisampled;
    /// Where cameras draw: one of the two above.
    Target* scene = &picture;
};

// The context is declared before the resources, so it exists when they create their OpenGL objects
// and outlives them on destruction.
Device::Device(SDL_Window* window) : context(window), resources(std::make_unique<Resources>(stats)) {
    // The source factor is one because colours arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

// Defined here, where Resources is complete, as the unique_ptr needs that to delete it.
Device::~Device() = default;

void Device::BeginPicture(Base::Vec2i pictureSize, bool antiAliased) {
    size = pictureSize;
    isBlank = true;
    resources->textures.Sweep();
    resources->picture.Resize(size, 0);
    if (antiAliased) resources->multisampled.Resize(size, AntiAliasingSamples);
    resources->scene = antiAliased ? &resources->multisampled : &resources->picture;
}

void Device::DrawCamera(const Base::Rect& viewport, std::optional<Base::Color> background, const WorldBatches& world,
                        VertexPool& pool, std::span<const DrawQueue::Entry> lists) {
    resources->meshes.Prepare(world, pool);
    resources->scene->Bind();
    const Base::Vec2i corner = viewport.GetMin();
    const Base::Vec2i extent = viewport.GetSize();
    const bool paintsEverything = background && corner == Base::Vec2i(0) && extent == size;
    // The exchange stands on the left so that it runs for every camera. Only the first one may
    // clear the whole target, and it need not if its own background covers all of it.
    if (std::exchange(isBlank, false) && !paintsEverything) Clear(Base::Color::Black);

    glViewport(corner.x, corner.y, extent.x, extent.y);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    // glClear ignores the viewport, so the scissor confines it to this camera's part. It goes off
    // again at once, since it would also crop later clears and copies.
    glEnable(GL_SCISSOR_TEST);
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
    resources->meshes.Draw(world);
    resources->lists.Draw(lists, world.viewProjection, extent);
}

void Device::FinishPicture(std::span<const DrawQueue::Entry> overlay) {
    // If no camera has drawn, the scene holds old contents, so nothing is copied and the picture
    // is cleared instead. The overlay is drawn after the resolve, straight into the single-sampled
    // picture.
    if (!isBlank && resources->scene != &resources->picture) resources->scene->CopyTo(resources->picture);
    resources->picture.Bind();
    if (isBlank) Clear(Base::Color::Black);
    resources->lists.Draw(overlay, Base::Mat4(1), size);
}

void Device::Present() {
    // Framebuffer 0 is the window's own.
    resources->picture.CopyTo(0, context.GetWindowSize());
    context.SwapBuffers();
}

PixelBuffer Device::ReadPicture() {
    PixelBuffer picture(size.x, size.y);
    resources->picture.Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditBytes().data());
    UndoPremultiplying(picture.EditBytes());
    return picture;
}

}  // namespace Engine::Gl
