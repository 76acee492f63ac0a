#pragma once

#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Game {

/// The popup over a building that sells its unlock or its next level. While it is open, the building's close-up camera
/// has the view, and the player can neither drag nor tap other buildings.
class BuildingMenu : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<BuildingMenu>& type);

    /// Takes the view either way; only Close gives it back.
    void ToggleOpen(bool toggle);
    void Close();
    void Buy();
    void UpdateCost(int cost);

private:
    Building& GetBuilding() const;
    void HoldView(bool hold) const;

    Engine::Handle<Engine::Animator> thisAnimator;
    Engine::Handle<Engine::RichText> costText;
};

}  // namespace Game
