#include "framework/data/files/file_system.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fnmatch.h>

#include "base/files.h"

namespace Quorbit::Io {
namespace {

namespace fs = std::filesystem;

/// Runs a step of std::filesystem, with its errors as ours.
template <class Step>
auto Checked(Step step) {
    try {
        return step();
    } catch (const fs::filesystem_error& error) {
        throw Base::IoError(error.what());
    }
}

fs::file_status GetStatus(const SystemPath& path) {
    std::error_code ignored;
    return fs::status(path.GetAsString(), ignored);
}

void RequireExisting(const SystemPath& path) {
    if (!fs::exists(GetStatus(path))) throw FileNotFoundException(path);
}

template <class Stream>
Stream Open(const SystemPath& path, std::ios::openmode mode) {
    Stream stream(path.GetAsString(), mode | std::ios::binary);
    if (!stream) throw Base::IoError("Cannot open '{}'", path.GetAsString());
    return stream;
}

void WriteAndClose(std::ofstream stream, const SystemPath& path, std::string_view text) {
    stream << text;
    stream.close();
    if (!stream) throw Base::IoError("Cannot write '{}'", path.GetAsString());
}

std::vector<SystemPath> Search(const SystemPath& path, const std::string& pattern, Directory::SearchOption option,
                               fs::file_type wanted) {
    return Checked([&] {
        std::vector<SystemPath> found;
        for (fs::recursive_directory_iterator entry(path.GetAsString()); entry != end(entry); ++entry) {
            if (option == Directory::SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
            const bool matches = fnmatch(pattern.c_str(), entry->path().filename().c_str(), 0) == 0;
            if (matches && entry->status().type() == wanted) found.emplace_back(entry->path().string());
        }
        std::ranges::sort(found, {}, &SystemPath::GetAsString);
        return found;
    });
}

}  // namespace

bool Directory::Exists(const SystemPath& path) {
    return fs::is_directory(GetStatus(path));
}

void Directory::CreateDirectory(const SystemPath& path) {
    Checked([&] { fs::create_directories(path.GetAsString()); });
}

void Directory::EnsureExists(const SystemPath& path) {
    if (!Exists(path)) CreateDirectory(path);
}

void Directory::Delete(const SystemPath& path, bool recursive) {
    if (!Exists(path)) throw Base::IoError("There is no folder '{}'", path.GetAsString());
    Checked([&] { return recursive ? fs::remove_all(path.GetAsString()) > 0 : fs::remove(path.GetAsString()); });
}

std::vector<SystemPath> Directory::GetDirectories(const SystemPath& path, const std::string& searchPattern,
                                                  SearchOption option) {
    return Search(path, searchPattern, option, fs::file_type::directory);
}

std::vector<SystemPath> Directory::GetFiles(const SystemPath& path, const std::string& searchPattern,
                                            SearchOption option) {
    return Search(path, searchPattern, option, fs::file_type::regular);
}

bool File::Exists(const SystemPath& path) {
    return fs::is_regular_file(GetStatus(path));
}

void File::Delete(const SystemPath& path) {
    Checked([&] { fs::remove(path.GetAsString()); });
}

std::string File::ReadAllText(const SystemPath& path) {
    std::optional<std::string> text = Base::ReadFileIfExists(path.GetAsString());
    if (!text) throw FileNotFoundException(path);
    return std::move(*text);
}

Platform::Bytes File::ReadAllBytes(const SystemPath& path) {
    return Platform::ToBytes(ReadAllText(path));
}

void File::WriteAllText(const SystemPath& path, std::string_view text) {
    WriteAndClose(CreateText(path), path, text);
}

void File::WriteAllBytes(const SystemPath& path, Platform::ByteView bytes) {
    WriteAllText(path, Platform::ToText(bytes));
}

void File::AppendAllText(const SystemPath& path, std::string_view text) {
    WriteAndClose(AppendText(path), path, text);
}

std::ifstream File::OpenRead(const SystemPath& path) {
    RequireExisting(path);
    return Open<std::ifstream>(path, std::ios::in);
}

std::ofstream File::OpenWrite(const SystemPath& path) {
    return Open<std::ofstream>(path, Exists(path) ? std::ios::in : std::ios::out);
}

std::ofstream File::CreateText(const SystemPath& path) {
    return Open<std::ofstream>(path, std::ios::trunc);
}

std::ofstream File::AppendText(const SystemPath& path) {
    return Open<std::ofstream>(path, std::ios::app);
}

void File::Move(const SystemPath& source, const SystemPath& destination) {
    if (Exists(destination)) throw Base::IoError("'{}' already exists", destination.GetAsString());
    Replace(source, destination);
}

void File::Copy(const SystemPath& source, const SystemPath& destination, bool overwrite) {
    RequireExisting(source);
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    Checked([&] { fs::copy_file(source.GetAsString(), destination.GetAsString(), options); });
}

void File::Replace(const SystemPath& source, const SystemPath& destination, const std::optional<SystemPath>& backup) {
    if (backup) Copy(destination, *backup, true);
    Checked([&] { fs::rename(source.GetAsString(), destination.GetAsString()); });
}

FileAttributes File::GetAttributes(const SystemPath& path) {
    RequireExisting(path);
    return {
        .directory = Directory::Exists(path),
        .hidden = path.GetFilename().starts_with('.'),
        .readOnly = (GetStatus(path).permissions() & fs::perms::owner_write) == fs::perms::none,
        .reparsePoint = Checked([&] { return fs::is_symlink(path.GetAsString()); }),
    };
}

void File::SetAttributes(const SystemPath& path, FileAttributes attributes) {
    RequireExisting(path);
    const auto change = attributes.readOnly ? fs::perm_options::remove : fs::perm_options::add;
    Checked([&] { fs::permissions(path.GetAsString(), fs::perms::owner_write, change); });
}

}  // namespace Quorbit::Io
