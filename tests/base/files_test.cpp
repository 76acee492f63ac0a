#include "base/files.h"

#include <climits>
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
    for (const char* name : {"slot.tmp", ".slot~bootcamp-new~a1B2c3"}) {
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

TEST_F(Files, OnlyNamesOfTheWritersOwnAreRemovedBesideTheFileOrWhereALinkLeads) {
    // Each name is made for the file's name, and is either one that a stopped writer leaves, or another's.
    struct Beside {
        const char* name;
        bool writers;
    };
    const Beside table[] = {
        {".{}~bootcamp-new~a1B2c3", true},
        {".{}~bootcamp-new~000ZZZ", true},
        // What a person or another program keeps beside a file, in the form that the writer's names once had too.
        {".{}.backup", false},
        {".{}.old123", false},
        {".{}.a1B2c3", false},
        {"{}.a1B2c3", false},
        // Names that only resemble the writer's.
        {".{}~bootcamp-new~a1B2c", false},
        {".{}~bootcamp-new~a1B2c3d", false},
        {".{}~bootcamp-new~a1B2-3", false},
        {".{}~bootcamp-new~a1B2c3.backup", false},
        {".{}~bootcamp-old~a1B2c3", false},
        {".{}~Bootcamp-new~a1B2c3", false},
        {".{}-bootcamp-new~a1B2c3", false},
        {"{}~bootcamp-new~a1B2c3", false},
        {"..{}~bootcamp-new~a1B2c3", false},
        {".{}.~bootcamp-new~a1B2c3", false},
        // The writer's names for other files, and the shorter kind for a file whose digits are not these.
        {".other~bootcamp-new~a1B2c3", false},
        {".{}x~bootcamp-new~a1B2c3", false},
        {".~bootcamp-new~0123456789abcdefa1B2c3", false},
        {".~bootcamp-new~a1B2c3", false},
    };
    // The file itself, and a link in a folder of its own to a file in another's folder.
    const fs::path link = folder.GetPath() / "links" / "slot";
    fs::create_directories(link.parent_path());
    fs::create_directories(folder.GetPath() / "elsewhere");
    fs::create_symlink("../elsewhere/real", link);
    for (const fs::path& file : {path, link}) {
        const fs::path real = file == link ? folder.GetPath() / "elsewhere" / "real" : file;
        const std::string own = real.filename().string();
        SCOPED_TRACE(own);
        WriteFileAtomically(file, "old");
        std::vector<std::string> kept{own};
        for (const Beside& beside : table) {
            const std::string name = fmt::format(fmt::runtime(beside.name), own);
            std::ofstream(real.parent_path() / name) << name;
            if (!beside.writers) kept.push_back(name);
        }
        WriteFileAtomically(file, "new");
        EXPECT_EQ(ReadFile(real), "new");
        EXPECT_THAT(GetNames(real.parent_path()), testing::UnorderedElementsAreArray(kept));
        for (const std::string& name : kept) {
            if (name != own) {
                EXPECT_EQ(ReadFile(real.parent_path() / name), name);
            }
        }
    }
    EXPECT_EQ(fs::read_symlink(link), "../elsewhere/real");
    EXPECT_THAT(GetNames(link.parent_path()), ElementsAre("slot"));
}

/// A folder whose path leaves room for a file called `name` and no more.
fs::path MakeDeepFolder(fs::path deep, const std::string& name) {
    const std::size_t longest = PATH_MAX - 1 - name.size() - 1;
    while (deep.string().size() < longest) {
        const std::size_t left = longest - deep.string().size();
        deep /= std::string(left > 202 ? 200 : left - 1, 'd');
    }
    fs::create_directories(deep);
    return deep;
}

/// Makes an empty file in `folder`, whose own path may be too long for the system.
void Plant(const fs::path& folder, const std::string& name) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    const int made = openat(opened, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    EXPECT_GE(made, 0) << name;
    close(made);
    close(opened);
}

TEST_F(Files, AWriterStoppedMidwayLeavesOneFileOfItsOwnNameWhichTheNextWriteRemoves) {
    // A path at the system's limit, and a name too long for the longer kind of new file's name.
    for (const fs::path& file :
         {MakeDeepFolder(folder.GetPath(), "slot") / "slot", folder.GetPath() / "names" / std::string(NAME_MAX, 'n')}) {
        SCOPED_TRACE(file.string().size());
        const fs::path parent = file.parent_path();
        const std::string name = file.filename().string();
        WriteFileAtomically(file, "old");
        // The writer is killed as the new file passes the most that it may hold.
        EXPECT_FALSE(Testing::HoldsInAChildProcess([&] {
            const rlimit small{1, RLIM_INFINITY};
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &small);
            setrlimit(RLIMIT_CORE, &none);
            signal(SIGXFSZ, SIG_DFL);
            WriteFileAtomically(file, "new");
            return true;
        }));
        EXPECT_EQ(ReadFile(file), "old");
        std::vector<std::string> names = GetNames(parent);
        std::erase(names, name);
        ASSERT_EQ(names.size(), 1U);
        const std::string left = names.front();
        EXPECT_TRUE(left.starts_with('.')) << left;
        EXPECT_NE(left.find("~bootcamp-new~"), std::string::npos) << left;
        EXPECT_LE(left.size(), NAME_MAX);

        // Beside it, names that differ from it by a character, as another file's or another's would: one more or
        // one fewer in the unique part, one that is no letter nor digit, one at the end of the mark or of the digits
        // that stand for the file's name, and no dot at the start.
        std::string changed = left;
        changed[left.size() - 7] = changed[left.size() - 7] == '0' ? '1' : '0';
        const std::vector<std::string> kept{
            name,    left + "x",    left.substr(0, left.size() - 1), left.substr(0, left.size() - 1) + "-",
            changed, left.substr(1)};
        for (const std::string& other : kept) {
            if (other != name) Plant(parent, other);
        }
        WriteFileAtomically(file, "new");
        EXPECT_EQ(ReadFile(file), "new");
        EXPECT_THAT(GetNames(parent), testing::UnorderedElementsAreArray(kept));
    }
}

TEST_F(Files, APathThatNamesAFolderIsRefusedAtOnce) {
    const fs::path deep = MakeDeepFolder(folder.GetPath(), "");
    ASSERT_EQ((deep / "").string().size(), PATH_MAX - 1);
    for (const fs::path& named : {folder.GetPath() / "missing" / "", deep / ""}) {
        for (const Links links : {Links::Keep, Links::Replace}) {
            SCOPED_TRACE(named.string().size());
            const std::vector<std::string> before = GetNames(named.parent_path().parent_path());
            // Without waiting for ever.
            EXPECT_TRUE(Testing::HoldsInAChildProcess([&] {
                try {
                    WriteFileAtomically(named, "new", links);
                } catch (const IoError&) {
                    return true;
                }
                return false;
            }));
            EXPECT_THAT(GetNames(named.parent_path().parent_path()), testing::ElementsAreArray(before));
        }
    }
    EXPECT_THAT(GetNames(deep), testing::IsEmpty());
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
