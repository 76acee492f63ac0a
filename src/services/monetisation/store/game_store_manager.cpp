/*
 * Answers the store's settings queries by throwing one shared error, and describes the store and
 * its asset to the type system. The base class can still be asked whether the store is available:
 * Activate yields no list, so GetProductList returns before it reaches any of these overrides.
 */
#include "services/monetisation/store/game_store_manager.h"

#include "base/errors.h"
#include "engine/canvas/sprite.h"
#include "engine/core/game_object.h"

namespace Game {
namespace {

// Being marked as not returning lets the overrides below call it without a return value of their
// own.
[[noreturn]] void NotThere() {
    throw Base::NotImplementedError("The game's store has no products");
}

}  // namespace

void GameStoreManager::Describe(Base::TypeBuilder<GameStoreManager>& type) {
    type.Extends<Template::TemplateStoreManager>();
}

int GameStoreManager::GetProductClassCost(ProductClass) const {
    NotThere();
}
std::string GameStoreManager::GetProductClassTitle(ProductClass) const {
    NotThere();
}
std::string GameStoreManager::GetProductClassSubtitle(ProductClass) const {
    NotThere();
}
std::string GameStoreManager::GetCombinedMenuSubtitle() const {
    NotThere();
}
std::string GameStoreManager::GetProductClassMenuSubtitle(ProductClass) const {
    NotThere();
}
bool GameStoreManager::IsProductClassAvailable(ProductClass) const {
    NotThere();
}
// ShowProductClass and GetShowCombined test for products first, so with none they answer false
// without getting here.
bool GameStoreManager::UseCombinedButtonForProductClass(ProductClass) const {
    NotThere();
}
GameStoreManager::SelectMode GameStoreManager::GetProductClassSelectMode(ProductClass) const {
    NotThere();
}
GameStoreManager::PageMode GameStoreManager::GetProductClassPageMode(ProductClass) const {
    NotThere();
}
Engine::Handle<Engine::GameObject> GameStoreManager::GetPurchaseEffectObject(ProductClass) const {
    NotThere();
}
bool GameStoreManager::ShowPurchaseEffect(ProductClass) const {
    NotThere();
}
// The base's GetCurrency passes this as an argument, so it runs, and throws, even if a balance has
// been saved.
int GameStoreManager::GetDefaultCurrency() const {
    NotThere();
}
int GameStoreManager::GetRewardCurrency() const {
    NotThere();
}

void GameStoreAsset::Describe(Base::TypeBuilder<GameStoreAsset>& type) {
    type.Extends<Quorbit::VantleScriptableObject>()
        .Field("defaultIcon", &GameStoreAsset::defaultIcon)
        .Field("purchaseEffectObject", &GameStoreAsset::purchaseEffectObject);
}

}  // namespace Game
