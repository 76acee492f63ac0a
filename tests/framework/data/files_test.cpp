/*
 * Exercises path handling, asynchronous file operations and the cache built on them, against real
 * files below the persistent data path. Operations are queued on the managers and report through
 * callbacks once the test steps the frame; a shared log records which callback ran and in what
 * order. Most checks therefore follow one pattern: request, step, compare the log, then look at
 * what is left on disk. The cache tests add exclusive access to a path, where requests wait in
 * line for the holder to let go.
 */
#include "engine/core/machine/thread_pool.h"
#include "framework/data/cache/cache_manager.h"
#include "framework/data/cache/cache_url.h"
#include "framework/data/files/file_system.h"
#include "framework/data/files/json_files.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Quorbit;
using namespace Quorbit::Io;
using Cache::CacheManager;
using Cache::CacheUrl;
using Platform::ToBytes;
using ::testing::ElementsAre;

TEST(Paths, JoinSplitAndCompare) {
    const SystemPath camp("/camp/./Stores");
    EXPECT_EQ(camp.AppendRelativePath("a\\b.tar.gz").GetAsString(), "/camp/Stores/a/b.tar.gz");
    // A leading slash does not lead out of the base: the appended path still lands below it.
    EXPECT_EQ(camp.AppendRelativePath("/etc/passwd").GetAsString(), "/camp/Stores/etc/passwd");
    EXPECT_EQ(camp.AppendRelativePath("."), SystemPath("/CAMP/stores"));
    // Folders are matched without regard to case, but the result keeps the spelling of the
    // argument.
    EXPECT_EQ(camp.GetRelativePath(SystemPath("/camp/stores/A/b")).GetAsString(), "A/b");
    EXPECT_EQ(RelativePath("a.b/c.tar.gz").GetFilenameMinusExtension(), "c.tar");
    // What counts is the part after the last folder called resources, in any case, without the
    // extension. The file's own name is not a folder, which is why "x/Resources" throws below.
    EXPECT_EQ(Path::ResourcesPath("Resources/x/resources/y/Resources.png").GetResourcesString(), "y/Resources");

    EXPECT_THROW(camp.GetRelativePath(camp), Base::InvalidOperationError);
    // Comparing a system path with a relative one is an error, not merely unequal.
    EXPECT_THROW((void)(camp == RelativePath("camp")), Base::ArgumentError);
    EXPECT_THROW(SystemPath(""), Base::ArgumentError);
    // The explicit length of 3 carries the zero byte into the path; a plain literal would end at
    // "a".
    EXPECT_THAT([] { RelativePath(std::string_view("a\0b", 3)); },
                ::testing::ThrowsMessage<Base::ArgumentError>(::testing::HasSubstr("'a\\x00b'")));
    EXPECT_THROW(Path::ResourcesPath("x/Resources").GetResourcesString(), Base::InvalidOperationError);
}

class Files : public FrameworkTest {
protected:
    Files() {
        // Starting the cache manager also brings up the file manager, which the next line fetches.
        StartManagers<CacheManager>();
        files = GetManager<FileManager>();
        cache = GetManager<CacheManager>();
    }

    // Gives an operation one callback for each way it can end, each adding its own word to the
    // log, so a missing or doubled ending shows up as a wrong list.
    template <class... Data>
    DefaultAsynchronousOperationOf<Data...> Noting() {
        return DefaultAsynchronousOperationOf<Data...>([this](const Data&...) { log.push_back("complete"); })
            .WhenFailed([this](const IError&) { log.push_back("failed"); })
            .WhenException([this](const std::exception_ptr&) { log.push_back("exception"); })
            .WhenCancelled([this] { log.push_back("cancelled"); });
    }

    // Returns nothing when the path is granted at once, otherwise a handle to the place in the
    // queue. Every grant overwrites held, so it refers to the latest holder.
    std::shared_ptr<IHandle> Request(const std::string& who) {
        return cache->GetPath("Images", "http://a/b", [this, who](const auto& granted) {
            log.push_back(who);
            held = granted;
        });
    }

