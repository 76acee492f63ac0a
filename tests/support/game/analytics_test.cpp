#include "support/game/analytics_test.h"

#include "engine/core/machine/clock.h"
#include "framework/data/save/template_save_game_manager.h"
#include "platform/encoding/url.h"
#include "services/telemetry/register_types.h"

namespace Testing {
namespace {

AnalyticsLog& GetLog() {
    return Engine::Shared<AnalyticsLog>();
}

// Note("LogAdvert", "a", "b") is kept as "LogAdvert(a, b)", and a call without arguments as
// "Activate()".
template <class... Args>
void Note(std::string_view name, const Args&... arguments) {
    std::vector<std::string> texts{fmt::to_string(arguments)...};
    GetLog().calls.push_back(fmt::format("{}({})", name, fmt::join(texts, ", ")));
}

}  // namespace

void AnalyticsTestInitialiser::RegisterDeepLink(const std::string& url) {
    const std::optional<Platform::Url> link = Platform::Url::TryParse(url);
    // Links that do not parse or have another scheme are dropped without a word to the receivers.
    if (!link || link->GetScheme() != DeepLinkScheme) return;
    deepLinks.push_back(*link);
    DeepLinkReceived.Raise(*link, firstSession);
}

Base::Connection AnalyticsTestInitialiser::RegisterDeepLinkAction(DeepLinkAction action) {
    // Replays the links that came earlier, so a receiver hears of them however late it registers.
    for (const Platform::Url& link : deepLinks) action(link, firstSession);
    return DeepLinkReceived.Connect(std::move(action));
}

void RecordingAnalyticsController::SetupController(Quorbit::Analytics::AnalyticsManager&, int sessionTimeout) {
    Note("SetupController", sessionTimeout);
}

void RecordingAnalyticsController::SetPlayerId(const std::string& id) {
    Note("SetPlayerId", id);
}

void RecordingAnalyticsController::SetExperiment(const std::string& experiment) {
    Note("SetExperiment", experiment);
}

void RecordingAnalyticsController::SetSegment(const std::string& segment) {
    Note("SetSegment", segment);
}

void RecordingAnalyticsController::Activate() {
    Note("Activate");
}

void RecordingAnalyticsController::Deactivate() {
    Note("Deactivate");
}

void RecordingAnalyticsController::LogAdvertRevenue(const Quorbit::Analytics::RevenueData& revenueData) {
    Note("LogAdvertRevenue", Base::NameOf(revenueData.advertType), revenueData.currency, revenueData.revenue);
}

void RecordingAnalyticsController::LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                                             const std::string& placement) {
    Note("LogAdvert", Base::NameOf(type), Base::NameOf(mode), provider, placement);
}

void RecordingAnalyticsController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    Note("LogCustomEvent", eventName);
    // The call holds only the name; the data goes to events. Both are noted before the throw, so a
    // test can still see the event that failed.
    GetLog().events.emplace_back(eventName, eventData);
    if (eventName == GetLog().failingEvent) throw Base::InvalidOperationError("The controller failed on {}", eventName);
}

AnalyticsTest::AnalyticsTest() {
    Quorbit::RegisterTelemetryTypes(Base::GetTypes());
    // Scenes name their components by these strings, so the types must be registered before Start
    // loads one.
    Base::GetTypes()
        .Add<AnalyticsTestInitialiser>("AnalyticsTestInitialiser")
        .Add<RecordingAnalyticsController>("RecordingAnalyticsController");
    AddContent("configuration/runtimeconfiguration",
               R"({ "type": "RuntimeConfiguration", "singular": { "apiKey": "key-1", "apiSecret": "secret-1" } })");
}

void AnalyticsTest::Start(const std::function<void(Template::TemplateAnalyticsManager&)>& beforeActivation) {
    StartInitialiser(
        [beforeActivation](TestInitialiser& initialiser) {
            initialiser.AcquireManagers<Template::TemplateSaveGameManager, Template::TemplateAnalyticsManager>();
            if (beforeActivation) beforeActivation(*initialiser.GetManager<Template::TemplateAnalyticsManager>());
        },
        {}, "AnalyticsTestInitialiser");
}

void AnalyticsTest::Restart() {
    // This scene does not acquire analytics, so the Start that follows acquires it afresh while
    // the save store carries over.
    StartManagers<Template::TemplateSaveGameManager>();
    Start();
}

void AnalyticsTest::StartNewRunLater(double seconds) {
    StartNewRun();
    // The new run needs the recording services before Start brings analytics up. The time passes
    // in between, with no analytics started yet.
    ProvideRecordingServices();
    Wait(seconds);
    Start();
}

void AnalyticsTest::GoAway(double seconds) {
    GetRuntime().SetPaused(true);
    // No frame is stepped while paused, so the whole absence shows as one jump of the clock on
    // return.
    Wait(seconds);
    GetRuntime().SetPaused(false);
}

void AnalyticsTest::Wait(double seconds) {
    Engine::Service<Engine::ManualClock>().Advance(seconds);
}

Engine::Handle<Template::TemplateAnalyticsManager> AnalyticsTest::GetAnalytics() {
    const auto found = Engine::GetScenes().FindComponents<Template::TemplateAnalyticsManager>();
    // The last one found when several scenes hold one, and null when there is none.
    return found.empty() ? nullptr : found.back();
}

std::vector<std::string> AnalyticsTest::TakeControllerCalls() {
    // Taking the calls also discards the events, and TakeEvents discards the calls, so a test can
    // take only one of the two for the same stretch.
    GetLog().events.clear();
    return std::exchange(GetLog().calls, {});
}

std::vector<std::pair<std::string, Quorbit::Analytics::EventData>> AnalyticsTest::TakeEvents() {
    GetLog().calls.clear();
    return std::exchange(GetLog().events, {});
}

std::vector<std::string> AnalyticsTest::TakeEventNames() {
    std::vector<std::string> names;
    for (const auto& [name, data] : TakeEvents()) names.push_back(name);
    return names;
}

Quorbit::Analytics::EventData AnalyticsTest::TakeEvent(const std::string& name) {
    // Events of other names are lost as well, since TakeEvents empties the log. With no match the
    // result is empty data, with several the first.
    std::vector<EventData> matches;
    for (auto& [eventName, data] : TakeEvents()) {
        if (eventName == name) matches.push_back(std::move(data));
    }
    EXPECT_EQ(matches.size(), 1u) << "Events named " << name;
    return matches.empty() ? EventData() : matches.front();
}

void AnalyticsTest::ClearCalls() {
    analyticsSdk.TakeCalls();
    attributionSdk.TakeCalls();
    attributionSdk.revenue.clear();
    // Replaces the whole log, which also resets failingEvent.
    GetLog() = {};
}

}  // namespace Testing
