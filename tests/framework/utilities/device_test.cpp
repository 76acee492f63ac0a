/*
 * Tests the helpers that deal with the device: screen measurements, mail links, vibration, build
 * information and system settings. The fixture stands in for the platform, so a test sets what the
 * screen, installation or vibrator reports, calls a static helper and reads back what was opened,
 * started or vibrated. No real device is touched.
 */
#include "engine/core/machine/logger.h"
#include "engine/core/machine/screen.h"
#include "framework/utilities/device/application_helper.h"
#include "framework/utilities/device/application_info.h"
#include "framework/utilities/device/device_helper.h"
#include "framework/utilities/device/device_settings.h"
#include "framework/utilities/device/email_helper.h"
#include "framework/utilities/device/haptic_feedback.h"
#include "framework/utilities/device/screen_size_helper.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Helper {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceTest : public Testing::FrameworkTest {
protected:
    Engine::Screen& screen = Engine::Service<Engine::Screen>();
};

TEST_F(DeviceTest, PhysicalSizeFollowsTheDpiWhenThereIsOne) {
    screen.SetSize(1080, 1920);
    screen.SetDpi(0);
    // Without a density the size is reported as 0 instead of being divided by it, and 0 does not
    // count as a tablet.
    EXPECT_EQ(DeviceHelper::GetPhysicalScreenSize(), 0);
    EXPECT_FALSE(DeviceHelper::IsTablet());
    // When the density is missing this helper supplies one: the diagonal of 2203 pixels divided by
    // 400.5 corresponds to a screen of 5.5 inches.
    EXPECT_NEAR(ScreenSizeHelper::GetScreenDpi(), 400.5f, 0.1f);

    screen.SetSize(500, 1200);
    screen.SetDpi(200);
    const Base::Json::Object data = DeviceHelper::GetData();
    // The diagonal of 500 by 1200 is 1300 pixels, which at 200 to the inch is 6.5.
    EXPECT_EQ(data.At("ScreenSize"), Base::Json(6.5));
    EXPECT_EQ(data.At("Tablet"), Base::Json(true));
    EXPECT_THAT(data.GetKeys(),
                ElementsAre("Platform", "Model", "BatteryStatus", "BatteryLevel", "ScreenSize", "Tablet", "ScreenWidth",
                            "ScreenHeight", "ScreenSafeWidth", "ScreenSafeHeight"));
}

TEST_F(DeviceTest, OnlyLandscapeRatiosAreListed) {
    using enum ScreenSizeHelper::AspectRatio;
    for (const auto& [width, height, ratio] :
         {std::tuple(1024, 768, FourByThree), std::tuple(1920, 1080, SixteenByNine),
          std::tuple(1280, 800, SixteenByTen), std::tuple(1080, 1920, Unlisted)}) {
        screen.SetSize(width, height);
        EXPECT_EQ(ScreenSizeHelper::GetCurrentAspectRatio(), ratio) << width;
    }
}

TEST_F(DeviceTest, AnAddressCannotAddToTheMail) {
    EXPECT_TRUE(EmailHelper::SendEmail("  help@camp.example ", "Two words", "1+1&"));
    // Everything from a plain question mark on is dropped, and the escaped at sign is decoded.
    EXPECT_TRUE(EmailHelper::SendEmail("a%40b.example?bcc=spy@c.example", "", ""));
    // The cut comes before the decoding. A question mark that appears only through decoding
    // therefore stays in the address and is escaped again, so it cannot start a new field.
    EXPECT_TRUE(EmailHelper::SendEmail("a@b.example%3Fbody=x&cc=y,z", "", ""));
    // Each of these is judged after cutting and decoding: an empty part on either side of the at
    // sign, a final dot, and decoded line breaks or null characters are all refused.
    for (const char* invalid : {"", "nobody", "@b", "a@", "a@b.", "a?x@b", "a@b%0D%0ABcc:c@d", "a@b%00c"}) {
        EXPECT_FALSE(EmailHelper::SendEmail(invalid, "", "")) << invalid;
    }
    EXPECT_THAT(urlOpener.opened, ElementsAre("mailto:help@camp.example?subject=Two%20words&body=1%2B1%26",
                                              "mailto:a@b.example?subject=&body=",
                                              "mailto:a@b.example%3Fbody%3Dx%26cc%3Dy%2Cz?subject=&body="));
}

TEST_F(DeviceTest, VibratesOnlyWhenEnabledAndAble) {
    // A value beyond the known styles, used to see whether the style is looked at.
    const auto unknown = static_cast<HapticFeedback::ImpactStyle>(3);
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Heavy);
    HapticFeedback::NotificationVibrate(HapticFeedback::NotificationType::Warning);
    HapticFeedback::SelectionVibrate();
    EXPECT_THAT(vibrator.TakeCalls(), ElementsAre("Vibrate(25)", "VibratePattern(0, 25, 175, 25)", "Vibrate(10)"));
    EXPECT_THROW(HapticFeedback::ImpactVibrate(unknown), Base::NotImplementedError);

    vibrator.present = false;
    // The same style does not throw now, so the vibrator is asked for before the style is
    // examined.
    HapticFeedback::ImpactVibrate(unknown);
    // Present again, so that only the disabled setting can keep the next call silent.
    vibrator.present = true;
    HapticFeedback::SetEnabled(false);
    HapticFeedback::SelectionVibrate();
    // TakeCalls emptied the record above, so whatever stood here would come from the later calls.
    EXPECT_THAT(vibrator.calls, IsEmpty());
}

TEST_F(DeviceTest, TheBuildNumberIsAskedForOnce) {
    installation.versionCode = 42;
    EXPECT_EQ(ApplicationInfo::GetBuildNumberSuffix(), ".42");
    installation.versionCode = 43;
    // The first answer is kept, so the changed version code is not seen.
    EXPECT_EQ(ApplicationInfo::GetBuildNumber(), "42");
}

TEST_F(DeviceTest, AnUnnumberedBuildHasNoSuffix) {
    // No version code is set in this test, and the dot is left out together with the number.
    EXPECT_EQ(ApplicationInfo::GetBuildNumberSuffix(), "");
}

TEST_F(DeviceTest, TheBuildDescriptionComesFromContent) {
    EXPECT_THAT(
        ApplicationHelper::GetCurrentBranch,
        Testing::ThrowsWith<Base::ContentError>("Failed to load application-configuration 'Configuration/AppConfig'."));
    AddContent("Configuration/AppConfig", R"({ "type": "ApplicationConfiguration", "currentPlatform": "Amazon" })");
    // The earlier failure is not remembered: once the content exists, the next question loads it.
    EXPECT_EQ(ApplicationHelper::GetCurrentPlatform(), ApplicationConfiguration::Platform::Amazon);
}

TEST_F(DeviceTest, SettingsOpenOrFailQuietly) {
    DeviceSettings::OpenSettings(DeviceSettings::Category::Application);
    ASSERT_EQ(intents.started.size(), 1U);
    EXPECT_EQ(intents.started[0].dataUrl, "package:games.bootcamp");

    // Logging is off, so the refusal below is judged only by the absence of an exception.
    Engine::Service<Engine::Logger>().SetEnabled(false);
    intents.refuses = true;
    EXPECT_NO_THROW(DeviceSettings::OpenSettings(DeviceSettings::Category::Advertising));
}

}  // namespace
}  // namespace Quorbit::Helper