    // Must stay above file, which is built from it. Neither folder exists when a test starts, so
    // writes have to create them.
    const SystemPath folder = SystemPath::GetPersistentDataPath().AppendRelativePath("new/deep");
    const SystemPath file = folder.AppendRelativePath("orders.txt");
    Engine::Handle<FileManager> files;
    Engine::Handle<CacheManager> cache;
    std::shared_ptr<Cache::IFilePath> held;
    std::vector<std::string> log;
};

TEST_F(Files, AWriteMakesItsFolderReplacesTheFileAndLeavesNoTemporary) {
    // The first text is longer than the second, so a write that did not replace the whole file
    // would leave a tail behind "march".
    files->WriteFile(file, ToBytes("a long first version"));
    const auto write = files->WriteFile(file, ToBytes("march"), Noting<>());
    files->ReadFile(file, [&](const Platform::Bytes& bytes) { log.push_back(Platform::ToText(bytes)); });
    Step(2);
    EXPECT_THAT(log, ElementsAre("complete", "march"));
    EXPECT_THAT(Directory::GetFiles(folder), ElementsAre(file));
    // The write has already ended, so there is nothing left to cancel.
    EXPECT_FALSE(write->Cancel());
    EXPECT_EQ(files->GetManagedCount(), 0);
}

TEST_F(Files, FailuresAndCancellationsReachOnlyTheirOwnCallback) {
    files->ReadFile(file, Noting<Platform::Bytes>());
    const auto write = files->WriteFile(file, ToBytes("x"), Noting<>());
    // Cancelling reports straight away, while the earlier read reports its missing file during the
    // step. That is why "cancelled" comes first in the log.
    EXPECT_TRUE(write->Cancel());
    Step(2);
    EXPECT_FALSE(File::Exists(file));

    // A folder in the file's place makes the write fail at its target, and the check at the end
    // shows that no temporary file stays behind.
    Directory::CreateDirectory(file);
    files->WriteFile(file, ToBytes("over a folder"), Noting<>());
    Step(2);
    EXPECT_THAT(log, ElementsAre("cancelled", "exception", "exception"));
    EXPECT_TRUE(Directory::GetFiles(folder).empty());
}

TEST_F(Files, JsonFilesReadBackAndTellMissingFromUnreadable) {
    using Scores = std::vector<int>;
    std::optional<Scores> read;
    const auto readAgain = [&] {
        files->ReadJsonFile<Scores>(file, [&](const std::optional<Scores>& scores) { read = scores; });
        Step(2);
    };
    files->ReadJsonFile<Scores>(file, Noting<std::optional<Scores>>());
    files->WriteJsonFile(file, Scores{3, 1}, Noting<>());
    // A component cannot be written as JSON, and the failed write must leave the scores from the
    // line before intact for the next read.
    files->WriteJsonFile(file, Engine::Handle<Engine::Component>(files), Noting<>());
    readAgain();
    EXPECT_THAT(log, ElementsAre("failed", "complete", "exception"));
    EXPECT_EQ(read, (Scores{3, 1}));

    File::WriteAllText(file, "[3, ");
    readAgain();
    // The variable still held the scores, so an empty value proves that the callback ran: damaged
    // JSON completes with nothing, whereas a missing file goes to the failure callback.
    EXPECT_EQ(read, std::nullopt);
}

using FileThreads = Files;

TEST_F(FileThreads, EveryOperationEndsOnceWhileWorkersRaceCancellation) {
    // Four workers take over the jobs, so a cancellation may arrive before, during or after its
    // write.
    auto& pool = Engine::Provide(std::make_shared<Engine::ThreadPool>(4));
    constexpr std::size_t count = 60;
    for (std::size_t i = 0; i < count; ++i) {
        const auto write = files->WriteFile(file, Platform::Bytes(1000, i), Noting<>());
        if (i % 3 == 0) Step();
        if (i % 2 == 0) write->Cancel();
    }
    // Waits for the workers first; the step afterwards delivers the callbacks still outstanding.
    pool.FinishJobs();
    Step();
    EXPECT_EQ(log.size(), count);
    EXPECT_THAT(Directory::GetFiles(folder), ElementsAre(file));
    const Platform::Bytes written = File::ReadAllBytes(file);
    // Each write fills its 1000 bytes with its own number, so a file mixed from two writes would
    // contain differing bytes.
    EXPECT_EQ(written, Platform::Bytes(1000, written.at(0)));
}

