#include "framework/data/sheets/base_data_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Quorbit::DataManagement;

struct Ration : MetaDataStorageNode {
    static void Describe(Base::TypeBuilder<Ration>& type) {
        type.Extends<MetaDataStorageNode>().Field("price", &Ration::price);
    }
    int price = 0;
};
struct Dessert : Ration {};
struct Motto : ApplicationDataStorageNode {};

struct Quartermaster : BaseDataManager {
    void LoadRemoteData(std::function<void()>) override {}
    using BaseDataManager::GetMetaDataStorage;
    using BaseDataManager::LoadMetaDataStorage;
};

std::vector<int> PricesOf(const std::vector<Engine::Handle<Ration>>& rows) {
    std::vector<int> prices;
    prices.reserve(rows.size());
    for (const auto& row : rows) prices.push_back(row->price);
    return prices;
}

class Sheets : public FrameworkTest {
protected:
    Sheets() {
        Base::GetTypes().Add<Ration>("Ration").Add<Dessert>("Dessert").Add<Motto>("Motto");
        Base::GetTypes().Add<Quartermaster>("Quartermaster");
        AddContent("Menu", R"({"components": {"MetaDataStorage": {"asset": "@Rows"}}})");
        AddRows(R"("Dessert": [{"price": 9}], "Ration": [{"price": 1}, {"price": 2}])");
    }

    void AddRows(const std::string& groups) {
        AddContent("Rows", R"({"type": "MetaDataStorageAsset", "rows": {)" + groups + "}}");
    }
};

TEST_F(Sheets, QueriesFollowGroupOrderAndTellExactFromDerivedClasses) {
    const auto storage = Engine::GetResources().Load<MetaDataStorage>("Menu");
    EXPECT_EQ(PricesOf(storage->GetDataStorage<Ration>()), (std::vector{9, 1, 2}));
    EXPECT_EQ(PricesOf(storage->GetAsset()->GetSpecificDataStorage<Ration>()), (std::vector{1, 2}));
    EXPECT_EQ(storage->GetSingleDataStorage<Dessert>()->asset, storage->GetAsset());
    EXPECT_THAT([&] { storage->GetSingleDataStorage<Ration>(); },
                ThrowsWith<Base::InvalidOperationError>("There must be exactly 1: Ration data entry (currently 3)"));
    EXPECT_THROW(storage->GetAsset()->GetDataStorageList<Dessert>(), Base::InvalidCastError);
}

TEST_F(Sheets, ABadRowNamesItsFileAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Ration": [{}, {"price": "free"}])", "Rows.jsonc: field 'rows': Ration 1: field 'price'"},
        {R"("Soup": [])", "'Soup' is not a class of row"},
        {R"("Motto": [{}])", "Rows.jsonc: a 'Motto' does not belong in this sheet"},
    };
    for (const auto& [groups, message] : cases) {
        AddRows(groups);
        EXPECT_THAT([] { Engine::GetResources().Load<MetaDataStorage>("Menu"); },
                    ThrowsWith<Base::ContentError>(message));
    }
}

TEST_F(Sheets, ADataManagerUnloadsItsSheetsAndItsSuccessorReadsThemAfresh) {
    for (int run = 0; run < 2; ++run) {
        const auto manager = StartManagers<Quartermaster>()->GetManager<Quartermaster>();
        EXPECT_THAT([&] { manager->GetMetaDataStorage<Dessert>(); },
                    ThrowsWith<Base::ArgumentError>("sheets: Dessert"));
        manager->LoadMetaDataStorage({}, "Menu");
        Step(2);
        const auto dessert = manager->GetMetaDataStorage<Dessert>().at(0);
        EXPECT_EQ(dessert->price++, 9);

        StartManagers<>();
        EXPECT_FALSE(dessert);
    }
}

}  // namespace
}  // namespace Testing
