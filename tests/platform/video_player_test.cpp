/*
 * Drives a video player through simulated time and checks the order of its ready, end and error
 * signals, which the fixture logs into one list that both tests compare whole.
 */
#include "platform/video/video_player.h"

#include "platform/desktop/desktop_services.h"
#include "support/platform/platform_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class VideoPlayerTest : public Testing::PlatformTest {
protected:
    VideoPlayerTest() {
        player->PrepareCompleted.Connect([this] { events.emplace_back("ready"); }).Detach();
        player->LoopPointReached.Connect([this] { events.emplace_back("end"); }).Detach();
        player->ErrorReceived.Connect([this](const std::string& error) { events.push_back(error); }).Detach();
    }

    Engine::Handle<VideoPlayer> player = Create<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlaysTheSourceSetLastToItsEnd) {
    const auto clip = Engine::Asset::Create<VideoClip>();
    clip->SetFile("parade.mp4");
    player->SetClip(clip);
    player->Play();
    StepSeconds(0.5);
    player->SetUrl("file:///drill.mp4");
    player->Play();
    StepSeconds(3);
    EXPECT_THAT(videoDecoder.prepared, ElementsAre("parade.mp4", "file:///drill.mp4"));
    // Two readies but one end: the clip was prepared in its half second, then replaced by the URL
    // before it could finish, so only the second source reports an end.
    EXPECT_THAT(events, ElementsAre("ready", "ready", "end"));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, SaysOnceThatTheDesktopHasNoDecoder) {
    ProvideDesktopServices({});
    player->SetUrl("file:///drill.mp4");
    player->Play();
    // Several steps, so that an error repeated on each one would add entries and fail the exact
    // one-element match below.
    Step(3);
    EXPECT_THAT(events, ElementsAre(testing::HasSubstr("no video decoder")));
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Platform
