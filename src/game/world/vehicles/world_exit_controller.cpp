/*
 * Keeps a list of characters bound for an exit and removes each from the world once it is close
 * enough. Add checks the type and passes the character to Take, which lists it and sends it off;
 * Update then has WalkCharactersIn go through the list every frame. Derived exits can call Take
 * and WalkCharactersIn with a destination of their own.
 */
#include "game/world/vehicles/world_exit_controller.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

/// Characters this near an exit have gone through it.
constexpr float exitReach = 2.0f;
constexpr float vanishDelay = 0.1f;
constexpr int exitLayer = 10;

}  // namespace

void WorldExitController::Describe(Base::TypeBuilder<WorldExitController>& type) {
    type.Extends<IdleController>()
        .Field("id", &WorldExitController::exitId)
        .Field("priority", &WorldExitController::priority)
        .Field("characterTargetType", &WorldExitController::characterTargetType)
        .Field("waypoints", &WorldExitController::waypoints);
}

void WorldExitController::Start() {
    GetGameObject().SetLayer(exitLayer);
}

void WorldExitController::Setup(Template::IdleTemplateGameManager& idleGameManager) {
    IdleController::Setup(idleGameManager);
    // GetCustomNavigationTarget searches these locations, so Setup has to run before the first
    // lookup.
    if (!waypoints.empty()) customLocations = CustomLocations(waypoints);
}

// A character of another type is refused and left untouched.
bool WorldExitController::Add(Character& character) {
    if (character.GetCharacterType() != characterTargetType) return false;
    Take(character, NavigationTarget(GetTransform()));
    return true;
}

void WorldExitController::Take(Character& character, const NavigationTarget& destination) {
    // The list is not searched for the character first, so callers must not hand over one that is
    // already in it.
    characters.push_back(&character);
    character.SetCurrentExitController(this);
    character.AddCollisionSphere();
    character.SetDestination(destination);
}

bool WorldExitController::Remove(Character& character) {
    const auto found = std::ranges::find_if(characters, [&](const auto& entry) { return entry.Get() == &character; });
    if (found == characters.end()) return false;
    characters.erase(found);
    character.SetCurrentExitController(nullptr);
    character.SetIdle();
    return false;
}

// Compares by identity, as Remove does: the very same object has to be in the list.
bool WorldExitController::CanRemove(const Character& character) const {
    return std::ranges::any_of(characters, [&](const auto& entry) { return entry.Get() == &character; });
}

CustomNavigationTarget WorldExitController::GetCustomNavigationTarget(const std::string& customLocation,
                                                                      const Actions::ActionContext&) const {
    // Without waypoints no locations were built, so the answer is an empty target.
    if (waypoints.empty()) return {};
    return {customLocations.Find(customLocation).target, nullptr};
}

void WorldExitController::Update() {
    WalkCharactersIn([this] { return NavigationTarget(GetTransform()); });
}

bool WorldExitController::WalkCharactersIn(const std::function<NavigationTarget()>& getDestination) {
    bool anyoneGone = false;
    const Base::Vec3 here = GetTransform().GetPosition();
    // Runs from the back, so erasing an entry leaves the indices still to come valid.
    for (auto i = characters.size(); i-- > 0;) {
        // The calls below reach into the characters, and the list may be shorter afterwards. If it
        // has shrunk to two entries when i is 3, then 3 and 2 are skipped and the loop goes on at
        // 1.
        if (i >= characters.size()) continue;
        // Copied, not referenced, because the entry is erased before the character is used for the
        // last time.
        const Engine::Handle<Character> character = characters[i];
        if (!character) {
            characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (Base::Distance(character->GetTransform().GetPosition(), here) <= exitReach) {
            // Taken off the list at once, so that the next frames do not meet it again while it
            // waits out the delay.
            characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
            character->SelfDestroy(vanishDelay);
            anyoneGone = true;
        } else if (character->GetAgentHasStopped() && !character->IsTeleportingToExit() && character->IsAgentActive()) {
            // Only a character that has come to a halt short of the exit is sent again; one still
            // walking keeps its path. The destination is asked for at this moment, so it is
            // current.
            character->SetDestination(getDestination());
        }
    }
    // Entries whose character had already disappeared do not count as having gone through.
    return anyoneGone;
}

namespace Demo {

void DemoExitController::Reset() {
    throw Base::NotImplementedError("An exit that stays in place cannot be reset");
}

void DemoExitController::Restart() {
    throw Base::NotImplementedError("An exit that stays in place cannot be restarted");
}

}  // namespace Demo
}  // namespace Game
