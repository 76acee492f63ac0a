/*
 * Brings up a scene's managers and takes over those that an earlier initialiser still holds.
 * StartUp runs SetupManagers and then OnActivate. SetupManagers deactivates the earlier
 * initialiser and its managers, lets OnInitialise acquire what it needs through Acquire, activates
 * those, shuts down the ones left behind, and tells the earlier initialiser last. A
 * ManagerActivation for each manager carries it through these steps and stays in activationMap
 * until SetupManagers is done.
 */
#include "framework/runtime/hierarchy/initialiser.h"

#include "engine/core/instantiate.h"
#include "engine/core/machine/clock.h"
#include "engine/core/machine/logger.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "framework/runtime/execution/execution_manager.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"
#include "framework/runtime/notifications/notification_manager.h"

namespace Quorbit::Hierarchy {
namespace {

constexpr std::string_view managerFolder = "Managers";

// No prefab gives a bare object with the component, one prefab gives an instance of it, and two or
// more throw.
Engine::Handle<BaseManager> CreateManager(const Base::TypeInfo& managerType) {
    const std::string name = HierarchyHelper::GetSimpleName(managerType);
    const auto templates = Engine::GetResources().LoadAll(managerFolder, managerType);
    if (templates.size() > 1) {
        throw Base::InvalidOperationError("There are {} manager prefabs for {}. There must be one only in the project",
                                          templates.size(), name);
    }
    if (templates.empty()) return Engine::GameObject::Create(name)->AddComponent(managerType).Cast<BaseManager>();
    return Engine::Instantiate(templates.front().Cast<BaseManager>());
}

void RaiseAndDropErrors(const Base::Event<>& event) {
    try {
        event.Raise();
    } catch (...) {
        // A mere observer must not be able to fail start-up.
    }
}

}  // namespace

void Initialiser::Describe(Base::TypeBuilder<Initialiser>& type) {
    type.Extends<VantleBehaviour>();
}

void Initialiser::Awake() {
    Engine::Service<Engine::Logger>().SetEnabled(false);
    VantleBehaviour::Awake();
}

Engine::Routine Initialiser::StartUp() {
    SetupManagers();
    OnActivate();
    co_return;
}

// Nothing is rolled back when a step fails: OnInitialisationException decides what the player sees.
void Initialiser::SetupManagers() {
    earlierInitialiser = FindEarlierInitialiser();
    // Must precede OnInitialise, because Acquire expects an open activation for a manager it takes
    // back.
    if (earlierInitialiser) DeactivateEarlierInitialiser();

    RunReported([this] {
        inInitialise = true;
        OnInitialise();
        inInitialise = false;

        for (const auto& manager : GetAcquiredManagers()) {
            // The flag is true for a new manager. If the earlier initialiser held audio and input
            // managers and this one acquires input and score, input gets false, score gets true,
            // and audio is shut down below.
            activationMap.At(manager)->ActivateInitialiser(!transferredManagerSet.contains(manager));
        }
        if (!earlierInitialiser) return;
        // TakeBack has struck the managers that moved over from the earlier map, so these were not
        // asked for again.
        for (const auto& leftBehind : earlierInitialiser->GetAcquiredManagers()) {
            activationMap.At(leftBehind)->ShutdownInitialiser();
        }
    });

    for (const auto& [manager, activation] : activationMap) activation->Complete();
    transferredManagerSet.clear();
    activationMap.Clear();
    if (const auto earlier = std::exchange(earlierInitialiser, nullptr)) earlier->OnShutdown();
}

// Looks only at components on root objects, so an initialiser deeper in a scene is not found.
Engine::Handle<Initialiser> Initialiser::FindEarlierInitialiser() const {
    for (const auto& scene : Engine::GetScenes().GetLoaded()) {
        for (const auto& root : scene->GetRoots()) {
            const auto other = root->GetComponent<Initialiser>();
            if (other && other != this) return other;
        }
    }
    return nullptr;
}

void Initialiser::DeactivateEarlierInitialiser() {
    for (const auto& manager : earlierInitialiser->GetAcquiredManagers()) {
        OpenActivation(manager).DeactivateInitialiser();
        transferredManagerSet.insert(manager);
    }
    earlierInitialiser->OnDeactivate();
}

// Answers with the registered manager, else one taken from the earlier initialiser, else a new
// one, so asking twice yields the same object.
BaseManager& Initialiser::Acquire(const Base::TypeInfo& managerType) {
    if (!inInitialise) {
        throw Base::InvalidOperationError("RegisterManager may only be called from the OnInitialise method");
    }
    if (BaseManager* registered = FindManager(managerType.GetId())) return *registered;

    Engine::Handle<BaseManager> manager = TakeBack(managerType.GetId());
    const bool isNew = !manager;
    if (isNew) manager = CreateManager(managerType);
    // A manager taken back already has its activation from DeactivateEarlierInitialiser.
    ManagerActivation& activation = isNew ? OpenActivation(manager) : *activationMap.At(manager);

    manager->GetGameObject().SetParent(&GetGameObject());
    activation.InitialiseInitialiser(*this, isNew);
    // Registered only after its initialisation, so a manager that throws there is not found by a
    // later Acquire.
    managerMap.Add(managerType.GetId(), manager);
    activation.RegisterInitialiser();
    return *manager;
}

Engine::Handle<BaseManager> Initialiser::TakeBack(std::type_index managerType) {
    if (!earlierInitialiser) return nullptr;
    const Engine::Handle<BaseManager> manager = earlierInitialiser->FindManager(managerType);
    earlierInitialiser->managerMap.Remove(managerType);
    return manager;
}

ManagerActivation& Initialiser::OpenActivation(Engine::Handle<BaseManager> manager) {
    // The reference is to the object that the shared pointer owns, so it stays valid when the map
    // grows.
    return *activationMap.Add(manager, std::make_shared<ManagerActivation>(manager));
}

BaseManager* Initialiser::FindManager(std::type_index managerType) const {
    const Engine::Handle<BaseManager>* manager = managerMap.Find(managerType);
    return manager ? manager->Get() : nullptr;
}

const Initialiser::Components& Initialiser::GetImplementers(std::type_index kind,
                                                            bool (*isMatch)(const Engine::Component&)) {
    // The list is built from the managers registered at the first call for a kind and reused after
    // that, even if empty.
    const auto [entry, isFirstCall] = implementerManagerMap.try_emplace(kind);
    if (isFirstCall) {
        for (const auto& [managerType, manager] : managerMap) {
            if (manager && isMatch(*manager)) entry->second.push_back(manager);
        }
    }
    return entry->second;
}

void Initialiser::InitialisationException(const std::exception_ptr& exception, bool forceHalt) {
    OnInitialisationException(exception, initialisationMarker, forceHalt);
}

double Initialiser::GetRealEpochSeconds() const {
    return Engine::Service<Engine::Clock>().GetUnixTime();
}

void Initialiser::OnInitialise() {
    executionManager = AcquireManager<ExecutionManager>();
    notificationManager = AcquireManager<NotificationManager>();
}

void Initialiser::OnActivate() {
    // Set before the event, so the new state holds while observers run.
    activated = true;
    RaiseAndDropErrors(InitialiserHasActivated);
}

void Initialiser::OnDeactivate() {
    activated = false;
    RaiseAndDropErrors(InitialiserHasDeactivated);
}

void Initialiser::OnShutdown() {
    // Null if OnInitialise failed before acquiring it.
    if (notificationManager) notificationManager->StopListener(this);
}

void Initialiser::OnApplicationPause(bool paused) {
    // Repeats of a state are dropped. A change while not activated is recorded but not passed to
    // OnPause.
    if (paused == previousePauseState) return;
    if (activated) OnPause(paused);
    previousePauseState = paused;
}

void Initialiser::OnApplicationQuit() {
    VantleBehaviour::OnApplicationQuit();
    // Quitting counts as a last pause, which is not repeated if the application was already
    // paused.
    if (previousePauseState) return;
    OnPause(true);
    previousePauseState = true;
}

}  // namespace Quorbit::Hierarchy
