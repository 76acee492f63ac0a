/*
 * Checks that the desktop versions of the platform services give an answer to whoever asks, and
 * that the device classes handle links, ids and locale names strictly. Plugin answers travel as
 * messages addressed by object name and method name; they wait in a queue and are delivered on a
 * later step, so those tests act, step and then read what a receiver has heard. The device tests
 * need no engine and work on plain values or on a temporary folder of their own.
 */
#include "platform/desktop/desktop_services.h"

#include <functional>
#include <thread>

#include <sys/stat.h>

#include "base/files.h"
#include "engine/core/transform.h"
#include "platform/desktop/desktop_device.h"
#include "platform/plugins/plugin_messages.h"
#include "support/base/child_process.h"
#include "support/base/paths.h"
#include "support/platform/platform_test.h"

namespace Platform {
namespace {

using Engine::Service;
using testing::ElementsAre;

// Put on an object with the name that a plugin addresses, it notes each message as method and
// text, such as "OnClose(2)", in the order of arrival.
class Receiver : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Receiver>& type) {
        type.Extends<Engine::Component>();
        // The methods are registered under the names that messages carry, because a message finds
        // its handler by text. The text "throw" fails before anything is noted, so a broken call
        // leaves no entry.
        for (const char* name : {"OnUnavailable", "OnSetup", "OnOpen", "OnClose"}) {
            type.Method(name, [name](Receiver& receiver, const std::string& text) {
                if (text == "throw") throw Base::InvalidOperationError("Broken handler");
                receiver.heard.push_back(fmt::format("{}({})", name, text));
            });
        }
    }

    std::vector<std::string> heard;
};

class DesktopServicesTest : public Testing::PlatformTest {
protected:
    DesktopServicesTest() { ProvideDesktopServices({}); }
};

TEST_F(DesktopServicesTest, AnEmptyRemoteConfigurationArrivesOnceOnTheFrameAfterInitialisation) {
    auto& sdk = Service<IAnalyticsSdk>();
    int updates = 0;
    // The connection is kept in a local so that the handler lasts for the whole test. Adding the
    // flag as 0 or 1 counts an event only if the configuration is already ready when it is raised.
    const Base::Connection counter =
        sdk.OnRemoteConfigsUpdatedEvent.Connect([&] { updates += sdk.IsRemoteConfigsReady(); });
    Step();
    sdk.Initialise();
    // Nothing is ready straight after the call, so a caller that connects at this point still
    // hears the event on the next step. The further step below shows that it is not repeated.
    EXPECT_FALSE(sdk.IsRemoteConfigsReady());
    Step();
    EXPECT_EQ(updates, 1);
    Step();
    EXPECT_EQ(updates, 1);
}

TEST_F(DesktopServicesTest, NobodyIsLeftWaitingForAnAnswer) {
    // The object names are part of the contract: the plugins send to exactly these.
    const auto identifier = Create<Receiver>("AdvertisingIdentifier");
    const auto referrer = Create<Receiver>("QuorbitInstallReferrer");
    const auto webView = Create<Receiver>("WebView");
    Service<IAdvertisingIdentifierPlugin>().Request();
    Service<IInstallReferrerPlugin>().Activate();
    Service<IWebViewPlugin>().Show({.url = "https://example.invalid/"});
    // The answer must not arrive inside the call that asks for it; it waits for the next step.
    EXPECT_TRUE(webView->heard.empty());
    Step();
    EXPECT_THAT(identifier->heard, ElementsAre(testing::StartsWith("OnUnavailable(")));
    EXPECT_THAT(referrer->heard, ElementsAre("OnSetup(2)"));
    EXPECT_THAT(webView->heard, ElementsAre("OnClose(https://example.invalid/)"));

    std::string error;
    // Unlike the plugin messages, this callback runs before the call returns, so the error can be
    // read without a step. The keyboard, too, is already cancelled when it is handed back.
    Service<ISocialSdk>().LogInWithReadPermissions({}, [&](const SocialResult& result) { error = result.error; });
    EXPECT_NE(error, "");
    EXPECT_EQ(Service<IKeyboard>().Open({})->status, KeyboardStatus::Cancelled);
}

