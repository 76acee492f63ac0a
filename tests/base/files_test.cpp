#include "base/files.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "base/errors.h"
#include "support/base/child_process.h"
#include "support/base/paths.h"

namespace Base {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    Testing::TemporaryFolder folder;
    const fs::path path = folder.GetPath() / "saves" / "slot";
    const fs::path temporary = path.string() + ".tmp";
};

TEST_F(Files, WritesAndReplacesAnyBytes) {
    const std::string large = std::string(100'000, '\0') + "\r\n\xFF";
    WriteFileAtomically(path, large);
    EXPECT_EQ(ReadFile(path), large);
    WriteFileAtomically(path, "short");
    EXPECT_EQ(ReadFile(path), "short");
    EXPECT_FALSE(fs::exists(temporary));
}

/// While it lives, no file may grow past a few bytes, as when the disk is full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{2, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        previousHandler = signal(SIGXFSZ, SIG_IGN);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit before{};
    sighandler_t previousHandler = nullptr;
};

TEST_F(Files, AFullDiskLeavesTheOldFileWhole) {
    WriteFileAtomically(path, "old");
    {
        const FullDisk full;
        EXPECT_THROW(WriteFileAtomically(path, "new"), IoError);
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
}

TEST_F(Files, AStaleTemporaryFileIsNeverFollowed) {
    const fs::path theirs = folder.GetPath() / "theirs";
    const fs::path missing = folder.GetPath() / "missing";
    WriteFileAtomically(theirs, "theirs");
    for (const fs::path& stale : {theirs, missing, fs::path()}) {
        SCOPED_TRACE(stale);
        WriteFileAtomically(path, "old");
        if (stale.empty()) {
            std::ofstream(temporary) << "half written";
        } else {
            fs::create_symlink(stale, temporary);
        }
        WriteFileAtomically(path, "new");
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
    EXPECT_EQ(ReadFile(theirs), "theirs");
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(Files, ALinkCanGiveWayToAFileOfOurOwn) {
    const fs::path theirs = folder.GetPath() / "theirs";
    WriteFileAtomically(theirs, "theirs");
    fs::create_directories(path.parent_path());
    fs::create_symlink(theirs, path);
    WriteFileAtomically(path, "ours", Links::Replace);
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(ReadFile(path), "ours");
    EXPECT_EQ(ReadFile(theirs), "theirs");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
}

TEST_F(Files, AnUnreadableFileIsNotTakenForAMissingOne) {
    EXPECT_FALSE(ReadFileIfExists(path));
    EXPECT_THAT([&] { ReadFile(path); }, testing::ThrowsMessage<IoError>(testing::HasSubstr(path.string())));
    fs::create_directories(path);
    EXPECT_THROW(ReadFileIfExists(path), IoError);
}

TEST_F(Files, ALinkIsKeptAndTheFileItNamesIsReplaced) {
    const fs::path real = folder.GetPath() / "elsewhere" / "real";
    const fs::path middle = folder.GetPath() / "middle";
    WriteFileAtomically(real, "old");
    fs::create_directories(path.parent_path());
    // A relative link, to an absolute link, to the file.
    fs::create_symlink(real, middle);
    fs::create_symlink("../middle", path);

    WriteFileAtomically(path, "new");
    EXPECT_EQ(fs::read_symlink(path), "../middle");
    EXPECT_EQ(fs::read_symlink(middle), real);
    EXPECT_EQ(ReadFile(real), "new");
    for (const fs::path& place : {path, middle, real}) EXPECT_FALSE(fs::exists(place.string() + ".tmp")) << place;
}

/// Whether `read` ends with `InvalidFileError`, at once and without reading much, in a child process.
template <class Read>
bool IsRefusedAtOnce(Read read) {
    return Testing::HoldsInAChildProcess([&] {
        try {
            read();
        } catch (const InvalidFileError&) {
            return true;
        }
        return false;
    });
}

TEST_F(Files, OnlyARegularFileOfATakenSizeIsRead) {
    fs::create_directories(path.parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_TRUE(IsRefusedAtOnce([&] { ReadFile(path); })) << "a pipe";
    fs::remove(path);
    fs::create_symlink("/dev/zero", path);
    EXPECT_TRUE(IsRefusedAtOnce([&] { ReadFileIfExists(path); })) << "a device";
    fs::remove(path);
    fs::create_directory(path);
    EXPECT_THROW(ReadFile(path), InvalidFileError) << "a folder";
    fs::remove(path);

    WriteFileAtomically(path, "12345");
    EXPECT_EQ(ReadFile(path, 5), "12345");
    EXPECT_THAT([&] { ReadFile(path, 4); },
                testing::ThrowsMessage<InvalidFileError>(testing::HasSubstr(path.string())));
    // Mostly holes, so it takes no room on the disk.
    fs::resize_file(path, std::uintmax_t{1} << 40);
    EXPECT_TRUE(IsRefusedAtOnce([&] { ReadFile(path, std::size_t{64} << 20); })) << "a huge file";
}

}  // namespace
}  // namespace Base
