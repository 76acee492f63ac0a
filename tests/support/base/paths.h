#pragma once

#include <filesystem>

namespace Testing {

/// The root of the checkout.
std::filesystem::path GetSourceFolder();
/// Where the game and the driver were built.
std::filesystem::path GetBuildFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& GetPath() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Testing