TEST_F(DesktopServicesTest, PluginMessagesCrossThreadsInOrderAndSurviveABrokenHandler) {
    const auto receiver = Create<Receiver>("WebView");
    auto& messages = Engine::Shared<PluginMessages>();
    // The thread is joined before the step, so the four messages are queued when delivery begins.
    // One has no receiver and one throws, and neither may hold up the two behind them.
    std::thread([&] {
        messages.Send("Nobody", "OnOpen");
        messages.Send("WebView", "OnOpen", "throw");
        messages.Send("WebView", "OnOpen", "1");
        messages.Send("WebView", "OnClose", "2");
    }).join();
    Step();
    EXPECT_THAT(receiver->heard, ElementsAre("OnOpen(1)", "OnClose(2)"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST(DesktopDeviceTest, OpensOnlyWebPagesAndMail) {
    std::vector<std::string> opened;
    // The function given to the opener notes the address instead of launching anything. push_back
    // returns nothing, so the comma expression supplies the true that reports success.
    DesktopUrlOpener opener([&](const std::string& url) { return opened.push_back(url), true; });
    for (const char* url : {"HTTPS://example.com/a b", "mailto:a@example.com?body=x", "file:///bin/sh", "/bin/sh",
                            "--help", "javascript:alert(1)", "ssh://example.com", ""})
        opener.Open(url);
    // The scheme is matched without regard to case and written in small letters, and the space
    // becomes %20. Local paths, something that looks like a command option, and other schemes are
    // dropped without reaching the function.
    EXPECT_THAT(opened, ElementsAre("https://example.com/a%20b", "mailto:a@example.com?body=x"));
}

TEST(DesktopDeviceTest, KeepsItsDeviceIdAndReplacesADamagedOne) {
    const Testing::TemporaryFolder folder;
    const DesktopOptions options{.dataFolder = folder.GetPath() / "data"};
    // Every call builds a new installation over the same folder, so an equal id can only have come
    // from the file.
    const std::string first = DesktopInstallation(options).GetDeviceId();
    EXPECT_EQ(DesktopInstallation(options).GetDeviceId(), first);

    Base::WriteFileAtomically(options.dataFolder / "device_id", "???");
    EXPECT_THAT(DesktopInstallation(options).GetDeviceId(), testing::AllOf(testing::SizeIs(16), testing::Ne(first)));
}

TEST(DesktopDeviceTest, AnIdThatIsNoFileOfOurOwnIsReplacedWithoutWaitingOrWritingElsewhere) {
    namespace fs = std::filesystem;
    const Testing::TemporaryFolder folder;
    const fs::path theirs = folder.GetPath() / "theirs";
    const fs::path missing = folder.GetPath() / "missing";
    // Each case puts something else where the id file belongs. Opening a pipe to read can wait for
    // a writer forever, and /dev/zero never ends. Writing through a link would change the file
    // behind it or create one that was not there, and a folder cannot be replaced by a plain file
    // write.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a link to another file", [&](const fs::path& file) { fs::create_symlink(theirs, file); }},
        {"a link to no file", [&](const fs::path& file) { fs::create_symlink(missing, file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        Base::WriteFileAtomically(theirs, "not an id");
        const DesktopOptions options{.dataFolder = folder.GetPath() / name};
        const fs::path file = options.dataFolder / "device_id";
        fs::create_directories(options.dataFolder);
        make(file);
        // The status is taken without following links, and before the installation runs, because
        // the entry is replaced by then.
        const bool isFolder = fs::is_directory(fs::symlink_status(file));

        // A read that hangs would stop the whole test run, so the first attempt is made in a child
        // process.
        EXPECT_TRUE(Testing::HoldsInAChildProcess([&] {
            const std::string id = DesktopInstallation(options).GetDeviceId();
            // With a folder in the way the id need not be stored, and its length is the whole
            // check. Otherwise the file must hold the id and a line break.
            return id.size() == 16 && (isFolder || Base::ReadFile(file) == id + "\n");
        }));
        if (!isFolder) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_EQ(DesktopInstallation(options).GetDeviceId() + "\n", Base::ReadFile(file));
        }
        // Neither target of a link was touched: the one keeps its text and the other still does
        // not exist.
        EXPECT_EQ(Base::ReadFile(theirs), "not an id");
        EXPECT_FALSE(fs::exists(missing));
    }
}

TEST(DesktopDeviceTest, ReadsLocaleNames) {
    // Language and country are split at the underscore, and what follows a dot or an @ is dropped,
    // so "de_AT@euro" gives de and AT. A dash marks a missing part; C and POSIX name neither.
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt BR"}, {"de_AT@euro", "de AT"},
                                                         {"eo", "eo -"},           {"C.UTF-8", "- -"},
                                                         {"POSIX", "- -"},         {"", "- -"}};
    for (const auto& [name, expected] : cases) {
        const DesktopLocale locale(name);
        EXPECT_EQ(locale.GetLanguage().value_or("-") + " " + locale.GetCountry().value_or("-"), expected);
    }
}

}  // namespace
}  // namespace Platform
