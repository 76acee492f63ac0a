#pragma once

#include <string>

#include "engine/core/component.h"
#include "framework/data/balance/idle_enums.h"
#include "template/fwd.h"

namespace Template {
class IdleTemplateGameManager;
class MetaDataStorageIdleHardCurrencyItem;
}  // namespace Template

namespace Game {

/// A part of the world that the game manager finds in the asset scene and sets up. It stays disabled until then. The
/// game's controllers derive from it.
class IdleController : public Engine::Component {
public:
    using HardCurrencyItem = Engine::Handle<Template::MetaDataStorageIdleHardCurrencyItem>;

    virtual void Setup(Template::IdleTemplateGameManager& idleGameManager);
    virtual void Shutdown();

    /// The world has been switched.
    virtual void Reset() = 0;
    virtual void Restart() {}
    virtual void RefreshData() {}

    /// None before Setup.
    Engine::Handle<Template::IdleTemplateGameManager> GetGameManager() const { return gameManager; }
    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnUpgradeLevelChanged(Template::IdleUpgrade, int /*level*/) {}
    virtual void OnAreaUpgradeLevelChanged(const std::string& /*upgradeId*/, Template::AreaId, int /*level*/) {}
    virtual void OnHardCurrencyItemLevelChanged(HardCurrencyItem, int /*level*/) {}

private:
    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
};

}  // namespace Game
