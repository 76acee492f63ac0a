#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other copies of the game out of a folder. The system lets go when the process ends, however it ends.
class FolderLock {
public:
    /// Throws an IoError when the folder is taken, or cannot be written to.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace Engine
