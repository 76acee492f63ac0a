#include "engine/core/machine/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/errors.h"

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "lock";
    // Not inherited, or a browser started by the game would go on holding the lock.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    const int reason = errno;
    if (descriptor >= 0) close(descriptor);
    if (reason == EWOULDBLOCK) throw Base::IoError("Another copy of the game is using '{}'", folder.string());
    throw Base::IoError("Cannot lock '{}': {}", file.string(), std::generic_category().message(reason));
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Engine
