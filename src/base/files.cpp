#include "base/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"

namespace Base {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t ReadBlockSize = std::size_t{16} * 1024;
constexpr mode_t NewFileMode = 0666;
/// As many links in a row as the system itself follows.
constexpr int MaximumLinks = 40;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw IoError("Cannot {} '{}': {}", action, path.string(), std::generic_category().message(code));
}

/// An open file descriptor, or -1 with the reason in errno.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number;
};

/// Into a new file of our own: whatever is at `path` already, even a link, is removed and not followed.
void WriteAndSync(const fs::path& path, std::string_view contents) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("write", path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.IsOpen()) Fail("write", path);
    while (!contents.empty()) {
        const ssize_t written = ::write(file.Get(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) contents.remove_prefix(written);
    }
    if (::fsync(file.Get()) != 0) Fail("write", path);
}

/// Makes a rename last. EINVAL comes from file systems that have no such thing as syncing a folder.
void SyncFolder(const fs::path& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen() || (::fsync(folder.Get()) != 0 && errno != EINVAL)) Fail("sync", path);
}

/// The file that a path names once its links are followed, which need not be there yet.
fs::path FollowLinks(fs::path path) {
    for (int followed = 0;; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        if (followed == MaximumLinks) Fail("follow the links of", path, ELOOP);
        const fs::path target = fs::read_symlink(path, error);
        if (error) Fail("follow the link", path, error.value());
        path = path.parent_path() / target;
    }
}

}  // namespace

std::string ReadFile(const fs::path& path, std::size_t maximumSize) {
    std::optional<std::string> contents = ReadFileIfExists(path, maximumSize);
    if (!contents) Fail("read", path, ENOENT);
    return std::move(*contents);
}

std::optional<std::string> ReadFileIfExists(const fs::path& path, std::size_t maximumSize) {
    // Without O_NONBLOCK, opening a pipe would wait for someone to write into it.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        Fail("read", path);
    }
    struct stat facts {};
    if (::fstat(file.Get(), &facts) != 0) Fail("read", path);
    if (!S_ISREG(facts.st_mode)) throw InvalidFileError("Cannot read '{}': it is not a regular file", path.string());
    const auto tooLarge = [&] {
        return InvalidFileError("Cannot read '{}': it is larger than {} bytes", path.string(), maximumSize);
    };
    if (std::cmp_greater(facts.st_size, maximumSize)) throw tooLarge();

    std::string contents;
    std::array<char, ReadBlockSize> block;
    for (;;) {
        const ssize_t count = ::read(file.Get(), block.data(), block.size());
        if (count == 0) return contents;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) {
            // It may have grown since it was opened.
            if (std::cmp_greater(count, maximumSize - contents.size())) throw tooLarge();
            contents.append(block.data(), count);
        }
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view contents, Links links) {
    const fs::path target = links == Links::Keep ? FollowLinks(path) : path;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("make the folder", folder, error.value());

    const fs::path temporary = target.string() + ".tmp";
    try {
        WriteAndSync(temporary, contents);
        if (std::rename(temporary.c_str(), target.c_str()) != 0) Fail("replace", target);
    } catch (const IoError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

}  // namespace Base
