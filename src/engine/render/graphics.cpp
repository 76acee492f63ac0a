/*
 * Draws frames and single pictures on one GL device. DrawFrame orders the cameras, draws each with
 * the lists collected for it, then collects once more for the overlay; CaptureCamera draws one
 * camera with an empty overlay. The device is made on first need, so the code that uses its
 * pointer directly runs after GetDevice or ShowIn.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/machine/screen.h"
#include "engine/render/batching/world_batcher.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"

namespace Engine {

Graphics::Graphics() : System({Phase::Drawing}), batcher(std::make_unique<WorldBatcher>()) {}

Graphics::~Graphics() = default;

void Graphics::RequestWindowAttributes() {
    Gl::Context::RequestAttributes();
}

void Graphics::ShowIn(SDL_Window* window) {
    // Ends the old device before the new one is made; assignment alone would have both alive for a
    // moment.
    device.reset();
    device = std::make_unique<Gl::Device>(window);
    hasWindow = true;
}

PixelBuffer Graphics::CaptureFrame() {
    DrawFrame();
    return device->ReadPicture();
}

PixelBuffer Graphics::CaptureCamera(const Camera& camera) {
    GetDevice().BeginPicture(camera.GetTargetSize(), camera.AllowsMsaa());
    DrawCamera(camera, false);
    device->FinishPicture({});
    return device->ReadPicture();
}

void Graphics::Step(Phase) {
    if (!hasWindow) return;
    DrawFrame();
    device->Present();
}

Gl::Device& Graphics::GetDevice() {
    if (!device) device = std::make_unique<Gl::Device>(nullptr);
    return *device;
}

void Graphics::DrawFrame() {
    GetDevice().ResetStats();
    cameras.clear();
    Shared<RenderScene>().cameras.ForEach([&](Camera& camera) {
        // Happens before BeginPicture, so that rendering to a texture does not fall inside the
        // screen's picture.
        if (camera.GetTargetTexture()) return camera.Render();
        // Goes in after its equals: cameras of depth 0, 0 and -1 are drawn as -1, then the two 0s
        // in the order they came.
        cameras.insert(std::ranges::upper_bound(cameras, camera.GetDepth(), {}, &Camera::GetDepth), &camera);
    });

    device->BeginPicture(Shared<Screen>().GetSize(), std::ranges::any_of(cameras, &Camera::AllowsMsaa));
    for (const Camera* camera : cameras) DrawCamera(*camera, true);
    queue.BeginOverlay();
    device->FinishPicture(CollectLists());
    frameStats = device->GetStats();
}

void Graphics::DrawCamera(const Camera& camera, bool onScreen) {
    std::optional<Base::Color> background;
    // On screen the background is made opaque; a capture keeps its alpha and so can be
    // see-through.
    if (camera.GetClearFlags() == CameraClearFlags::SolidColor)
        background = onScreen ? camera.GetBackgroundColor().WithAlpha(1.0f) : camera.GetBackgroundColor();

    queue.BeginCamera(camera, camera.GetCameraToWorld(), camera.GetCullingMask());
    // A statement of its own, so that the sources have run before Build does: the order in which
    // arguments are evaluated is not fixed.
    const std::span<const DrawQueue::Entry> lists = CollectLists();
    device->DrawCamera(camera.GetPixelRect(), background, batcher->Build(camera), *Shared<RenderScene>().vertices,
                       lists);
}

std::span<const DrawQueue::Entry> Graphics::CollectLists() {
    const std::vector<DrawSource*>& sources = *Shared<DrawSources>().all;
    // By index: collecting can start or stop the drawing of other sources.
    for (std::size_t i = 0; i < sources.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Guard(nullptr, [&] { sources[i]->CollectDraws(queue); });
    }
    return queue.Sort();
}

}  // namespace Engine
