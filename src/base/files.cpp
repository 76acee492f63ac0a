#include "base/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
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
/// What the unique part of a temporary file's name is made of.
constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t UniqueLength = 6;
/// Names tried for a temporary file before giving up.
constexpr int MaximumNameAttempts = 100;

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

std::string RandomCharacters(std::size_t count) {
    // Not the game's random source, which a seeded run must leave undisturbed.
    std::random_device device;
    std::string characters(count, ' ');
    for (char& character : characters) character = NameCharacters[device() % NameCharacters.size()];
    return characters;
}

/// The name of a temporary file for `name`: "." + the name + "." + a unique part, as CleanUpAfter knows it.
std::string GetTemporaryName(const std::string& name) {
    return "." + name + "." + RandomCharacters(UniqueLength);
}

bool IsTemporaryName(const std::string& candidate, const std::string& name) {
    const std::string prefix = "." + name + ".";
    return candidate.size() == prefix.size() + UniqueLength && candidate.starts_with(prefix) &&
           candidate.find_first_not_of(NameCharacters, prefix.size()) == std::string::npos;
}

/// A name as long as `name`, so that it fits wherever that fits; hidden unless it is a single character.
std::string GetNameOfTheSameLength(const std::string& name) {
    for (;;) {
        std::string candidate =
            name.size() < 2 ? RandomCharacters(name.size()) : "." + RandomCharacters(name.size() - 1);
        if (candidate != name) return candidate;
    }
}

/// A new file beside a target, under a name that nothing held: it is created exclusively, so never through a link nor
/// onto another's file or folder. Removed again unless it has been moved onto the target. Its errors name the target,
/// which is the file that the reader knows.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& file) : target(file) {
        const std::string name = target.filename().string();
        bool roomy = true;
        for (int attempt = 1;; ++attempt) {
            path = target.parent_path() / (roomy ? GetTemporaryName(name) : GetNameOfTheSameLength(name));
            number = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
            if (number >= 0) return;
            // The longer name would pass the limit of a name or of a path, which the target's own name keeps to.
            if (errno == ENAMETOOLONG && roomy) {
                roomy = false;
            } else if (errno != EEXIST || attempt >= MaximumNameAttempts) {
                Fail("write", target);
            }
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        ::close(number);
        if (!moved) ::unlink(path.c_str());
    }

    void WriteAndSync(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t written = ::write(number, contents.data(), contents.size());
            if (written < 0 && errno != EINTR) Fail("write", target);
            if (written > 0) contents.remove_prefix(written);
        }
        if (::fsync(number) != 0) Fail("write", target);
    }

    void MoveOntoTarget() {
        if (std::rename(path.c_str(), target.c_str()) != 0) Fail("replace", target);
        moved = true;
    }

private:
    fs::path target;
    fs::path path;
    int number = -1;
    bool moved = false;
};

/// Removes what a writer of `target` that was stopped midway left beside it: only files and links of its temporary
/// names, never a folder.
void CleanUpAfter(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string name = target.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!IsTemporaryName(entry->path().filename().string(), name)) continue;
        std::error_code unknown;
        if (!fs::is_directory(fs::symlink_status(entry->path(), unknown))) ::unlink(entry->path().c_str());
    }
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

    CleanUpAfter(target);
    TemporaryFile temporary(target);
    temporary.WriteAndSync(contents);
    temporary.MoveOntoTarget();
    SyncFolder(folder);
}

}  // namespace Base
