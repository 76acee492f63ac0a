#include "framework/data/save/key_pattern.h"
#include "framework/data/save/template_save_game_manager_data.h"
#include "save_test.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using Catalogue = Template::TemplateSaveGameManagerData;

TEST(KeyPatternTest, ExpandsRangesAndSets) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"plain", {"plain"}},
        {"a[1-3]z", {"a1z", "a2z", "a3z"}},
        {R"(w["00"8-10])", {"w08", "w09", "w10"}},
        {"k{a,b,}", {"ka", "kb", "k"}},
        {"{a,b}[1-2]", {"a1", "b1", "a2", "b2"}},
        {"[2147483647-2147483647]", {"2147483647"}},
        {"a[3-1]", {}},
        {"a[1]-2", {}},
        {"a[x-2]{b,c}", {}},
        {R"(a["001-2])", {}},
        {"a{b", {}},
    };
    for (const auto& [pattern, keys] : cases) EXPECT_EQ(Template::KeyPattern::ExpandKey(pattern), keys) << pattern;
}

class LegacyRecoveryTest : public SaveTest {
protected:
    Engine::Handle<Catalogue> AddCatalogue(const std::string& fields) {
        AddContent("SaveGame/Data", R"({ "type": "TemplateSaveGameManagerData", )" + fields + "}");
        return Engine::GetResources().Load<Catalogue>("SaveGame/Data");
    }
};

TEST_F(LegacyRecoveryTest, MovesWhatItCanReadAndLeavesTheRest) {
    AddCatalogue(R"("complete": true, "map": { "level[1-3]": "Int", "sound": "Bool", "name": "String", "zoom": "Float",
                                              "{money,gold}": "Double", "{stock,torn}": "Dictionary" })");
    auto& preferences = GetPreferences();
    preferences.SetInt("level1", 0);
    preferences.SetString("level2", "seven");
    preferences.SetInt("sound", 1);
    preferences.SetString("name", "");
    preferences.SetFloat("zoom", 1.5f);
    preferences.SetString("money", "100");
    preferences.SetString("gold", "lots");
    preferences.SetString("stock", R"({"tents":2})");
    preferences.SetString("torn", R"({"tents")");
    preferences.SetInt("unlisted", 1);

    Launch(/*firstSession=*/false);
    EXPECT_EQ(GetStoredText(), R"({"level1":0,"sound":true,"name":"","zoom":1.5,"money":100.0,)"
                               R"("stock":{"$type":"Map","$values":{"tents":2}}})");
    for (const char* key : {"level1", "sound", "name", "zoom", "money", "stock"})
        EXPECT_FALSE(preferences.HasKey(key)) << key;
    for (const char* key : {"level2", "gold", "torn", "unlisted"}) EXPECT_TRUE(preferences.HasKey(key)) << key;
}

TEST_F(LegacyRecoveryTest, WithoutACompleteCatalogueSeparatePreferencesServe) {
    auto store = Launch(/*firstSession=*/false);
    store->SetDouble("money", 100);
    store->SetDictionary<int>("stock", {{"tents", 2}});
    store->Save();

    AddCatalogue(R"("map": { "money": "Double" })");
    store = Launch(/*firstSession=*/false);
    EXPECT_FALSE(host->halted);
    EXPECT_FALSE(store->HasKey(Store::ContentsKey));
    EXPECT_EQ(store->GetDouble("money"), 100);
    EXPECT_EQ(store->GetDictionary<int>("stock").At("tents"), 2);
}

TEST_F(LegacyRecoveryTest, TheCatalogueCollectsKeysAndFoldsThemIntoPatterns) {
    const auto catalogue =
        AddCatalogue(R"("ignore": false, "complete": true, "releasedComplete": true, "map": { "area{A,B}": "Bool" })");
    for (const char* key : {"areaA", "tent1", "tent2", "name"}) catalogue->Include(key, true);
    EXPECT_THAT(catalogue->GetNumericKeys(), ElementsAre("tent1", "tent2"));
    EXPECT_THAT(catalogue->GetOtherKeys(), ElementsAre("name"));

    catalogue->ReplaceKey("tent1", "tent[1-2]");
    EXPECT_THAT(catalogue->GetExpandableKeys(), ElementsAre("area{A,B}", "tent[1-2]"));
    EXPECT_THAT(catalogue->GetNumericKeys(), ElementsAre());

    EXPECT_THROW(catalogue->Include("a[", 1), Base::ArgumentError);
    EXPECT_THROW(catalogue->Include("list", std::vector<int>()), Base::ArgumentError);
    EXPECT_TRUE(catalogue->GetValid());
    catalogue->Include("name", "now a text");
    EXPECT_FALSE(catalogue->GetValid());
}

}  // namespace
}  // namespace Testing
