#pragma once

#include <string>
#include <vector>

#include "game/world/buildings/custom_locations.h"
#include "game/world/fwd.h"
#include "template/economy/idle_controller.h"

namespace Game {

/// A way out of the world. It walks the characters that it takes to itself, and removes them there.
class WorldExitController : public IdleController {
public:
    static void Describe(Base::TypeBuilder<WorldExitController>& type);

    void Setup(Template::IdleTemplateGameManager& idleGameManager) override;

    const std::string& GetExitId() const { return exitId; }
    /// Higher is preferred.
    int GetPriority() const { return priority; }
    CharacterTypeTarget GetCharacterTargetType() const { return characterTargetType; }

    /// Takes only exactly its own type of character.
    virtual bool Add(Character& character);
    /// Lets the character go, and leaves it idle. Always answers false.
    virtual bool Remove(Character& character);
    virtual bool CanRemove(const Character& character) const;
    virtual CustomNavigationTarget GetCustomNavigationTarget(const std::string& customLocation,
                                                             const Actions::ActionContext& callingCharacter) const;

protected:
    void Start() override;
    void Update() override;

    void Take(Character& character, const NavigationTarget& destination);
    /// Removes those who have come near, and sends those who have stopped on again. True when anyone has gone.
    bool WalkCharactersIn(const std::function<NavigationTarget()>& getDestination);
    bool IsAnyoneComing() const { return !characters.empty(); }
    void ForgetCharacters() { characters.clear(); }

private:
    std::string exitId;
    int priority = 0;
    CharacterTypeTarget characterTargetType = CharacterTypeTarget::Both;
    std::vector<Waypoint> waypoints;

    CustomLocations customLocations;
    std::vector<Engine::Handle<Character>> characters;
};

namespace Demo {

/// An exit that stays where it is. It does not support switching or restarting the world.
class DemoExitController : public WorldExitController {
public:
    void Reset() override;
    void Restart() override;
};

}  // namespace Demo

/// A place from which a character could give up and leave.
class AbandonWorldPoint : public Engine::Component {
public:
    const NavigationTarget& GetNavigationTarget() const { return navigationTarget; }

protected:
    void Awake() override { navigationTarget = NavigationTarget(GetTransform()); }

private:
    NavigationTarget navigationTarget;
};

class DeparturePoint : public Engine::Component {};

}  // namespace Game
