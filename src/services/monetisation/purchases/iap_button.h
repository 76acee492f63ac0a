#pragma once

#include "framework/runtime/objects/vantle_behaviour.h"

namespace Template {
class TemplateIapManager;
}

namespace Template::Iap {

/// A control that buys or restores through the purchase manager. Presses reach it through controls wired in scenes.
class IapButton : public Quorbit::VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<IapButton>& type);

    virtual bool GetActive() const { return false; }
    virtual void OnPressed() {}
    /// No button is given a manager here.
    Engine::Handle<TemplateIapManager> GetIapManager() const { return nullptr; }
};

class NoAdsPurchaseButton : public IapButton {
public:
    static void Describe(Base::TypeBuilder<NoAdsPurchaseButton>& type);
};

/// Shown only where the store needs the player to ask for a restore.
class RestorePurchasesButton : public IapButton {
public:
    static void Describe(Base::TypeBuilder<RestorePurchasesButton>& type);

    bool GetActive() const override;
    void OnPressed() override;
};

}  // namespace Template::Iap
