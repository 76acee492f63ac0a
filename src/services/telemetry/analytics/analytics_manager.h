#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "framework/runtime/managers/manager.h"
#include "services/telemetry/analytics/analytics_controller.h"

namespace Quorbit::Analytics {

/// The one door for play, economy and advert events. It hands each to every controller; until it is activated they
/// wait, and are then delivered by kind: custom events, advert events, revenue.
///
/// The controllers are one of each registered class that implements IAnalyticsController, in the order in which the
/// classes were registered.
class AnalyticsManager : public Manager {
public:
    using AdvertType = Analytics::AdvertType;
    using AdvertMode = Analytics::AdvertMode;
    using RevenueData = Analytics::RevenueData;
    using EventData = Analytics::EventData;

    static constexpr const char* MonetisationEventName = "Monetisation";
    static constexpr const char* ProgressionEventName = "Progression";
    static constexpr const char* ResourceEventName = "Resource";
    static constexpr const char* DesignEventName = "Design";
    static constexpr const char* DebugEventName = "Debug";
    static constexpr const char* TotalPlayTimeEventName = "TotalPlayTime";
    static constexpr const char* TutorialCompleteEventName = "TutorialComplete";

    static constexpr const char* FirstParameterKey = "First";
    static constexpr const char* SecondParameterKey = "Second";
    static constexpr const char* ThirdParameterKey = "Third";
    static constexpr const char* ScoreParameterKey = "Score";
    static constexpr const char* LevelParameterKey = "Level";
    static constexpr const char* StatusParameterKey = "Status";
    static constexpr const char* ValueParameterKey = "Value";
    static constexpr const char* FlowTypeParameterKey = "FlowType";
    static constexpr const char* ItemTypeParameterKey = "ItemType";
    static constexpr const char* ItemIdParameterKey = "ItemID";
    static constexpr const char* AmountParameterKey = "Amount";
    static constexpr const char* CurrencyParameterKey = "Currency";

    static constexpr const char* AdvertProvider = "none";

    static void Describe(Base::TypeBuilder<AnalyticsManager>& type);

    /// The manager's first activation calls this.
    void Activate();
    /// Events wait again until the next Activate.
    void Deactivate();

    /// Runs the action once the waiting events have been delivered; at once if they have been.
    template <class Owner>
    void RegisterActivatedAction(Owner* owner, std::function<void()> action) {
        if (activated) return action();
        HasActivated.Add(owner, std::move(action));
    }
    template <class Owner>
    void UnegisterActivatedAction(Owner* owner) {
        HasActivated.RemoveAll(owner);
    }

    // Before activation only the last value of each is kept.
    void SetExperiment(const std::string& value);
    void SetSegment(const std::string& value);

    /// The common parameters are those of this moment, however late the event is delivered.
    void LogCustomEvent(const std::string& eventName, EventData eventData, bool addCommonParameters);
    void LogTotalPlayTime(TotalPlayTime totalPlayTime);
    void LogTutorialComplete();

    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement);
    void LogAdvert(AdvertType type, const std::string& placement) { LogAdvert(type, AdvertMode::Shown, placement); }
    void LogAdvertFailed(AdvertType type, const std::string& placement) {
        LogAdvert(type, AdvertMode::Failure, placement);
    }
    void LogAdvertClicked(AdvertType type, const std::string& placement) {
        LogAdvert(type, AdvertMode::Clicked, placement);
    }
    void LogAdvertReward(const std::string& placement) {
        LogAdvert(AdvertType::VideoReward, AdvertMode::Reward, placement);
    }
    /// Counts towards the totals at once, even while the record waits.
    void LogAdvertRevenue(const RevenueData& revenueData);

protected:
    using Controllers = std::vector<std::unique_ptr<IAnalyticsController>>;

    void OnInitialise() override;
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;

    /// In seconds.
    virtual int GetSessionTimeout() const = 0;
    /// Asked once, when the manager is initialised.
    virtual std::string GetPlayerId() const = 0;
    virtual void AddCommonParameters(EventData& eventData) const = 0;
    virtual void AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency, double amount) = 0;

private:
    struct Event {
        std::string name;
        EventData data;
    };
    struct Advert {
        AdvertType type;
        AdvertMode mode;
        std::string placement;
    };

    void InitialiseControllers();
    void UpdatePlayerId(const std::string& id);
    void Deliver(const Event& event);
    void Deliver(const Advert& advert);
    void Deliver(const RevenueData& revenueData);
    template <class Record>
    void DeliverOrCache(Record record, std::deque<Record>& cache);
    template <class Record>
    void Flush(std::deque<Record>& cache);

    Controllers analyticsControllers;
    std::deque<Event> cachedEvents;
    std::deque<Advert> cachedAdverts;
    std::deque<RevenueData> cachedAdvertRevenue;
    std::string playerId;
    std::string experiement;
    std::string segment;
    Base::Event<> HasActivated;
    bool initialised = false;
    bool activated = false;
};

}  // namespace Quorbit::Analytics
