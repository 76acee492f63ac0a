#pragma once

#include "services/telemetry/analytics/analytics_controller.h"
#include "services/telemetry/analytics/analytics_host.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {

/// Starts the save store and then analytics, and plays the part of the template's initialiser towards them.
class AnalyticsTestInitialiser : public TestInitialiser, public Template::IAnalyticsHost {
public:
    static constexpr const char* DeepLinkScheme = "playcamp";

    std::string GetDeviceId() const override { return deviceId; }
    /// Keeps links of DeepLinkScheme only.
    void RegisterDeepLink(const std::string& url) override;
    Base::Connection RegisterDeepLinkAction(DeepLinkAction action) override;

    std::string deviceId = "device-1";
    bool firstSession = true;
    std::vector<Platform::Url> deepLinks;
    Base::Event<const Platform::Url&, bool> DeepLinkReceived;
};

/// What the controllers of one run heard, in order.
struct AnalyticsLog {
    /// Texts such as "Activate()" and "LogAdvert(VideoReward, Shown, none, spin)".
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, Quorbit::Analytics::EventData>> events;
    /// The recording controller throws, after noting it, when it is handed a custom event of this name.
    std::string failingEvent;
};

/// A third controller beside those of the game, which notes everything in the run's AnalyticsLog.
class RecordingAnalyticsController : public Quorbit::Analytics::IAnalyticsController {
public:
    using AdvertMode = Quorbit::Analytics::AdvertMode;
    using AdvertType = Quorbit::Analytics::AdvertType;
    using EventData = Quorbit::Analytics::EventData;

    void SetupController(Quorbit::Analytics::AnalyticsManager& ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const Quorbit::Analytics::RevenueData& revenueData) override;
    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                   const std::string& placement) override;
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;
};

/// Analytics with the recording back ends of both services, over a save store:
///
///     Start();
///     GetAnalytics()->LogMonetisationEvent("unlock_Area01");
///     EXPECT_THAT(attributionSdk.TakeCalls(), ElementsAre("Event(unlock_Area01)"));
class AnalyticsTest : public FrameworkTest {
protected:
    using EventData = Quorbit::Analytics::EventData;

    AnalyticsTest();

    /// Starts a main scene with the save store and analytics. Code of the test's own may run before analytics has
    /// been activated.
    void Start(const std::function<void(Template::TemplateAnalyticsManager&)>& beforeActivation = {});
    /// Goes to a scene that keeps only the save store, and then starts again, as the game restarts.
    void Restart();
    /// Quits, and starts a new run that many seconds later.
    void StartNewRunLater(double seconds);
    /// Goes to the background, and comes back that many seconds later.
    void GoAway(double seconds);
    /// Moves the clocks on without stepping a frame.
    static void Wait(double seconds);

    static Engine::Handle<Template::TemplateAnalyticsManager> GetAnalytics();
    Engine::Handle<AnalyticsTestInitialiser> GetHost() const {
        return GetInitialiser().Cast<AnalyticsTestInitialiser>();
    }

    /// Of the current run. Takes them, so that the next call shows only later ones.
    static std::vector<std::string> TakeControllerCalls();
    static std::vector<std::pair<std::string, EventData>> TakeEvents();
    /// The names of the events taken.
    static std::vector<std::string> TakeEventNames();
    /// The data of the one event of that name since the last take. Fails the test when there is not exactly one.
    static EventData TakeEvent(const std::string& name);

    /// Forgets what the back ends have heard.
    void ClearCalls();
};

}  // namespace Testing
