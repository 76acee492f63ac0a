#pragma once

#include "base/event.h"
#include "engine/core/component.h"
#include "game/world/fwd.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"

namespace Game {

/// The popup over a building that sells its unlock or its next level. While it is open, the building's close-up camera
/// has the view, and the player can neither drag nor tap other buildings. The popups may share one close button
/// node, which then closes whichever of them is open, and one buy button node, which the open popup enables only
/// while the camp can pay for what it sells.
class BuildingMenu : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<BuildingMenu>& type);

    void Start() override;
    void Update() override;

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
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> closeButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> buyButton;
    Base::Connection closing;
    bool open = false;
};

}  // namespace Game
