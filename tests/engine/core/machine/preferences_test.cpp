/*
 * Checks that saved preferences survive restarts, failed writes, kills and damaged files. Opening
 * a Preferences on the same folder again stands for the next start of the program, which sees only
 * what was flushed. Faults are real ones: a limit on file size, a folder without write permission,
 * a child process that is killed. In each case the old file must stay readable or, if it was
 * damaged already, stay untouched and be refused.
 */
#include "engine/core/machine/preferences.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "base/text.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::ThrowsWith;

class PreferencesTest : public Testing::EngineTest {
protected:
    Preferences Open() const { return Preferences(folder.GetPath()); }

    // Must stand before `file`, whose initial value is made from it.
    Testing::TemporaryFolder folder;
    const fs::path file = folder.GetPath() / Preferences::FileName;
};

/// While this lives, files cannot grow past a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops; keeping the hard one lets the destructor raise it again
        // without privileges.
        const rlimit tiny{8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Runs before the constructor's body, so the signal is ignored by the time the limit bites.
    // Otherwise a write past the limit would end the process instead of failing.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesTest, FlushedValuesComeBackWithTheirKindsAndOthersDoNot) {
    // Quotes, a backslash, line breaks and a letter outside ASCII, which all have to survive the
    // file format.
    const std::string text = "{\"é\":\n\t\"\\\"}";
    {
        Preferences first = Open();
        first.SetInt("int", -7);
        first.SetFloat("whole", 100);
        first.SetFloat("tenth", 0.1f);
        // JSON has no number for infinity, so this needs a form of its own in the file.
        first.SetFloat("infinite", INFINITY);
        first.SetString("text", text);
        first.SetInt("deleted", 1);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(first.Flush());
        first.DeleteKey("deleted");
        EXPECT_TRUE(first.Flush());
        // Set after the last flush, so it is lost: going out of scope does not save.
        first.SetInt("late", 1);
    }
    {
        Preferences second = Open();
        EXPECT_EQ(second.GetInt("int"), -7);
        EXPECT_EQ(second.GetFloat("whole"), 100);
        EXPECT_EQ(second.GetFloat("tenth"), 0.1f);
        EXPECT_EQ(second.GetFloat("infinite"), INFINITY);
        EXPECT_EQ(second.GetString("text"), text);
        // A value of another kind counts as absent and yields the default, even for a float that
        // is a whole number.
        EXPECT_EQ(second.GetInt("whole", 3), 3);
        EXPECT_EQ(second.GetString("int", "other"), "other");
        EXPECT_FALSE(second.HasKey("deleted") || second.HasKey("late"));
        second.DeleteAll();
        second.Flush();
    }
    EXPECT_FALSE(Open().HasKey("int"));
}

TEST_F(PreferencesTest, AFailedFlushIsReportedLeavesTheOldFileAndIsMadeUpFor) {
    Preferences preferences = Open();
    preferences.SetString("save", "old");
    preferences.Flush();
    const std::string old = Base::ReadFile(file);

    preferences.SetString("save", "new");
    {
        const FullDisk full;
        EXPECT_FALSE(preferences.Flush());
    }
    // The limit holds for the whole process. If stderr goes to a file, reporting the error may
    // have failed and left its error mark set.
    std::clearerr(stderr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(file.string())));
    EXPECT_EQ(Base::ReadFile(file), old);

    // Nothing is set again here: the failed flush has kept the change pending.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_THAT(Base::ReadFile(file), testing::HasSubstr("new"));
}

