#pragma once

#include "framework/runtime/objects/vantle_scriptable_object.h"
#include "services/monetisation/store/template_store_manager.h"

namespace Game {

/// This game's store sells nothing, so it is never available; its settings are not there to be asked for.
class GameStoreManager : public Template::TemplateStoreManager {
public:
    static void Describe(Base::TypeBuilder<GameStoreManager>& type);

    // Each throws NotImplementedError.
    int GetProductClassCost(ProductClass productClass) const override;
    std::string GetProductClassTitle(ProductClass productClass) const override;
    std::string GetProductClassSubtitle(ProductClass productClass) const override;
    std::string GetCombinedMenuSubtitle() const override;
    std::string GetProductClassMenuSubtitle(ProductClass productClass) const override;
    bool IsProductClassAvailable(ProductClass productClass) const override;
    bool UseCombinedButtonForProductClass(ProductClass productClass) const override;
    SelectMode GetProductClassSelectMode(ProductClass productClass) const override;
    PageMode GetProductClassPageMode(ProductClass productClass) const override;
    Engine::Handle<Engine::GameObject> GetPurchaseEffectObject(ProductClass productClass) const override;
    bool ShowPurchaseEffect(ProductClass productClass) const override;
    int GetDefaultCurrency() const override;
    int GetRewardCurrency() const override;

    /// None.
    std::optional<ProductList> Activate() override { return std::nullopt; }
};

/// What a store of this game would show by default.
class GameStoreAsset : public Quorbit::VantleScriptableObject {
public:
    static void Describe(Base::TypeBuilder<GameStoreAsset>& type);

    Engine::Handle<Engine::Sprite> defaultIcon;
    Engine::Handle<Engine::GameObject> purchaseEffectObject;
};

}  // namespace Game
