/*
 * Tests the store's rules for prices, balances, selection and the combined button through a small
 * store whose answers come from plain data. A test starts the managers, fills in classes and
 * products, and only then asks for the product list, which the base store builds by calling
 * Activate. Purchases and selections go through the products, while balances and flags end up in
 * the save, where the tests read them back. Currency notifications are gathered as text so that
 * their order and number can be checked. The last test covers the game's own store, which has
 * nothing to sell.
 */
#include <limits>

#include "framework/data/save/save_game_manager.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "services/monetisation/store/game_store_manager.h"
#include "support/framework/framework_test.h"

namespace Template {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::ThrowsWith;
using ProductClass = TemplateStoreManager::ProductClass;
using SelectMode = TemplateStoreManager::SelectMode;

// The defaults describe a class that is on offer, has no class cost and allows no selection. A
// class cost of 0 means that each product's own cost applies.
struct ClassSettings {
    int cost = 0;
    SelectMode mode = SelectMode::None;
    bool available = true;
    bool combined = false;
};

// The cost here counts only when the product's class has a cost of 0. A row marked prePurchased
// enters the list as already owned.
struct ProductRow {
    std::string id;
    ProductClass productClass;
    int cost = 0;
    bool prePurchased = false;
};

// A store whose classes and products each test sets before first use.
class FixtureStore : public TemplateStoreManager {
public:
    static void Describe(Base::TypeBuilder<FixtureStore>& type) { type.Extends<TemplateStoreManager>(); }

    int GetProductClassCost(ProductClass c) const override { return Of(c).cost; }
    std::string GetProductClassTitle(ProductClass) const override { return "title"; }
    std::string GetProductClassSubtitle(ProductClass) const override { return "subtitle"; }
    std::string GetCombinedMenuSubtitle() const override { return "combined"; }
    std::string GetProductClassMenuSubtitle(ProductClass) const override { return "menu"; }
    bool IsProductClassAvailable(ProductClass c) const override { return Of(c).available; }
    bool UseCombinedButtonForProductClass(ProductClass c) const override { return Of(c).combined; }
    SelectMode GetProductClassSelectMode(ProductClass c) const override { return Of(c).mode; }
    PageMode GetProductClassPageMode(ProductClass) const override { return PageMode::Nine; }
    Engine::Handle<Engine::GameObject> GetPurchaseEffectObject(ProductClass) const override { return {}; }
    bool ShowPurchaseEffect(ProductClass) const override { return false; }
    int GetDefaultCurrency() const override { return 120; }
    int GetRewardCurrency() const override { return 5; }

    // Turns the rows into products in row order, which matters because the first bought product of
    // a class may become its selection. Rows added after the list has been built would not be seen
    // by a test that relies on this call.
    std::optional<ProductList> Activate() override {
        ProductList list;
        for (const ProductRow& row : products)
            list.push_back(std::make_shared<Product>(this, row.id, row.id, Engine::Handle<Engine::Sprite>(),
                                                     Engine::Handle<Engine::Sprite>(), row.productClass,
                                                     row.prePurchased, row.cost));
        return list;
    }

    std::map<ProductClass, ClassSettings> classes;
    std::vector<ProductRow> products;

private:
    // A class that a test did not mention gets the default settings. The lookup uses find, so
    // asking about a class never adds it to the map, and the result is a copy.
    ClassSettings Of(ProductClass c) const {
        const auto found = classes.find(c);
        return found == classes.end() ? ClassSettings{} : found->second;
    }
};

// Has no behaviour of its own: it is the listener that the subscription is registered under, while
// the lambda passed to Listen does the work.
struct Ear : Base::Tracked, Quorbit::NotificationManagement::INotificationListener {};

class StoreTest : public Testing::FrameworkTest {
protected:
    StoreTest() { Base::GetTypes().Add<FixtureStore>("FixtureStore").Add<Game::GameStoreManager>("GameStoreManager"); }

