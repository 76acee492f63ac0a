/*
 * Tests the populators that show progress, mesh colours and video from data nodes. The progress
 * tests check fills frame by frame, with numbers that follow from the smoothing. The video tests
 * share a fixture with a fake decoder that opens any source and records it, so they can tell what
 * was really played. Those about downloads also use a loopback server and real cache files, and so
 * mix waiting in real time with stepped frames. A url written while a cached address is still
 * loading takes over from it.
 */
#include "ui/populators/media/media_populators.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/web_request.h"
#include "engine/render/material.h"
#include "support/engine/loopback_server.h"
#include "support/ui/ui_test.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ProgressPopulatorTest = Testing::UiTest;

TEST_F(ProgressPopulatorTest, ABarShowsItsProgressInvertedAndEasedAsDesigned) {
    // Two bars share the node "plain", which shows that inversion belongs to the populator and not
    // to the node. "Empty" has a node but no image to fill.
    LoadPanel(R"({ "plain": { "type": "UiDataStorageNodeProgress" },
                   "rising": { "type": "UiDataStorageNodeProgress" } })",
              R"([{ "name": "Inverted", "components": { "Image": { "fillAmount": 0.4 },
                        "UiProgressPopulator": { "node": "#plain", "filledImage": ".", "inverted": true } } },
                  { "name": "Exact", "components": { "QuorbitImage": {},
                        "UiProgressPopulator": { "node": "#plain", "filledQuorbitImage": "." } } },
                  { "name": "Eased", "components": { "Image": {}, "UiProgressPopulator": { "node": "#rising",
                        "filledImage": ".", "smoothing": 0.01, "smoothingDirection": "Positive" } } },
                  { "name": "Empty", "components": { "UiProgressPopulator": { "node": "#plain" } } }])");
    const auto plain = GetNode<UiDataStorageNodeProgress>("plain");
    plain->progressValue.SetValue(0.3f);
    Step();
    // Inverted, 0.3 becomes 1 - 0.3 = 0.7, which needs a tolerant comparison. The other bar takes
    // 0.3 untouched and is compared exactly.
    EXPECT_FLOAT_EQ(Find<Engine::Image>("Inverted")->GetFillAmount(), 0.7f);
    EXPECT_EQ(Find<QuorbitImage>("Exact")->GetFillAmount(), 0.3f);
    // With no image to fill, the populator ends up disabled.
    EXPECT_FALSE(Find<UiProgressPopulator>("Empty")->IsEnabled());

    // A fall jumps; a rise closes 99 % of its distance each second.
    const auto rising = GetNode<UiDataStorageNodeProgress>("rising");
    const auto eased = Find<Engine::Image>("Eased");
    rising->progressValue.SetValue(0.8f);
    // After two seconds at most 0.01 squared of the distance is left, so the bar stands at about
    // 0.8 before the fall is tried.
    StepSeconds(2);
    rising->progressValue.SetValue(0.2f);
    Step();
    EXPECT_EQ(eased->GetFillAmount(), 0.2f);
    rising->progressValue.SetValue(0.8f);
    Step();
    // With 60 frames to a second, one frame leaves 0.01 to the power of 1/60, about 0.926, of the
    // distance. Some 7 % of the 0.6 is covered, which puts the bar near 0.244.
    EXPECT_GT(eased->GetFillAmount(), 0.2f);
    EXPECT_LT(eased->GetFillAmount(), 0.3f);
    Step(59);
    // The 59 frames and the one before them make a full second, so 1 % of the 0.6 is left: 0.8 -
    // 0.006 = 0.794.
    EXPECT_NEAR(eased->GetFillAmount(), 0.8f - 0.6f * 0.01f, 1e-4f);
}

using MeshPopulatorTest = Testing::UiTest;

TEST_F(MeshPopulatorTest, AMeshGetsItsNodesColoursOnAMaterialOfItsOwn) {
    AddContent("paint", R"({ "type": "Material", "colors": { "_Stripe": "#00ff00", "_Trim": "#0000ff" } })");
    LoadPanel(R"({ "tank": { "type": "UiDataStorageNodeMesh", "shaderColourList": [
                       { "id": "_Stripe", "colour": "#ff0000" }, { "id": "_Trim" }] } })",
              R"([{ "name": "Tank", "components": { "MeshRenderer": { "material": "@paint" },
                        "Ui3dMeshPopulator": { "node": "#tank", "meshRenderer": "." } } },
                  { "name": "Other", "components": { "MeshRenderer": { "material": "@paint" } } }])");
    const auto own = Find<Engine::MeshRenderer>("Tank")->GetSharedMaterial();
    const auto shared = Find<Engine::MeshRenderer>("Other")->GetSharedMaterial();
    // Both renderers name the same paint. Were they still sharing one material, the red stripe
    // would show on "Other" too, and the colour checks below would mean little.
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->GetColor("_Stripe"), (Base::Color{1, 0, 0, 1}));
    // An entry with an id but no colour leaves the paint's own blue in place.
    EXPECT_EQ(own->GetColor("_Trim"), (Base::Color{0, 0, 1, 1}));
    EXPECT_EQ(shared->GetColor("_Stripe"), (Base::Color{0, 1, 0, 1}));
}

/// Opens anything, and notes what it was asked for.
class FakeVideoDecoder : public ::Platform::IVideoDecoder {
public:
    // Gives the same 0.5 for any source; the playback test steps a whole second and expects the
    // end to have been reached by then.
    double Prepare(const std::string& source) override {
        sources.push_back(source);
        return 0.5;
    }

