/*
 * Checks which messages get past the category filter, and where those that pass end up. A
 * recording handler takes the place of the engine's own, so a test logs through the functions
 * under test and then compares what reached the recorder, in order. Later tests change the filter,
 * first directly and then through a loaded configuration that also writes a file. The last one
 * checks that status values outlive a change of initialiser.
 */
#include "framework/runtime/diagnostics/debug_logging.h"

#include "base/files.h"
#include "framework/data/assets/asset_manager.h"
#include "framework/data/audio/audio_manager.h"
#include "framework/data/bundles/asset_bundle_manager.h"
#include "framework/runtime/diagnostics/debug_logging_configuration.h"
#include "framework/runtime/diagnostics/status_logging_manager.h"
#include "framework/runtime/execution/execution_manager.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/runtime/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Quorbit::DebugLogging {
namespace {

using Engine::LogType;
using testing::ElementsAre;

constexpr std::string_view known = SceneManager::logCategory;

struct Recorder final : Engine::ILogHandler {
    // Keeps the last argument, which is where the message text sits. The span must not be empty,
    // since back() on an empty span is undefined.
    void LogFormat(LogType, const Engine::Object*, std::string_view, std::span<const std::string> arguments) override {
        messages.push_back(arguments.back());
    }
    void LogException(const std::exception_ptr& exception, const Engine::Object*) override {
        messages.push_back(Base::GetMessage(exception));
    }

    std::vector<std::string> messages;
};

class Logging : public Testing::FrameworkTest {
protected:
    // The recorder member is initialised before this body runs, so the logger gets a real handler
    // and not a null pointer.
    Logging() { Engine::Service<Engine::Logger>().SetHandler(recorder); }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

// "Registered handler" is logged by the code under test, not by this test, so the expected list
// has to start with it. A category that is not listed passes unfiltered, as does a message without
// one.
TEST_F(Logging, AtFirstOnlyPlainMessagesOfKnownCategoriesAreDropped) {
    Log(known, "dropped");
    Log(GetLogCategory<ExecutionManager>(), "dropped");
    LogWarning(known, "warning");
    Log("Nobody's", "unknown");
    Engine::Log("untagged");
    EXPECT_THAT(recorder->messages, ElementsAre("Registered handler", "warning", "unknown", "untagged"));
}

/// A class that declares a category of its own is listed under it, so that what it tags can be filtered.
TEST_F(Logging, AClassWithACategoryOfItsOwnIsListedUnderIt) {
    const struct {
        std::string listed;
        std::string_view declared;
    } cases[] = {
        {GetLogCategory<SceneManager>(), SceneManager::logCategory},
        {GetLogCategory<NotificationManagement::NotificationManager>(),
         NotificationManagement::NotificationManager::logCategory},
        {GetLogCategory<AssetManagement::AssetManager>(), AssetManagement::AssetManager::logCategory},
        {GetLogCategory<AssetManagement::AssetBundleManager>(), AssetManagement::AssetBundleManager::LogCategory},
        {GetLogCategory<AudioManagement::AudioManager>(), AudioManagement::AudioManager::logCategory},
    };
    for (const auto& [listed, declared] : cases) {
        EXPECT_EQ(listed, declared);
        EXPECT_TRUE(GetCategories().contains(declared)) << declared;
    }
}

// The last argument chooses between adding and replacing. With true, plain messages are let
// through and errors still pass. With false, the empty flags replace what was set, so the second
// error is dropped while the exception gets through.
TEST_F(Logging, FlagsReplaceOrAddButNeverStopAnException) {
    LogTypeFlags plain;
    plain.Set(LogType::Log, true);
    EnableCategory(known, plain, true);
    // Drops what was logged during set-up, so the final list holds just this test's own messages.
    recorder->messages.clear();
    Log(known, "plain");
    LogError(known, "error");

    EnableCategorySet(GetCategories(), LogTypeFlags(), false);
    LogError(known, "dropped");
    LogException(std::make_exception_ptr(Base::Error("exception")));
    EXPECT_THAT(recorder->messages, ElementsAre("plain", "error", "exception"));
}

// The first activation moves "last run" over "the run before" and starts a new file. A second
// rotation would leave the "hello" line in the old file and only the exception in the new one, so
// the two file checks together prove that activating again merely carries on.
TEST_F(Logging, AConfigurationRotatesTheFileOnceAndWritesWhatPasses) {
    const auto folder = Engine::Service<Engine::Application>().GetDataFolder() / "Quorbit";
    Base::WriteFileAtomically(folder / "DebugLogging.log", "last run");
    Base::WriteFileAtomically(folder / "DebugLogging.log.old", "the run before");
    AddContent("Logging", R"({ "type": "DebugLoggingConfiguration", "logToFile": true,
        "logEnabledCategoryList": ["Quorbit.SceneManager"], "warningDisabledCategoryList": ["Quorbit.SceneManager"] })");
    const auto configuration = Engine::GetResources().Load<DebugLoggingConfiguration>("Logging");

    configuration->Activate();
    Log(known, "hello");
    LogWarning(known, "dropped");
    // An untagged message passes by default, as the first test shows, but is dropped under this
    // configuration.
    Engine::Log("dropped");
    configuration->Activate();
    LogException(std::make_exception_ptr(Base::Error("broken")));

    EXPECT_EQ(Base::ReadFile(folder / "DebugLogging.log"), "Log: Quorbit.SceneManager: hello\nException: broken\n");
    EXPECT_EQ(Base::ReadFile(folder / "DebugLogging.log.old"), "last run");
    EXPECT_THAT(recorder->messages, ElementsAre("Registered handler", "hello", "broken"));
}

TEST_F(Logging, StatusValuesSurviveAHandover) {
    using StatusManagement::StatusLoggingManager;
    const auto status = StartManagers<StatusLoggingManager>()->GetManager<StatusLoggingManager>();
    status->SetKeyValue("world", "1");
    status->SetKeyValue("zone", "2");
    // The second start hands the manager over to a new initialiser. The pointer taken before it
    // still works, so "world" must come through while "zone" is removed afterwards by setting no
    // value.
    StartManagers<StatusLoggingManager>();
    status->SetKeyValue("zone", std::nullopt);
    const auto& handler = dynamic_cast<StatusManagement::DummyStatusLogging&>(status->GetHandler());
    EXPECT_THAT(handler.GetValuesByKey().GetKeys(), ElementsAre("world"));
}

}  // namespace
}  // namespace Quorbit::DebugLogging
