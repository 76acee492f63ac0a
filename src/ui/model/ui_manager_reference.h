#pragma once

#include "engine/core/component.h"
#include "framework/runtime/fwd.h"

namespace Quorbit::Ui {

class IUiManager;

/// Finds the UI manager, for a widget that has no node to ask.
class UiManagerReference : public Engine::Component {
public:
    /// The first one on a root object of any loaded scene.
    static Engine::Handle<Initialiser> FindInitialiser();

    /// None until the initialiser has activated, and when there is no initialiser.
    Engine::Handle<IUiManager> GetUiManager() const { return uiManager; }

protected:
    void Awake() override;

private:
    void OnInitialiserActivated();

    Engine::Handle<Initialiser> initialiser;
    Engine::Handle<IUiManager> uiManager;
};

}  // namespace Quorbit::Ui
