#include "base/files.h"

#include <gmock/gmock.h>

#include "base/errors.h"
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

TEST_F(Files, AFullDiskLeavesTheOldFileWhole) {
    WriteFileAtomically(path, "old");
    fs::create_symlink("/dev/full", temporary);
    EXPECT_THROW(WriteFileAtomically(path, "new"), IoError);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(Files, AnUnreadableFileIsNotTakenForAMissingOne) {
    EXPECT_FALSE(ReadFileIfExists(path));
    EXPECT_THAT([&] { ReadFile(path); }, testing::ThrowsMessage<IoError>(testing::HasSubstr(path.string())));
    fs::create_directories(path);
    EXPECT_THROW(ReadFileIfExists(path), IoError);
}

}  // namespace
}  // namespace Base
