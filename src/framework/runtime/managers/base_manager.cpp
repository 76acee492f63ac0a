/*
 * Ties a manager's owned objects and pause state to the manager's life, which ManagerActivation
 * drives by calling the hooks. Adopt puts an object in the ordinary set, PersistManagedObject
 * moves it to the persistent one, and ReleaseManagedObject or DisposeAll ends it. Deactivation
 * disposes the first set and shut-down the second, so persistent objects survive a handover. Drop
 * passes ownership to ReleasedObjects until the frame ends.
 */
#include "framework/runtime/managers/base_manager.h"

#include "base/numbers.h"
#include "base/text.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit {
namespace {

/// Keeps released objects to the end of the frame, since they often release themselves and then carry on.
class ReleasedObjects final : public Engine::System {
public:
    ReleasedObjects() : System({Engine::Phase::EndOfFrame}) {}

    void Keep(std::shared_ptr<void> object) { objects.push_back(std::move(object)); }
    // The list is swapped out before the old one is destroyed. A destructor that releases further
    // objects then adds to the new list, which waits for the next end of frame.
    void Step(Engine::Phase) override { std::exchange(objects, {}); }

private:
    std::vector<std::shared_ptr<void>> objects;
};

[[noreturn]] void ThrowInBothSets() {
    throw Base::InvalidOperationError("Managed object was both persistent and non-persistent");
}

}  // namespace

void BaseManager::Describe(Base::TypeBuilder<BaseManager>& type) {
    type.Extends<VantleBehaviour>();
}

void BaseManager::ValidateManager() const {
    if (!owningInitialiser) {
        throw Base::InvalidOperationError("Manager has been shut down and cannot be used at this point in time");
    }
}

std::string BaseManager::GetAssetFilename() const {
    return Base::ToLower(HierarchyHelper::GetSimpleName(GetType()));
}

int BaseManager::GetEpochSeconds() const {
    return Base::TruncateToInt(GetRealEpochSeconds());
}

void BaseManager::Adopt(IManaged& object, std::shared_ptr<void> ownership, const std::function<void()>& initialise) {
    // One that already has a manager refuses below, and must not be left here for this one to dispose.
    if (!object.GetOwner()) managedObjectMap.Set(&object, std::move(ownership));
    // The object is in the set by now, so its OnInitialise can already persist or release it.
    initialise();
}

void BaseManager::PersistManagedObject(IManaged& object) {
    const std::shared_ptr<void>* ownership = managedObjectMap.Find(&object);
    // Added before it is removed, so that a plain object keeps an owner throughout. An object that
    // is already persistent is neither added nor removed, and the call changes nothing.
    const bool wasAdded = persistentManagedObjectMap.TryAdd(&object, ownership ? *ownership : nullptr);
    const bool wasRemoved = managedObjectMap.Remove(&object);
    if (wasRemoved && !wasAdded) ThrowInBothSets();
    if (wasAdded && !wasRemoved) {
        throw Base::InvalidOperationError(
            "Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    }
}

void BaseManager::ReleaseManagedObject(IManaged& object) {
    const Engine::Handle<IManaged> released = &object;
    object.Dispose();
    const bool wasManaged = Drop(managedObjectMap, released);
    const bool wasPersistent = Drop(persistentManagedObjectMap, released);
    if (wasManaged && wasPersistent) ThrowInBothSets();
    if (!wasManaged && !wasPersistent) {
        throw Base::InvalidOperationError(
            "Object is not owned by this manager. Ensure {}.Create/RegisterManagedObject was called",
            HierarchyHelper::GetSimpleName(GetType()));
    }
}

bool BaseManager::Drop(ManagedSet& set, Engine::Handle<IManaged> object) {
    if (const auto* ownership = set.Find(object)) Engine::Shared<ReleasedObjects>().Keep(*ownership);
    return set.Remove(object);
}

// Disposing one object may release others. All stay in the set until the end, so that doing so is never an error.
void BaseManager::DisposeAll(ManagedSet& set) {
    const auto objects = set.GetKeys();
    for (const auto& object : objects) {
        // If disposing A releases B, B is disposed and dropped there, fails Contains here, and is
        // not disposed twice.
        if (object && set.Contains(object)) object->Dispose();
    }
    for (const auto& object : objects) Drop(set, object);
}

void BaseManager::ForEachManaged(const std::function<void(IManaged&)>& action) const {
    for (const ManagedSet* set : {&managedObjectMap, &persistentManagedObjectMap}) {
        for (const auto& object : set->GetKeys()) {
            if (object && set->Contains(object)) action(*object);
        }
    }
}

int BaseManager::GetManagedCount() const {
    return static_cast<int>(managedObjectMap.size() + persistentManagedObjectMap.size());
}

void BaseManager::OnActivate(bool) {
    ChangePauseState(false);
}

void BaseManager::OnDeactivate() {
    ChangePauseState(true);
    DisposeAll(managedObjectMap);
}

void BaseManager::OnShutdown() {
    DisposeAll(persistentManagedObjectMap);
    CloseWrapper();
}

void BaseManager::OnApplicationQuit() {
    VantleBehaviour::OnApplicationQuit();
    ChangePauseState(true);
}

void BaseManager::ChangePauseState(bool paused) {
    // A new manager starts unpaused, so its first OnActivate brings no OnPause(false). After a
    // handover OnDeactivate has left the state true, and the same call does report the change.
    if (paused == previousePauseState) return;
    OnPause(paused);
    previousePauseState = paused;
}

ManagerActivation::ManagerActivation(Engine::Handle<BaseManager> target) : manager(target) {
    // A refused second claim leaves the flag true, so the first holder keeps the manager until its
    // Complete.
    if (std::exchange(manager->hasActivation, true)) {
        throw Base::InvalidOperationError("Manager is already being activated");
    }
}

void ManagerActivation::InitialiseInitialiser(Initialiser& initialiser, bool initial) {
    manager->owningInitialiser = &initialiser;
    if (initial) manager->OnInitialise();
}

void ManagerActivation::ShutdownInitialiser() {
    // The owner is cleared last, since objects disposed in OnShutdown still find the initialiser
    // and its event bus through it.
    manager->OnShutdown();
    manager->SetEnabled(false);
    manager->owningInitialiser = nullptr;
}

void ManagerActivation::Complete() {
    // The handle is emptied, so a second call does nothing, and no hook may be called through this
    // activation afterwards.
    if (const auto held = std::exchange(manager, nullptr)) held->hasActivation = false;
}

}  // namespace Quorbit