/// Runs `body` in a child process and answers its exit status, or -1 when it did not exit.
template <class Body>
int RunInChild(Body body) {
    const pid_t child = fork();
    // _exit skips the exit handlers and the buffered output that the child inherited from the test
    // program.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReportedAndLeavesTheOldFile) {
    {
        Preferences preferences = Open();
        preferences.SetString("save", "old");
        preferences.Flush();
    }
    const std::string old = Base::ReadFile(file);
    // Everyone may read and write the lock file, so that the child fails on the folder and not on
    // the lock.
    fs::permissions(folder.GetPath() / "lock",
                    fs::perms::all & ~fs::perms::others_exec & ~fs::perms::group_exec & ~fs::perms::owner_exec);
    fs::permissions(folder.GetPath(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // Whoever runs this, the child may not write there: root runs it as nobody.
    const int status = RunInChild([this] {
        // The group goes first, because after giving up root the process may no longer change it.
        // Status 3 means the switch itself failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        Preferences preferences = Open();
        preferences.SetString("save", "new");
        if (preferences.Flush()) return 1;
        // The failed flush must keep the new value in memory and still count it as unsaved.
        return preferences.GetString("save") == "new" && preferences.HasUnflushedChanges() ? 0 : 2;
    });
    fs::permissions(folder.GetPath(), fs::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Base::ReadFile(file), old);
    // No half-written file may be left beside the save.
    EXPECT_THAT(Testing::GetNames(folder.GetPath()), testing::ElementsAre("lock", Preferences::FileName));
}

TEST_F(PreferencesTest, AKillWhileSavingLeavesTheOldSaveOrTheNew) {
    // BOOTCAMP_SAVE_KILLS sets how often; a few thousand is the long form.
    const char* setting = std::getenv("BOOTCAMP_SAVE_KILLS");
    const int kills = setting ? std::atoi(setting) : 200;
    // A fixed seed repeats the same delays, though where a kill lands still depends on the
    // machine.
    std::mt19937 random(16);
    int generation = 0;
    int landedMidSave = 0;

    for (int kill = 0; kill < kills; ++kill) {
        int reported[2];
        ASSERT_EQ(pipe(reported), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            // Saves one generation after another, each a different size, and tells which are whole on disk.
            close(reported[0]);
            Preferences preferences = Open();
            for (int next = preferences.GetInt("generation") + 1;; ++next) {
                preferences.SetInt("generation", next);
                // Size and letter both follow from the number: generation 8 is 6000 times 'i'. A
                // mixture of two saves would match neither.
                preferences.SetString("payload",
                                      std::string(1000 + next % 7 * 5000, static_cast<char>('a' + next % 26)));
                // The number is sent only after a successful flush, so each one the parent reads
                // was reported as saved.
                if (!preferences.Flush() || write(reported[1], &next, sizeof next) != sizeof next) _exit(1);
            }
        }
        // While the parent held this end open, the reading loop below would never see the end of
        // the pipe.
        close(reported[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver failed on its own at kill " << kill;

        // The saver may die before it reports anything, and then the save found last time still
        // counts.
        int last = generation;
        for (int flushed = 0; read(reported[0], &flushed, sizeof flushed) == sizeof flushed;) last = flushed;
        close(reported[0]);

        // The next start reads the last save that was reported whole, or the one that was being written.
        const Preferences next = Open();
        const int found = next.GetInt("generation");
        // One more than reported is right too: the kill may fall between the finished save and its
        // report.
        ASSERT_TRUE(found == last || found == last + 1) << "kill " << kill << ": " << found << " after " << last;
        // Before the first save there is none at all.
        const std::string payload =
            found == 0 ? std::string() : std::string(1000 + found % 7 * 5000, static_cast<char>('a' + found % 26));
        ASSERT_EQ(next.GetString("payload"), payload) << "kill " << kill;
        // A save cut short leaves its new file, which the next save removes.
        const std::vector<std::string> names = Testing::GetNames(folder.GetPath());
        // The lock, the save and at most one unfinished file: leftovers must not pile up from kill
        // to kill.
        ASSERT_LE(names.size(), 3U) << kill;
        if (names.size() == 3) ++landedMidSave;
        generation = found;
    }
    std::cerr << kills << " kills, " << landedMidSave << " of them while a save was being written, " << generation
              << " saves\n";
}

TEST_F(PreferencesTest, AnUnreadableFileIsNeverAFirstStart) {
    const auto isRefused = ThrowsWith<Base::Error>(file.string());
    // Explicit lengths keep the zero bytes in the strings. The 100,000 open brackets could exhaust
    // the stack of a parser that recurses without a limit.
    for (const std::string& damage :
         std::vector<std::string>{"", R"({"a": 1)", "[]", "null", R"({"a": true})", R"({"a": {}})", "{} x",
                                  std::string(64, '\0'), std::string("{}\0x", 4), std::string(100'000, '[')}) {
        Base::WriteFileAtomically(file, damage);
        EXPECT_THAT([this] { Open(); }, isRefused) << damage.substr(0, 20);
        EXPECT_EQ(Base::ReadFile(file), damage);
    }

    fs::remove(file);
    // A link to nothing looks like a missing file to a check that follows links, yet it must not
    // pass for a first start.
    fs::create_symlink("on-a-drive-that-is-gone", file);
    EXPECT_THAT([this] { Open(); }, isRefused);

    fs::remove(file);
    fs::create_directory(file);
    EXPECT_THAT([this] { Open(); }, isRefused);
}

TEST_F(PreferencesTest, WhatIsNoSaveFileIsReportedAsDamagedAtOnceAndLeftAsItIs) {
    // The huge file is valid but for its size: 2 bytes and MaximumFileSize - 1 spaces make one
    // byte too many.
    const auto makers = std::vector<std::pair<const char*, std::function<void()>>>{
        {"a pipe", [this] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a device", [this] { fs::create_symlink("/dev/zero", file); }},
        {"a huge file",
         [this] { Base::WriteFileAtomically(file, "{}" + std::string(Preferences::MaximumFileSize - 1, ' ')); }}};
    for (const auto& [name, make] : makers) {
        make();
        // Looks at the link itself, not at the device it points to.
        const fs::file_status before = fs::symlink_status(file);
        // A start that waits or fills the memory is stopped, and fails.
        const int status = RunInChild([this] {
            // Ends a child that hangs, for instance on a pipe nobody writes to; RunInChild then
            // answers -1.
            alarm(5);
#ifndef __SANITIZE_ADDRESS__
            // Caps the address space at 2 GiB, so reading without end fails soon. AddressSanitizer
            // reserves far more than that, so its builds go without.
            const rlimit memory{std::size_t{2} << 30, std::size_t{2} << 30};
            setrlimit(RLIMIT_AS, &memory);
#endif
            try {
                Open();
            } catch (const Base::FormatError& damage) {
                const std::string message = damage.what();
                return Base::Contains(message, file.string() + "' is damaged, and has been left as it is") ? 0 : 1;
            } catch (...) {
            }
            // Reached when the file was accepted or when another kind of exception came.
            return 2;
        });
        EXPECT_EQ(status, 0) << name;
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << name;
        fs::remove(file);
    }
}

}  // namespace
}  // namespace Engine
