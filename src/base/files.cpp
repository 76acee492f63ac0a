#include "base/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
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
/// What every name of the writer's new files carries, and what neither a person nor another program would choose: only
/// names with it are ever taken away as a stopped writer's.
constexpr std::string_view Mark = "~bootcamp-new~";
/// What the unique part of a new file's name is made of.
constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t UniqueLength = 6;
/// Names tried for a new file before giving up.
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

/// What the names of the new files for a file called `name` begin with, each followed by a unique part: "." + the name
/// + the mark, or where that is too long for a name, "." + the mark + sixteen hexadecimal digits that stand for the
/// name, 37 characters in all, which is far below any system's limit of a name.
std::array<std::string, 2> GetTemporaryPrefixes(const std::string& name) {
    // FNV-1a, which gives the same digits for a name in every build and on every machine.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char character : name) hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ULL;
    return {"." + name + std::string(Mark), fmt::format(".{}{:016x}", Mark, hash)};
}

/// Whether `candidate` is the name of a new file for a file called `name`, as TemporaryFile makes them.
bool IsTemporaryName(std::string_view candidate, const std::string& name) {
    return std::ranges::any_of(GetTemporaryPrefixes(name), [&](const std::string& prefix) {
        return candidate.size() == prefix.size() + UniqueLength && candidate.starts_with(prefix) &&
               candidate.find_first_not_of(NameCharacters, prefix.size()) == std::string_view::npos;
    });
}

/// A new file in a folder, beside a target, under a name that nothing held: it is created exclusively, so never through
/// a link nor onto another's file or folder. Its name is relative to the folder, so that it fits wherever the target's
/// path fits. Removed again unless it has been moved onto the target. Its errors name the target, which is the file
/// that the reader knows.
class TemporaryFile {
public:
    TemporaryFile(int folder, const fs::path& file) : folder(folder), target(file), name(file.filename().string()) {
        const std::array<std::string, 2> prefixes = GetTemporaryPrefixes(name);
        std::size_t kind = 0;
        for (int attempt = 1;; ++attempt) {
            temporaryName = prefixes[kind] + RandomCharacters(UniqueLength);
            number = ::openat(folder, temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              NewFileMode);
            if (number >= 0) return;
            // The longer name would pass the limit of a name, which the target's own name keeps to.
            if (errno == ENAMETOOLONG && kind == 0) {
                kind = 1;
            } else if (errno != EEXIST || attempt >= MaximumNameAttempts) {
                Fail("write", target);
            }
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        ::close(number);
        if (!moved) ::unlinkat(folder, temporaryName.c_str(), 0);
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
        if (::renameat(folder, temporaryName.c_str(), folder, name.c_str()) != 0) Fail("replace", target);
        moved = true;
    }

private:
    int folder;
    fs::path target;
    std::string name;
    std::string temporaryName;
    int number = -1;
    bool moved = false;
};

/// Removes from a folder what a writer of the file called `name` that was stopped midway left there: only files and
/// links of the new files' names, never a folder.
void CleanUpAfter(int folder, const std::string& name) {
    // The listing takes its own descriptor and closes it.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(copy), &::closedir);
    if (!listing) {
        ::close(copy);
        return;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!IsTemporaryName(entry->d_name, name)) continue;
        struct stat facts {};
        if (::fstatat(folder, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(facts.st_mode)) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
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
    // A path that ends in a separator names a folder.
    if (!target.has_filename()) Fail("write", target, EISDIR);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("make the folder", folder, error.value());

    const Descriptor opened(folder, O_RDONLY | O_DIRECTORY);
    if (!opened.IsOpen()) Fail("write", target);
    CleanUpAfter(opened.Get(), target.filename().string());
    TemporaryFile temporary(opened.Get(), target);
    temporary.WriteAndSync(contents);
    temporary.MoveOntoTarget();
    // Makes the rename last. EINVAL comes from file systems that have no such thing as syncing a folder.
    if (::fsync(opened.Get()) != 0 && errno != EINVAL) Fail("sync", folder);
}

}  // namespace Base
