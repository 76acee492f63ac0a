#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "framework/data/files/path.h"
#include "platform/encoding/bytes.h"

/// Blocking operations on typed paths, for any thread. Failures are IoErrors that name the file.
namespace Quorbit::Io {

class FileNotFoundException : public Base::IoError {
public:
    explicit FileNotFoundException(const SystemPath& path)
        : IoError("Could not find file '{}'", path.GetAsString()), fileName(path.GetAsString()) {}

    const char* GetKind() const override { return "FileNotFoundException"; }
    const std::string& GetFileName() const { return fileName; }

private:
    std::string fileName;
};

/// Those attributes that this file system has. Only `readOnly` can be set.
struct FileAttributes {
    bool directory = false;
    bool hidden = false;
    bool readOnly = false;
    bool reparsePoint = false;

    bool IsNormal() const { return *this == FileAttributes(); }
    bool operator==(const FileAttributes&) const = default;
};

namespace Directory {

enum class SearchOption { AllDirectories, TopDirectoryOnly };

bool Exists(const SystemPath& path);
/// With any missing parents.
void CreateDirectory(const SystemPath& path);
void EnsureExists(const SystemPath& path);
void Delete(const SystemPath& path, bool recursive = false);

/// Sorted. The pattern may hold "*" and "?".
std::vector<SystemPath> GetDirectories(const SystemPath& path, const std::string& searchPattern = "*",
                                       SearchOption option = SearchOption::TopDirectoryOnly);
std::vector<SystemPath> GetFiles(const SystemPath& path, const std::string& searchPattern = "*",
                                 SearchOption option = SearchOption::TopDirectoryOnly);

}  // namespace Directory

namespace File {

bool Exists(const SystemPath& path);
/// A missing file is no error.
void Delete(const SystemPath& path);

/// A missing file throws FileNotFoundException, here and in Copy and the attributes.
std::string ReadAllText(const SystemPath& path);
Platform::Bytes ReadAllBytes(const SystemPath& path);
void WriteAllText(const SystemPath& path, std::string_view text);
void WriteAllBytes(const SystemPath& path, Platform::ByteView bytes);
void AppendAllText(const SystemPath& path, std::string_view text);

std::ifstream OpenRead(const SystemPath& path);
/// From the start, keeping what is not overwritten.
std::ofstream OpenWrite(const SystemPath& path);
std::ofstream CreateText(const SystemPath& path);
std::ofstream AppendText(const SystemPath& path);

/// Refuses to overwrite.
void Move(const SystemPath& source, const SystemPath& destination);
void Copy(const SystemPath& source, const SystemPath& destination, bool overwrite = false);
/// In one step: a reader sees the old file or the new one.
void Replace(const SystemPath& source, const SystemPath& destination, const std::optional<SystemPath>& backup = {});

FileAttributes GetAttributes(const SystemPath& path);
void SetAttributes(const SystemPath& path, FileAttributes attributes);

}  // namespace File

class DirectoryInfo {
public:
    explicit DirectoryInfo(SystemPath folder) : path(std::move(folder)) {}

    bool Exists() const { return Directory::Exists(path); }
    FileAttributes GetAttributes() const { return File::GetAttributes(path); }
    void SetAttributes(FileAttributes attributes) const { File::SetAttributes(path, attributes); }

private:
    SystemPath path;
};

}  // namespace Quorbit::Io
