#include "engine/core/machine/preferences.h"

#include <csignal>

#include <sys/resource.h>

#include "base/files.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::ThrowsWith;

class PreferencesTest : public Testing::EngineTest {
protected:
    Preferences Open() const { return Preferences(folder.GetPath()); }

    Testing::TemporaryFolder folder;
    const fs::path file = folder.GetPath() / Preferences::FileName;
};

/// While this lives, files cannot grow past a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesTest, FlushedValuesComeBackWithTheirKindsAndOthersDoNot) {
    const std::string text = "{\"é\":\n\t\"\\\"}";
    {
        Preferences first = Open();
        first.SetInt("int", -7);
        first.SetFloat("whole", 100);
        first.SetFloat("tenth", 0.1f);
        first.SetFloat("infinite", INFINITY);
        first.SetString("text", text);
        first.SetInt("deleted", 1);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(first.Flush());
        first.DeleteKey("deleted");
        EXPECT_TRUE(first.Flush());
        first.SetInt("late", 1);
    }
    {
        Preferences second = Open();
        EXPECT_EQ(second.GetInt("int"), -7);
        EXPECT_EQ(second.GetFloat("whole"), 100);
        EXPECT_EQ(second.GetFloat("tenth"), 0.1f);
        EXPECT_EQ(second.GetFloat("infinite"), INFINITY);
        EXPECT_EQ(second.GetString("text"), text);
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
    std::clearerr(stderr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(file.string())));
    EXPECT_EQ(Base::ReadFile(file), old);

    EXPECT_TRUE(preferences.Flush());
    EXPECT_THAT(Base::ReadFile(file), testing::HasSubstr("new"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsNeverAFirstStart) {
    const auto isRefused = ThrowsWith<Base::Error>(file.string());
    for (const std::string& damage :
         std::vector<std::string>{"", R"({"a": 1)", "[]", "null", R"({"a": true})", R"({"a": {}})", "{} x",
                                  std::string(64, '\0'), std::string("{}\0x", 4), std::string(100'000, '[')}) {
        Base::WriteFileAtomically(file, damage);
        EXPECT_THAT([this] { Open(); }, isRefused) << damage.substr(0, 20);
        EXPECT_EQ(Base::ReadFile(file), damage);
    }

    fs::remove(file);
    fs::create_symlink("on-a-drive-that-is-gone", file);
    EXPECT_THAT([this] { Open(); }, isRefused);

    fs::remove(file);
    fs::create_directory(file);
    EXPECT_THAT([this] { Open(); }, isRefused);
}

}  // namespace
}  // namespace Engine