    // Starts the save manager along with the store, since balances and purchases are kept there.
    // The listener is added last, so changes holds only what happens after the start. The returned
    // store still has no classes or products, and the test must set them before its first lookup.
    FixtureStore& Start() {
        StartManagers<Quorbit::SaveGameManager, FixtureStore>();
        store = GetManager<FixtureStore>();
        GetManager<Quorbit::NotificationManagement::NotificationManager>()
            ->Listen<TemplateStoreManager::CurrencyChangeNotification>(&ear, [this](const auto& change) {
                changes.push_back(fmt::format("{} -> {}", change.From, change.To));
            });
        return *store;
    }

    // Asks the store for its list on each call, so the first lookup may be what builds it. The
    // list must have a value, as it is dereferenced unchecked, and an unknown id gives null.
    TemplateStoreManager::ProductPointer Product(const std::string& id) {
        for (const auto& product : *store->GetProductList()) {
            if (product->Id == id) return product;
        }
        return nullptr;
    }
    std::vector<std::string> Ids(const TemplateStoreManager::ProductList& products) {
        std::vector<std::string> ids;
        for (const auto& product : products) ids.push_back(product->Id);
        return ids;
    }
    // Reads the flag from the save rather than from the product, so it shows that a change was
    // stored and not just held in memory.
    bool Saved(const std::string& key) { return GetManager<Quorbit::SaveGameManager>()->GetBoolean(key); }

