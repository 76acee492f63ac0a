/*
 * Checks that screenshots are saved one at a time and that shared content is handed to the
 * platform's intents in the right form. Each capture reports through a saved or a failed callback,
 * both of which append to one list, and the tests step frames until that list is long enough. The
 * sharing test needs no manager handle: it calls the static helper and reads the intents that the
 * fixture recorded.
 */
#include "framework/data/files/file_system.h"
#include "services/telemetry/register_types.h"
#include "services/telemetry/sharing/screen_capture_manager.h"
#include "services/telemetry/sharing/social_sharing_helper.h"
#include "support/framework/framework_test.h"

namespace Quorbit {
namespace {

using testing::ElementsAre;

class ScreenCaptureTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        RegisterTelemetryTypes(Base::GetTypes());
        StartManagers<ScreenCaptureManager>();
        manager = GetManager<ScreenCaptureManager>();
    }

    std::shared_ptr<IHandle> Capture(const std::string& name, bool throws = false) {
        // The callbacks run after this method has returned, so they copy the name and the flag.
        // Each writes its entry before it throws, so a throwing callback still leaves its mark.
        return manager->CaptureScreenshot(
            name,
            [this, name, throws](const Io::SystemPath& path) {
                heard.push_back(name + " saved as " + path.GetFilename());
                if (throws) throw Base::IoError("The gallery is full");
            },
            [this, name, throws] {
                heard.push_back(name + " failed");
                if (throws) throw Base::IoError("The gallery is full");
            });
    }

    bool AwaitHeard(std::size_t count) {
        // Failures count as well as saves: after one cancelled capture, a count of 2 waits for
        // just one more result.
        return StepUntil([&] { return heard.size() >= count; });
    }

    Engine::Handle<ScreenCaptureManager> manager;
    std::vector<std::string> heard;
};

TEST_F(ScreenCaptureTest, CapturesAreSavedOneAfterAnother) {
    // The folder must exist once the manager has started, before the first capture.
    EXPECT_TRUE(Io::Directory::Exists(ScreenCaptureManager::GetFilePath("a").GetDirectory()));
    Capture("first");
    Capture("second");
    ASSERT_TRUE(AwaitHeard(2));
    EXPECT_THAT(heard, ElementsAre("first saved as first.png", "second saved as second.png"));

    // Named ".png", but JPEG inside.
    const std::string data = Io::File::ReadAllText(ScreenCaptureManager::GetFilePath("second"));
    ASSERT_GE(data.size(), 3U);
    // A JPEG stream opens with the bytes FF D8, followed by the FF of its next marker.
    EXPECT_EQ(data.substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(ScreenCaptureTest, CancellingTheRunningWriteFailsItAndServesTheNext) {
    const auto first = Capture("first");
    Capture("second");
    // Before the first step no write is running, so Cancel returns false and the capture stays
    // queued. One step later it is running and can be stopped.
    EXPECT_FALSE(first->Cancel());
    Step();
    EXPECT_TRUE(first->Cancel());
    // The failure callback runs inside Cancel, with no further frame needed.
    EXPECT_THAT(heard, ElementsAre("first failed"));
    ASSERT_TRUE(AwaitHeard(2));
    EXPECT_EQ(heard[1], "second saved as second.png");
    EXPECT_FALSE(Io::File::Exists(ScreenCaptureManager::GetFilePath("first")));
}

TEST_F(ScreenCaptureTest, AThrowingCallbackDoesNotHoldUpTheQueue) {
    const auto failing = Capture("failing", true);
    Capture("saved", true);
    Capture("last");
    Step();
    // Since the callback runs inside Cancel, its exception reaches the caller here. The throw from
    // "saved" happens during stepping instead, and "last" must still be served after both.
    EXPECT_THROW(failing->Cancel(), Base::IoError);
    ASSERT_TRUE(AwaitHeard(3));
    EXPECT_THAT(heard, ElementsAre("failing failed", "saved saved as saved.png", "last saved as last.png"));
}

TEST_F(ScreenCaptureTest, SharingAttachesTheLinkOrElseTheFiles) {
    // Given both a link and files, the link wins and "/x" is dropped.
    SocialSharingHelper::Share("Look", "My camp", false, "", "https://camp.example/a", std::vector<std::string>{"/x"});
    SocialSharingHelper::ShareImage("Body", "", "/data/Screenshot/a.png");
    SocialSharingHelper::Share("", "", false, "", std::nullopt, std::nullopt);
    ASSERT_EQ(intents.started.size(), 3U);

    using Platform::Intent;
    const Intent& link = intents.started[0];
    EXPECT_EQ(link.action, Intent::ActionSendMultiple);
    EXPECT_EQ(link.mimeType, "*/*");
    EXPECT_EQ(link.extras.at(Intent::ExtraStream), Intent::Extra("https://camp.example/a"));
    EXPECT_EQ(link.extras.at(Intent::ExtraSubject), Intent::Extra("My camp"));
    EXPECT_FALSE(link.chooserTitle);

    const Intent& image = intents.started[1];
    EXPECT_EQ(image.extras.at(Intent::ExtraStream),
              Intent::Extra(std::vector<std::string>{"file:///data/Screenshot/a.png"}));
    EXPECT_EQ(image.extras.at(Intent::ExtraSubject), Intent::Extra(""));
    EXPECT_EQ(image.chooserTitle, "Select app to share with");

    // With neither link nor files the stream entry is left out altogether, while the two text
    // entries are put in even when empty.
    EXPECT_FALSE(intents.started[2].extras.contains(Intent::ExtraStream));
    EXPECT_EQ(intents.started[2].extras.size(), 2U);

    // A platform that refuses the intent must surface as an exception, not as a silent failure.
    intents.refuses = true;
    EXPECT_THROW(SocialSharingHelper::ShareImage("", "", "/a"), Base::NotSupportedError);
}

}  // namespace
}  // namespace Quorbit
