/*
 * Captures through the run's shared Graphics, and finds the folder from the running executable by
 * way of /proc/self/exe, so the working directory does not matter.
 */
#include "support/engine/screenshot.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"

namespace Testing {

Engine::PixelBuffer TakeScreenshot(std::string_view name) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    Engine::PixelBuffer picture = Engine::Shared<Engine::Graphics>().CaptureFrame();
    Engine::SavePng(picture, folder / fmt::format("{}.png", name));
    return picture;
}

}  // namespace Testing
