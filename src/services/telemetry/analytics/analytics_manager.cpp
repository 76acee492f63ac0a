/*
 * Passes custom events, advert events and advert revenue to the controllers, and queues them while
 * the manager is not activated. The first Activate creates the controllers, and a later one
 * reactivates those that exist; either then empties the three queues and runs the waiting actions.
 * Two flags steer this: initialised stays set once the controllers have been started, while
 * activated follows Activate and Deactivate.
 */
#include "services/telemetry/analytics/analytics_manager.h"

#include "framework/runtime/execution/execution_manager.h"
#include "framework/runtime/reflection/type_extensions.h"

namespace Quorbit::Analytics {

void AnalyticsManager::Describe(Base::TypeBuilder<AnalyticsManager>& type) {
    type.Extends<Manager>();
}

void AnalyticsManager::OnInitialise() {
    Manager::OnInitialise();
    cachedEvents.clear();
    cachedAdverts.clear();
    cachedAdvertRevenue.clear();
    // Fetched before the controllers exist; InitialiseControllers hands it to them later.
    playerId = GetPlayerId();
}

void AnalyticsManager::OnRegister() {
    Manager::OnRegister();
    GetInitialiser()->AcquireManager<ExecutionManager>();
}

void AnalyticsManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    if (firstActivation) Activate();
}

void AnalyticsManager::InitialiseControllers() {
    const Base::TypeInfo& controllerType = Base::TypeOf<IAnalyticsController>();
    analyticsControllers.clear();
    for (const Base::TypeInfo* type : Reflection::TypeExtensions::GetTypesAssignableFrom(controllerType)) {
        // The interface itself and classes that cannot be created are passed over, as neither can
        // yield a controller.
        if (type == &controllerType || !type->CanCreate()) continue;
        analyticsControllers.emplace_back(type->Create().As<IAnalyticsController>());
    }

    for (const auto& controller : analyticsControllers) controller->SetupController(*this, GetSessionTimeout());
    // By now each controller has been set up, and each gets the id before it is activated.
    UpdatePlayerId(playerId);
    for (const auto& controller : analyticsControllers) controller->Activate();
    initialised = true;

    // The flag must be set before this, or SetExperiment would only store the value again. An
    // empty value counts as not set and is not passed on.
    if (!experiement.empty()) SetExperiment(std::exchange(experiement, {}));
    if (!segment.empty()) SetSegment(std::exchange(segment, {}));
}

void AnalyticsManager::UpdatePlayerId(const std::string& id) {
    for (const auto& controller : analyticsControllers) controller->SetPlayerId(id);
}

void AnalyticsManager::Activate() {
    if (activated) return;
    if (initialised) {
        for (const auto& controller : analyticsControllers) controller->Activate();
    } else {
        InitialiseControllers();
    }

    // activated is still false here, so if a controller throws, the manager stays inactive and a
    // later Activate tries again. As initialised is true by then, that call reuses the
    // controllers.
    Flush(cachedEvents);
    Flush(cachedAdverts);
    Flush(cachedAdvertRevenue);
    activated = true;

    // The list is emptied before the raise, so each waiting action runs once and a later
    // activation does not repeat it. An action registered from within another runs at once,
    // because activated is already true.
    const Base::Event<> subscribers = std::move(HasActivated);
    HasActivated.Clear();
    subscribers.Raise();
}

void AnalyticsManager::Deactivate() {
    if (!initialised || !activated) return;
    for (const auto& controller : analyticsControllers) controller->Deactivate();
    activated = false;
}

void AnalyticsManager::SetExperiment(const std::string& value) {
    // Tests initialised rather than activated: after Deactivate, a new value still goes straight
    // to the controllers.
    if (!initialised) {
        experiement = value;
        return;
    }
    for (const auto& controller : analyticsControllers) controller->SetExperiment(value);
}

void AnalyticsManager::SetSegment(const std::string& value) {
    if (!initialised) {
        segment = value;
        return;
    }
    for (const auto& controller : analyticsControllers) controller->SetSegment(value);
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, EventData eventData, bool addCommonParameters) {
    if (addCommonParameters) AddCommonParameters(eventData);
    DeliverOrCache(Event{eventName, std::move(eventData)}, cachedEvents);
}

void AnalyticsManager::LogTotalPlayTime(TotalPlayTime totalPlayTime) {
    // The milestone is sent as a member and not as its number, so ToText would give "FiveMinutes"
    // and not 300.
    LogCustomEvent(TotalPlayTimeEventName, {{FirstParameterKey, EnumerationValue(totalPlayTime)}}, true);
}

void AnalyticsManager::LogTutorialComplete() {
    LogCustomEvent(TutorialCompleteEventName, {}, true);
}

void AnalyticsManager::LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement) {
    DeliverOrCache(Advert{type, mode, placement}, cachedAdverts);
}

void AnalyticsManager::LogAdvertRevenue(const RevenueData& revenueData) {
    // The queue or the controllers get a copy, which leaves revenueData whole for the totals
    // below.
    DeliverOrCache(revenueData, cachedAdvertRevenue);
    AccumulateAdvertRevenue(revenueData.advertType, revenueData.currency, revenueData.revenue);
}

void AnalyticsManager::Deliver(const Event& event) {
    for (const auto& controller : analyticsControllers) controller->LogCustomEvent(event.name, event.data);
}

void AnalyticsManager::Deliver(const Advert& advert) {
    for (const auto& controller : analyticsControllers)
        controller->LogAdvert(advert.type, advert.mode, AdvertProvider, advert.placement);
}

void AnalyticsManager::Deliver(const RevenueData& revenueData) {
    for (const auto& controller : analyticsControllers) controller->LogAdvertRevenue(revenueData);
}

template <class Record>
void AnalyticsManager::DeliverOrCache(Record record, std::deque<Record>& cache) {
    if (activated) {
        Deliver(record);
    } else {
        cache.push_back(std::move(record));
    }
}

// A controller that throws leaves the whole cache in place, to be delivered again at the next activation.
template <class Record>
void AnalyticsManager::Flush(std::deque<Record>& cache) {
    for (const Record& record : cache) Deliver(record);
    cache.clear();
}

}  // namespace Quorbit::Analytics