    Engine::Handle<FixtureStore> store;
    Ear ear;
    std::vector<std::string> changes;
};

TEST_F(StoreTest, APurchaseChargesTheClassCostOrElseTheProductsOwnAndIsKept) {
    auto& shop = Start();
    shop.classes = {{ProductClass::Premium, {.cost = 50}}, {ProductClass::Basic, {.cost = 0}}};
    shop.products = {{"cap", ProductClass::Premium}, {"hat", ProductClass::Premium}, {"boot", ProductClass::Basic, 30}};
    EXPECT_EQ(shop.GetCurrency(), 120);

    // Premium has a class cost, so the cap takes 50 from the starting 120 and leaves 70.
    Product("cap")->Purchase();
    EXPECT_EQ(shop.GetCurrency(), 70);
    EXPECT_TRUE(Product("cap")->GetPurchased());
    EXPECT_TRUE(Saved("StoreManager_Purchased_cap"));
    EXPECT_EQ(GetManager<Quorbit::SaveGameManager>()->GetInt("StoreManager_Currency"), 70);
    // The hat is the one Premium product not yet bought, and its cost of 50 is within the 70 left.
    EXPECT_EQ(shop.GetAffordableProductCount(ProductClass::Premium), 1);
    EXPECT_EQ(shop.GetProductsRemainingMap().At(ProductClass::Premium), 1);

    // Basic has a class cost of 0, so the boot's own cost of 30 is charged: 70 - 30 = 40.
    Product("boot")->Purchase();
    EXPECT_EQ(shop.GetCurrency(), 40);
    // The boot was the only Basic product, and a bought product no longer counts as affordable,
    // although the remaining 40 would cover its cost.
    EXPECT_EQ(shop.GetAffordableProductCount(ProductClass::Basic), 0);
    EXPECT_THAT(changes, ElementsAre("120 -> 70", "70 -> 40"));

    // An equal balance announces nothing; an award adds.
    shop.SetCurrency(40);
    shop.AwardCurrency(15);
    // This raises the balance by 10000, from 55 to 10055, and is announced like any other change.
    shop.SetDebugAddCurrency(1);
    EXPECT_EQ(shop.GetCurrency(), 10055);
    EXPECT_THAT(changes, ElementsAre("120 -> 70", "70 -> 40", "40 -> 55", "55 -> 10055"));

    // A balance saved at the top of its range stays there rather than wrapping.
    GetManager<Quorbit::SaveGameManager>()->SetInt("StoreManager_Currency", std::numeric_limits<int>::max());
    // The balance was written straight to the save, so the award has to start from the saved
    // value. A store working from its own copy would end at 10070 instead.
    shop.AwardCurrency(15);
    EXPECT_EQ(shop.GetCurrency(), std::numeric_limits<int>::max());
}

TEST_F(StoreTest, AFailedPurchaseSaysWhyAndChangesNothing) {
    auto& shop = Start();
    // Basic is left out on purpose and takes the default settings, so it is on offer and its
    // products use their own costs.
    shop.classes = {{ProductClass::Premium, {.cost = 500}}, {ProductClass::Special, {.available = false}}};
    shop.products = {{"owned", ProductClass::Basic, 10, true}, {"dear", ProductClass::Premium}};
    // Built by hand because the list holds no product of a class that is not on offer, so Product
    // could not find one.
    TemplateStoreManager::Product hidden(store, "hidden", "hidden", {}, {}, ProductClass::Special, false, 1);

    // Each product has a single reason to fail, so the messages cannot mask one another: the owned
    // one costs 10 and the hidden one 1, both within the balance of 120, while the dear one is on
    // offer but costs 500.
    EXPECT_THAT([&] { Product("owned")->Purchase(); }, ThrowsWith<Base::InvalidOperationError>("Already purchased"));
    EXPECT_THAT([&] { hidden.Purchase(); }, ThrowsWith<Base::InvalidOperationError>("Product is not available"));
    EXPECT_THAT([&] { Product("dear")->Purchase(); }, ThrowsWith<Base::InvalidOperationError>("Cannot afford product"));
    // Ownership goes one way: clearing it is refused with an error rather than ignored.
    EXPECT_THAT([&] { Product("owned")->SetPurchased(false); },
                ThrowsWith<Base::InvalidOperationError>("Cannot unpurchase products"));
    EXPECT_EQ(shop.GetCurrency(), 120);
    EXPECT_FALSE(Product("dear")->GetPurchased());
    EXPECT_THAT(changes, IsEmpty());
    // A class that is not on offer lists none of its products.
    EXPECT_THAT(Ids(*shop.GetProductList()), ElementsAre("owned", "dear"));
}

TEST_F(StoreTest, ASingleSelectionClassKeepsOneSelectedAndStartsWithTheFirstBought) {
    auto& shop = Start();
    // The four classes cover each way a selection can behave: single with a class cost, multiple,
    // single without a class cost, and none.
    shop.classes = {{ProductClass::Basic, {.cost = 10, .mode = SelectMode::Single}},
                    {ProductClass::Premium, {.cost = 10, .mode = SelectMode::Multiple}},
                    {ProductClass::Special, {.cost = 0, .mode = SelectMode::Single}},
                    {ProductClass::Environment, {.cost = 10}}};
    shop.products = {{"a", ProductClass::Basic},
                     {"b", ProductClass::Basic, 0, true},
                     {"c", ProductClass::Basic, 0, true},
                     {"m1", ProductClass::Premium},
                     {"m2", ProductClass::Premium},
                     {"s", ProductClass::Special, 5, true},
                     {"plain", ProductClass::Environment, 0, true}};

    // Building the list selects the first bought product of each single class with a class cost.
    EXPECT_EQ(shop.GetSelectedProduct(ProductClass::Basic), Product("b"));
    // The bought product s is passed over because its class has no class cost. With nothing
    // selected, a single class answers null and does not throw.
    EXPECT_EQ(shop.GetSelectedProduct(ProductClass::Special), nullptr);

    // Selecting c clears b, and the cleared state is written to the save as well, so b would not
    // come back as selected from there.
    Product("c")->SetSelected(true);
    EXPECT_THAT(Ids(shop.GetSelectedProducts(ProductClass::Basic)), ElementsAre("c"));
    EXPECT_FALSE(Saved("StoreManager_Selected_b"));
    // Neither product is bought, so selecting does not depend on owning. In a multiple class the
    // second selection leaves the first alone.
    Product("m1")->SetSelected(true);
    Product("m2")->SetSelected(true);
    EXPECT_THAT(Ids(shop.GetSelectedProducts(ProductClass::Premium)), ElementsAre("m1", "m2"));

    // A product that cannot be selected stays unselected.
    Product("plain")->SetSelected(true);
    EXPECT_FALSE(Product("plain")->GetSelected());
    // Asking for the one selected product is an error in a multiple class even though m1 and m2
    // are selected. A class without selection rejects the plural question too, instead of giving
    // an empty list.
    EXPECT_THAT([&] { shop.GetSelectedProduct(ProductClass::Premium); },
                ThrowsWith<Base::ArgumentError>(
                    "Product class: Premium: mode: Multiple: does not have a single selected product"));
    EXPECT_THAT([&] { shop.GetSelectedProducts(ProductClass::Environment); },
                ThrowsWith<Base::ArgumentError>("Product class: Environment: mode: None: cannot have selected items"));
}

TEST_F(StoreTest, TheCombinedClassIsTheDearestAffordableOneOrElseTheDearest) {
    auto& shop = Start();
    shop.classes = {{ProductClass::Basic, {.cost = 30}},
                    {ProductClass::Premium, {.cost = 80, .combined = true}},
                    {ProductClass::Special, {.cost = 200, .combined = true}},
                    {ProductClass::Environment, {.cost = 0, .combined = true}}};
    shop.products = {{"a", ProductClass::Basic},
                     {"p", ProductClass::Premium},
                     {"s", ProductClass::Special},
                     {"e", ProductClass::Environment, 5}};
    EXPECT_TRUE(shop.GetShowCombined());
    // A class under the combined button loses its own button, so Basic is shown by itself and
    // Premium is not.
    EXPECT_TRUE(shop.ShowProductClass(ProductClass::Basic));
    EXPECT_FALSE(shop.ShowProductClass(ProductClass::Premium));
    std::vector<ProductClass> combined;
    // Environment is visited although its class cost is 0: membership depends on the combined
    // setting alone.
    shop.ForEachCombined([&](ProductClass c) { combined.push_back(c); });
    EXPECT_THAT(combined, ElementsAre(ProductClass::Premium, ProductClass::Special, ProductClass::Environment));

    // With 120 only Premium at 80 can be paid for, and with 300 both can, so Special at 200 wins.
    // With 10 neither can, and the dearest is taken. Environment never wins, even at 10, because
    // classes with a class cost of 0 are not candidates.
    for (const auto& [balance, expected] : std::vector<std::pair<int, ProductClass>>{
             {120, ProductClass::Premium}, {300, ProductClass::Special}, {10, ProductClass::Special}}) {
        shop.SetCurrency(balance);
        EXPECT_EQ(shop.GetCombinedProductClass(), expected) << balance;
    }
    // Now every combined class has a cost of 0, which leaves no candidate, and the call throws
    // rather than picking one.
    shop.classes[ProductClass::Premium].cost = 0;
    shop.classes[ProductClass::Special].cost = 0;
    EXPECT_THROW(shop.GetCombinedProductClass(), Base::InvalidOperationError);
}

TEST_F(StoreTest, TheGamesStoreSellsNothing) {
    StartManagers<Quorbit::SaveGameManager, Game::GameStoreManager>();
    auto& shop = *GetManager<Game::GameStoreManager>();
    // The list is absent, not empty, and this goes with the store being unavailable. The map can
    // still be walked: it has an entry for each of the four classes, with no products in it.
    EXPECT_FALSE(shop.GetProductList().has_value());
    EXPECT_FALSE(shop.GetAvailable());
    ASSERT_EQ(shop.GetProductMap().size(), 4u);
    for (const auto& [productClass, products] : shop.GetProductMap()) EXPECT_THAT(products, IsEmpty());
    // Prices and the starting balance throw here, so code that may meet this store has to look at
    // its availability before asking for them.
    EXPECT_THROW(shop.GetDefaultCurrency(), Base::NotImplementedError);
    EXPECT_THROW(shop.GetProductClassCost(ProductClass::Basic), Base::NotImplementedError);
}

}  // namespace
}  // namespace Template