TEST_F(Files, ACachedFileIsGrantedInTurnAndWaitersCancelByIdentity) {
    EXPECT_FALSE(Request("A"));
    const auto b = Request("B");
    const auto c = Request("C");
    // The returned handle is dropped, yet D is still served: letting go of it does not cancel the
    // request.
    Request("D");

    // Disposing hands the path to B at once, which overwrites held. The copy keeps A's grant, so
    // the second Dispose below hits A and not B.
    const auto first = held;
    first->Dispose();
    EXPECT_THROW(first->Dispose(), Base::InvalidOperationError);
    EXPECT_TRUE(c->Cancel());
    EXPECT_TRUE(b->Cancel()) << "too late to have any effect";
    EXPECT_FALSE(b->Cancel());

    held->WriteAndDispose(ToBytes("picture"), Noting<>());
    EXPECT_THROW(held->WriteAndDispose({}), Base::InvalidOperationError);
    Step(2);
    // C was cancelled while waiting and is missing. D receives the path before the writer's own
    // completion is reported.
    EXPECT_THAT(log, ElementsAre("A", "B", "D", "complete"));
    EXPECT_TRUE(held->Exists());
}

TEST_F(Files, ExtractingAssetsKeepsFilesThatAreAlreadyThere) {
    Engine::GetContentFiles().AddFile("Orders/one.txt", "new one");
    Engine::GetContentFiles().AddFile("Orders/two.txt", "new two");
    Directory::CreateDirectory(folder);
    File::WriteAllText(folder.AppendRelativePath("one"), "old one");

    cache->ExtractAssets("new/deep", "Orders");
    Step(2);
    // Extracted files lose their extension, so "Orders/one.txt" maps to the existing "one" and is
    // skipped.
    EXPECT_EQ(File::ReadAllText(folder.AppendRelativePath("one")), "old one");
    EXPECT_EQ(File::ReadAllText(folder.AppendRelativePath("two")), "new two");
}

TEST_F(Files, CacheUrlsNameTheirFilesAndCompleteByRenaming) {
    // The name is the MD5 digest of the text in uppercase hexadecimal, followed by the extension.
    EXPECT_EQ(CacheManager::GetFilename("abc", "png"), "900150983CD24FB0D6963F7D28E17F72.png");
    // Characters outside ASCII are hashed as a question mark, so such names can share a file.
    EXPECT_EQ(CacheManager::GetFilename("é"), CacheManager::GetFilename("?"));
    EXPECT_THROW(CacheUrl("http://a/b", "in-tro", "1"), Base::ArgumentError);
    // %5C decodes to a backslash, so an extension taken from here would contain path separators;
    // it is dropped. The zero byte from %00 below has the same effect.
    EXPECT_EQ(CacheUrl("http://a/v.1%5C..%5C..%5Cx").GetExtension(), "");
    const CacheUrl zero("http://a/intro.mp%004");
    EXPECT_EQ(zero.GetExtension(), "");
    EXPECT_THAT(zero.GetDownloadPath().GetAsString(), ::testing::EndsWith("/Internal/" + zero.GetId() + ".dl"));
    EXPECT_FALSE(zero.IsComplete() || zero.IsIncomplete());
    // With no file present there is nothing to rename or delete, and both calls count that as
    // success.
    EXPECT_TRUE(zero.MarkComplete() && zero.ClearIncomplete());

    const CacheUrl url("http://a/intro.mp4?v=1.2", "Video", "1");
    // The extension comes from the path before the query, so the dot in "v=1.2" does not matter.
    EXPECT_THAT(url.GetPath().GetAsString(), ::testing::EndsWith("/Quorbit/CacheUrl/Video/1.mp4"));
    Directory::CreateDirectory(url.GetPath().GetDirectory());
    File::WriteAllText(url.GetDownloadPath(), "frames");
    EXPECT_TRUE(url.IsIncomplete() && !url.IsComplete());
    EXPECT_TRUE(url.MarkComplete());
    EXPECT_TRUE(url.IsComplete() && !url.IsIncomplete() && url.MarkComplete() && url.ClearIncomplete());
}

}  // namespace
}  // namespace Testing
