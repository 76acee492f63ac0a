/*
 * Downloads pictures from a local server into image nodes and checks sharing through the cache,
 * failure, cancellation and the freeing of textures. Each served picture has its own width, so the
 * width of a node's texture tells which picture it shows. Stepping the UI does not wait for the
 * network, so the tests poll through Await. Asking for a URL's cache file also queues behind
 * whoever holds it, which makes that question a wait for the download as well.
 */
#include <chrono>
#include <thread>

#include "engine/render/texture.h"
#include "framework/data/cache/cache_manager.h"
#include "support/engine/loopback_server.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/media/ui_data_storage_node_image_url.h"

namespace Quorbit::Ui {

namespace {

class ImageUrlNodeTest : public Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadPanel(R"({ "first": { "type": "UiDataStorageNodeImageUrl", "cacheFolder": "pictures" },
                       "second": { "type": "UiDataStorageNodeImageUrl", "cacheFolder": "pictures" },
                       "uncached": { "type": "UiDataStorageNodeImageUrl" } })");
        first = GetNode<UiDataStorageNodeImageUrl>("first");
        second = GetNode<UiDataStorageNodeImageUrl>("second");
    }

    std::string ServePicture(const std::string& path, int width, int status = 200, bool stalls = false) {
        const auto png = Engine::Texture::Create(width, 1)->EncodeToPng();
        return server.Serve(path, {.body = {png.begin(), png.end()}, .status = status, .stalls = stalls});
    }

    /// Downloads take real time.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        return StepUntil(
            [&] {
                // Frames can run much faster than a download, so each check gives the server and
                // the network a little real time.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            120);
    }

    /// Waits for a turn at the URL's cache file, and tells whether that exists.
    bool IsCached(const std::string& url) {
        // Empty means that the callback has not run yet, which differs from a file that was found
        // missing.
        std::optional<bool> exists;
        const auto wait = uiManager->GetCacheManager()->GetPath("pictures", url, [&](const auto& file) {
            exists = file->Exists();
            // Hands the file on. Without this, the next user of the same URL would wait for its
            // turn in vain.
            file->Dispose();
        });
        EXPECT_TRUE(Await([&] { return exists.has_value(); })) << "the file was never released";
        // The callback writes to a local variable, so it must not run after this function has
        // returned.
        if (wait) wait->Cancel();
        return exists.value_or(false);
    }

    static int GetWidth(Engine::Handle<UiDataStorageNodeImageUrl> node) {
        return node->texture.IsAssigned() ? node->texture.GetValue()->GetWidth() : 0;
    }

    Testing::LoopbackServer server;
    Engine::Handle<UiDataStorageNodeImageUrl> first;
    Engine::Handle<UiDataStorageNodeImageUrl> second;
};

TEST_F(ImageUrlNodeTest, DownloadsOnceForEveryoneWhoSharesTheCache) {
    const std::string url = ServePicture("/flag", 3);
    first->SetUrl(url);
    first->SetUrl(url);
    second->SetUrl(url);
    // This wait gets its turn after both nodes are done, so their widths can be read without
    // another Await.
    EXPECT_TRUE(IsCached(url));
    EXPECT_EQ(GetWidth(first), 3);
    EXPECT_EQ(GetWidth(second), 3);
    EXPECT_EQ(server.GetRequests().size(), 1u);
}

TEST_F(ImageUrlNodeTest, WorksWithoutACacheAndFreesItsTextures) {
    const auto node = GetNode<UiDataStorageNodeImageUrl>("uncached");
    node->SetUrl(ServePicture("/old", 3));
    ASSERT_TRUE(Await([&] { return GetWidth(node) == 3; }));
    const auto old = node->texture.GetValue();
    node->SetUrl(ServePicture("/new", 4));
    ASSERT_TRUE(Await([&] { return GetWidth(node) == 4; }));
    const auto last = node->texture.GetValue();
    EXPECT_FALSE(IsCached(server.GetUrl("/old")));

    panel->Close();
    Step();
    EXPECT_FALSE(old || last);
}

TEST_F(ImageUrlNodeTest, AFailedDownloadIsNeitherShownNorCached) {
    const std::string good = ServePicture("/good", 3);
    // The cases are a valid picture with status 500, a page that is no picture, text that is no
    // URL, and a URL that is not on the web. Showing the good picture first proves that a failure
    // also clears the old texture.
    for (const std::string& bad : {ServePicture("/error", 4, 500), server.Serve("/page", {.body = "<html>"}),
                                   std::string("no url"), std::string("file:///etc/hostname")}) {
        first->SetUrl(good);
        ASSERT_TRUE(Await([&] { return GetWidth(first) == 3; }));
        first->SetUrl(bad);
        EXPECT_FALSE(IsCached(bad)) << bad;
        EXPECT_FALSE(first->texture.IsAssigned()) << bad;
    }
}

TEST_F(ImageUrlNodeTest, AStoppedDownloadReleasesItsFile) {
    const std::string slow = ServePicture("/slow", 3, 200, true);
    // Closing the panel comes last, because the nodes are gone afterwards.
    const std::function<void()> stops[] = {[&] { first->SetUrl(ServePicture("/other", 4)); }, [&] { first->Unset(); },
                                           [&] { panel->Close(); }};
    for (const auto& stop : stops) {
        first->SetUrl(slow);
        // The second node queues for the file that the first one holds, and leaves the queue
        // before the first is stopped.
        second->SetUrl(slow);
        Step(2);
        second->Unset();
        stop();
        EXPECT_FALSE(IsCached(slow));
    }
}

}  // namespace

}  // namespace Quorbit::Ui