    std::vector<std::string> sources;
};

class VideoPopulatorTest : public Testing::UiTest {
protected:
    // The member initialiser of decoder has already run here, and SetUp loads the panel only
    // later, so the fake is in place before any player exists.
    VideoPopulatorTest() { Engine::Provide<::Platform::IVideoDecoder>(decoder); }

    void SetUp() override {
        UiTest::SetUp();
        LoadPanel(R"({ "video": { "type": "UiDataStorageNodeVideoPlayer" } })",
                  R"([{ "name": "Video", "components": { "VideoPlayer": { "url": "designed.mp4" },
                            "UiVideoPlayerPopulator": { "node": "#video", "videoPlayer": "." } } }])");
        node = GetNode<UiDataStorageNodeVideoPlayer>("video");
        player = Find<::Platform::VideoPlayer>("Video");
        populator = Find<UiVideoPlayerPopulator>("Video");
    }

    std::shared_ptr<FakeVideoDecoder> decoder = std::make_shared<FakeVideoDecoder>();
    Engine::Handle<UiDataStorageNodeVideoPlayer> node;
    Engine::Handle<::Platform::VideoPlayer> player;
    Engine::Handle<UiVideoPlayerPopulator> populator;
};

TEST_F(VideoPopulatorTest, ANewUrlPlaysAndTheNodeHearsWhenItIsReadyAndWhenItEnds) {
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetUrl(), "designed.mp4");
    int ready = 0;
    int ended = 0;
    const auto readyConnection = node->VideoClipIsReady.Connect([&] { ++ready; });
    const auto endedConnection = node->VideoClipHasReachedEnd.Connect([&] { ++ended; });

    node->url.SetValue("https://example.com/intro.mp4");
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(1);
    // One source only: the designed url was never opened, as nothing asked for it to be played.
    EXPECT_THAT(decoder->sources, ElementsAre("https://example.com/intro.mp4"));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsPlaying());

    // An empty one stops it without playing.
    node->url.SetValue("");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPopulatorTest, ACachedAddressPlaysItsFileAtOnceAndNoneStops) {
    const Cache::CacheUrl cached("https://example.com/cached.mp4");
    // The file is put by hand where the cache would keep it. Its folder may not exist yet, so that
    // is created first.
    const std::filesystem::path file = cached.GetPath().GetAsString();
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the node names it.
    std::ofstream(file) << "video";

    node->cacheUrl.SetValue(cached);
    // No request means that nothing is being downloaded; the player gets the local path and not
    // the web address.
    EXPECT_EQ(populator->GetWebRequest(), nullptr);
    EXPECT_EQ(player->GetUrl(), cached.GetPath().GetAsString());
    EXPECT_TRUE(player->IsPlaying());

    node->cacheUrl.SetValue(Cache::CacheUrl());
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPopulatorTest, AnAddressThatIsNotCachedIsDownloadedFirstAndAnotherSourceAbortsTheDownload) {
    Testing::LoopbackServer server;
    const Cache::CacheUrl first(server.Serve("/first.mp4", {.body = "first video"}));
    node->cacheUrl.SetValue(first);
    ASSERT_NE(populator->GetWebRequest(), nullptr);
    // Blocks until the real transfer has ended. The two frames after it let the populator notice
    // the result and hand the file to the player.
    populator->GetWebRequest()->Wait();
    Step(2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetUrl(), first.GetPath().GetAsString());
    EXPECT_TRUE(first.IsComplete());
    EXPECT_FALSE(first.IsIncomplete());
    EXPECT_EQ(populator->GetWebRequest(), nullptr);

    // A stalling answer keeps this download from finishing, so it is still under way when the url
    // is written.
    const Cache::CacheUrl second(server.Serve("/second.mp4", {.body = "second video", .stalls = true}));
    node->cacheUrl.SetValue(second);
    // The server sends half, in real time.
    for (int tries = 0; tries < 400 && !second.IsIncomplete(); ++tries) {
        // Up to 400 sleeps of 5 ms give the server at least two seconds. After that the ASSERT
        // below fails, so a silent server cannot hang the test.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
    }
    ASSERT_TRUE(second.IsIncomplete());
    // Kept from before the switch, because the populator lets go of a request it no longer needs
    // and the result is still to be read.
    const auto download = populator->GetWebRequest();
    node->url.SetValue("https://example.com/live.mp4");
    EXPECT_EQ(download->GetResult(), Engine::WebResult::Aborted);
    Step(2);
    EXPECT_EQ(player->GetUrl(), "https://example.com/live.mp4");
    EXPECT_FALSE(second.IsComplete());
    EXPECT_TRUE(second.IsIncomplete()) << "the next attempt clears the partial file";
}

TEST_F(VideoPopulatorTest, AFailedDownloadLeavesThePlayerAsItWas) {
    Testing::LoopbackServer server;
    const Cache::CacheUrl missing(server.GetUrl("/missing.mp4"));
    node->cacheUrl.SetValue(missing);
    const auto download = populator->GetWebRequest();
    download->Wait();
    Step(2);
    // The server was given nothing to serve at this path. The designed url stays, and the decoder
    // is not asked to open anything.
    EXPECT_EQ(download->GetResult(), Engine::WebResult::HttpError);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetUrl(), "designed.mp4");
    EXPECT_FALSE(missing.IsComplete());
    EXPECT_THAT(decoder->sources, IsEmpty());
}

}  // namespace
}  // namespace Quorbit::Ui
