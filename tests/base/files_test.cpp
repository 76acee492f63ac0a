#include "base/files.h"

#include <climits>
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
using testing::ElementsAre;
using Testing::GetNames;

class Files : public testing::Test {
protected:
    Testing::TemporaryFolder folder;
    const fs::path path = folder.GetPath() / "saves" / "slot";
};

TEST_F(Files, WritesAndReplacesAnyBytes) {
    const std::string large = std::string(100'000, '\0') + "\r\n\xFF";
    WriteFileAtomically(path, large);
    EXPECT_EQ(ReadFile(path), large);
    WriteFileAtomically(path, "short");
    EXPECT_EQ(ReadFile(path), "short");
    EXPECT_THAT(GetNames(path.parent_path()), ElementsAre("slot"));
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
    EXPECT_THAT(GetNames(path.parent_path()), ElementsAre("slot"));
}

TEST_F(Files, NothingAtATemporaryNameIsFollowedOrInTheWayAndWhatAnEarlierWriterLeftIsRemoved) {
    const fs::path theirs = folder.GetPath() / "theirs";
    const fs::path missing = folder.GetPath() / "missing";
    WriteFileAtomically(theirs, "theirs");
    enum class Kind { LinkToAFile, LinkToNothing, File, Folder };
    // The name that writes took before, then one of those that a writer stopped midway leaves now.
    for (const char* name : {"slot.tmp", ".slot.a1B2c3"}) {
        for (const Kind kind : {Kind::LinkToAFile, Kind::LinkToNothing, Kind::File, Kind::Folder}) {
            SCOPED_TRACE(testing::Message() << name << " " << static_cast<int>(kind));
            const fs::path stale = path.parent_path() / name;
            WriteFileAtomically(path, "old");
            if (kind == Kind::LinkToAFile || kind == Kind::LinkToNothing) {
                fs::create_symlink(kind == Kind::LinkToAFile ? theirs : missing, stale);
            } else if (kind == Kind::File) {
                std::ofstream(stale) << "half written";
            } else {
                fs::create_directory(stale);
            }
            WriteFileAtomically(path, "new");
            EXPECT_FALSE(fs::is_symlink(path));
            EXPECT_EQ(ReadFile(path), "new");
            // Only files and links of the writer's own names are taken away; a folder is never.
            const bool kept = name == std::string("slot.tmp") || kind == Kind::Folder;
            EXPECT_EQ(fs::exists(fs::symlink_status(stale)), kept);
            std::vector<std::string> left{"slot"};
            if (kept) left.emplace_back(name);
            EXPECT_THAT(GetNames(path.parent_path()), testing::UnorderedElementsAreArray(left));
            fs::remove(stale);
        }
    }
    EXPECT_EQ(ReadFile(theirs), "theirs");
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(Files, ANameThatFitsTheSystemsLimitsIsWrittenThoughALongerOneWouldNot) {
    // A folder whose path leaves room for the file's name and no more, and a name as long as a folder allows.
    fs::path deep = folder.GetPath();
    const std::size_t longest = PATH_MAX - 1 - std::string("/slot").size();
    while (deep.string().size() < longest) {
        const std::size_t left = longest - deep.string().size();
        deep /= std::string(left > 202 ? 200 : left - 1, 'd');
    }
    ASSERT_EQ((deep / "slot").string().size(), PATH_MAX - 1);
    for (const fs::path& file : {deep / "slot", folder.GetPath() / "names" / std::string(NAME_MAX, 'n')}) {
        SCOPED_TRACE(file.string().size());
        WriteFileAtomically(file, "old");
        WriteFileAtomically(file, "new");
        EXPECT_EQ(ReadFile(file), "new");
        EXPECT_THAT(GetNames(file.parent_path()), ElementsAre(file.filename().string()));
        fs::remove(file);
    }
}

TEST_F(Files, AFailedReplaceLeavesNothingBehind) {
    fs::create_directories(path / "inside");
    EXPECT_THROW(WriteFileAtomically(path, "new"), IoError);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_THAT(GetNames(path.parent_path()), ElementsAre("slot"));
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
    EXPECT_THAT(GetNames(path.parent_path()), ElementsAre("slot"));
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
    EXPECT_THAT(GetNames(real.parent_path()), ElementsAre("real"));
    EXPECT_THAT(GetNames(path.parent_path()), ElementsAre("slot"));
    EXPECT_THAT(GetNames(folder.GetPath()), ElementsAre("elsewhere", "middle", "saves"));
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
