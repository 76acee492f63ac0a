/*
 * Checks how asset names are compared and rewritten, how a tree of parameters resolves to an asset
 * name, and how prefab children and stored mappings use such data in a scene. A mapping is parsed
 * from JSON or built by hand; a query then walks down from the root, choosing a child by the value
 * given for each parameter, until it reaches an asset. The name and mapping tests need no engine,
 * while the last two run on the framework fixture.
 */
#include "framework/data/bundles/asset_mapping.h"

#include "engine/core/instantiate.h"
#include "engine/core/text_asset.h"
#include "engine/core/transform.h"
#include "framework/data/bundles/asset_name_helper.h"
#include "framework/data/bundles/virtual_prefab_child.h"
#include "framework/runtime/scenes/scene_nested_object.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Quorbit;
using namespace Quorbit::Utilities::AssetManagement;
using Rule = AssetNameHelper::CompareRule;
using ::testing::ElementsAre;
using Values = std::map<std::string, std::string>;

TEST(AssetNameHelper, ComparesPartsByRule) {
    struct Case {
        std::string name;
        // A value outside the enumerators, such as the 9 in the last row, gives false instead of
        // throwing.
        Rule rule;
        // Matched against the underscore-separated parts of the name without regard to case.
        // Listing a part twice fails under AnyOrder, even for "Tent_Tent".
        std::vector<std::string> components;
        bool expected;
    };
    // The two longer MustMatchOrder rows show that a repeated part is judged by its last
    // occurrence. In "a_b_x_a_c" the last "a" is followed by "c", so {"a", "c"} matches; in
    // "a_c_x_a_b" it is followed by "b", so the earlier "a_c" does not help. Rows with more
    // components than the name has parts are there to check that the comparison stays within the
    // name.
    const std::vector<Case> cases = {
        {"Tent_Green_Large", Rule::AnyOrder, {"large", "TENT"}, true},
        {"Tent_Green_Large", Rule::AnyOrder, {"large", "blue"}, false},
        {"Tent_Tent", Rule::AnyOrder, {"tent", "tent"}, false},
        {"a_b_x_a_c", Rule::MustMatchOrder, {"a", "c"}, true},
        {"a_c_x_a_b", Rule::MustMatchOrder, {"a", "c"}, false},
        {"a_b", Rule::MustMatchOrder, {"a"}, false},
        {"x_a", Rule::MustMatchOrder, {"a", "b"}, false},
        {"a_b", Rule::MustMatchOrder, {"a", "b", "c"}, false},
        {"Hat_Red_Small", Rule::MustMatchOrderFromStart, {"hat", "red"}, true},
        {"Hat_Red_Small", Rule::MustNotMatchOrderFromStart, {"hat", "red"}, false},
        {"Hat", Rule::MustMatchOrderFromStart, {"hat", "red"}, false},
        {"Hat_Red_Small", Rule::EndsWith, {"red", "small"}, true},
        {"Hat_Blue_Small", Rule::EndsWith, {"red", "small"}, false},
        {"Small", Rule::EndsWith, {"red", "small"}, false},
        {"Hat_Blue_Small", Rule::MustNotEndWith, {"red", "small"}, true},
        {"Hat", static_cast<Rule>(9), {"hat"}, false},
    };
    for (const auto& [name, rule, components, expected] : cases) {
        EXPECT_EQ(AssetNameHelper::CompareAssetName(name, rule, components), expected) << name;
    }
    // A rule with no components is an error, whereas the empty list of rules below matches, since
    // it has nothing to fail.
    EXPECT_THAT([] { AssetNameHelper::CompareAssetName("Hat", Rule::AnyOrder, {}); },
                ThrowsWith<Base::ArgumentError>("There must be at least one name component"));
    EXPECT_TRUE(AssetNameHelper::CompareAssetName("Hat_Red", std::vector<AssetNameHelper::CompareInfo>{}));
    // All rules must hold: "hat" does start the name, but the name ends in "red", not "blue".
    EXPECT_FALSE(AssetNameHelper::CompareAssetName(
        "Hat_Red", {{Rule::MustMatchOrderFromStart, {"hat"}}, {Rule::EndsWith, {"blue"}}}));

    // Both neighbouring pairs, "TENT_Green" and "Tent_green", are replaced whatever their case. In
    // the next check "Tent" is followed by "Blue", so a partial match changes nothing.
    EXPECT_EQ(AssetNameHelper::SubstituteAssetName("Prefab_TENT_Green_Tent_green", "tent_GREEN", "Hut"),
              "Prefab_Hut_Hut");
    EXPECT_EQ(AssetNameHelper::SubstituteAssetName("Prefab_Tent_Blue", "tent_green", "Hut"), "Prefab_Tent_Blue");
}

// Root has a default entry, so a query may leave it out. Rank and Season have none, so a missing
// or unknown value there is an error. An alias names a sibling entry under the same parameter.
constexpr std::string_view mappingJson = R"({ "$type": "Parameter", "Name": "Root", "Values": {
    "default": { "$type": "Parameter", "Name": "Rank", "Values": {
        "private": { "$type": "Asset", "Name": "Prefab_Private" },
        "recruit": { "$type": "Alias", "Name": "private" },
        "sergeant": { "$type": "Parameter", "Name": "Season", "Values": {
            "winter": { "$type": "Asset", "Name": "Prefab_Sergeant_Winter" },
            "summer": { "$type": "Asset", "Name": "Prefab_Sergeant_Summer" } } } } } } })";

TEST(AssetMapping, AQueryFollowsItsValuesAndFallsBackToDefault) {
    const AssetMapping mapping(mappingJson);
    // No root value is given, so the walk takes "default", then matches "Private" to "private"
    // under Rank. The result comes back in lower case.
    EXPECT_EQ(mapping.Query(Values{{"rank", "Private"}}), "prefab_private");
    // Resolved in two hops: "recruit" is an alias for "private", which holds the asset.
    EXPECT_EQ(mapping.Query(Values{{"rank", "recruit"}}), "prefab_private");
    EXPECT_EQ(mapping.Query(Values{{"rank", "sergeant"}, {"season", "winter"}}), "prefab_sergeant_winter");
    EXPECT_THAT(
        [&] {
            mapping.Query(Values{{"rank", "general"}});
        },
        ThrowsWith<AssetMappingNotFoundException>(
            "Cannot find value for parameter \"rank\" (/root=/rank=general). There must always be an entry in "
            "every parameter (if non are applicable, then one called \"default\" should be added"));
    EXPECT_THAT(
        [&] {
            // The path in the message ends in "season=" because the query gives no season at all,
            // unlike the unknown rank above, which is printed.
            mapping.Query(Values{{"rank", "sergeant"}});
        },
        ThrowsWith<AssetMappingNotFoundException>("Cannot find value for parameter \"season\" "
                                                  "(/root=/rank=sergeant/season="));

    // The keys come back sorted, although the JSON lists winter first. Here the path to the
    // parameter, root included, is spelled out in the query.
    EXPECT_THAT(mapping.FindAllKeys(AssetMappingQuery(Values{{"root", "default"}, {"rank", "sergeant"}}), "season"),
                ElementsAre("summer", "winter"));
    EXPECT_THAT([&] { mapping.FindAllKeys(AssetMappingQuery(), "season"); },
                ThrowsWith<AssetMappingNotFoundException>("Cannot find parameters for value \"season\" (). There"));

    // Goes from an asset name back to the parameter values that lead to it, one entry for each
    // parameter on the path.
    const auto reverse = mapping.ReverseQuery("prefab_sergeant_winter", true, {});
    EXPECT_THAT(reverse.at("root"), ElementsAre("default"));
    EXPECT_THAT(reverse.at("rank"), ElementsAre("sergeant"));
    EXPECT_THAT(reverse.at("season"), ElementsAre("winter"));
    // No season lies on the path to this asset, so there is no value to return.
    EXPECT_FALSE(mapping.ReverseQuery("season", "prefab_private", true, {}));
    EXPECT_THAT(*mapping.ReverseQueryGroup("season", "season", true, {}), ElementsAre("summer"));
    // The constraint asks for summer while the asset sits under winter, so no season is reported.
    EXPECT_FALSE(mapping.ReverseQuery("prefab_sergeant_winter", true, AssetMappingQuery(Values{{"season", "summer"}}))
                     .contains("season"));

    AssetMappingQuery query;
    query.Add("rank", "private");
    // A parameter may be given once; a second value is refused and does not replace the first.
    EXPECT_THROW(query.Add("rank", "sergeant"), Base::ArgumentError);
    EXPECT_THAT([] { AssetMappingQuery::Validate(""); },
                ThrowsWith<Base::InvalidOperationError>("Cannot have a null or empty parameter value"));
}

TEST(AssetMapping, ItReadsBackWhatItWritesAndRefusesOtherShapes) {
    const AssetMapping mapping(mappingJson);
    const AssetMapping copy(mapping.Serialise());
    // Both sides are written by Serialise, so the spacing of the original JSON plays no part in
    // the comparison.
    EXPECT_EQ(copy.Serialise(), mapping.Serialise());
    EXPECT_EQ(copy.Query(Values{{"rank", "recruit"}}), "prefab_private");

    AssetMapping built;
    auto rank = std::make_shared<AssetMapping::Parameter>("Rank");
    rank->AddChild("Default", std::make_shared<AssetMapping::Asset>("Prefab_Anyone"));
    rank->AddChild("Major", std::make_shared<AssetMapping::Alias>("missing"));
    // Keys differing in case alone collide: "Major" is already there.
    EXPECT_THROW(rank->AddChild("major", std::make_shared<AssetMapping::Asset>("x")), Base::ArgumentError);
    built.GetRoot().AddChild("default", rank);
    EXPECT_EQ(built.Query(Values{{"rank", "colonel"}}), "prefab_anyone");
    // An alias to a missing entry is accepted when added and fails when a query follows it.
    // "Major" does exist, so the default is not used instead.
    EXPECT_THROW(built.Query(Values{{"rank", "major"}}), Base::KeyNotFoundError);

    // In order: a root that is an array, a root that is an asset, a parameter without its name and
    // values, and a nested entry of unknown type.
    for (const char* odd : {"[]", R"({"$type": "Asset", "Name": "x"})", R"({"$type": "Parameter"})",
                            R"({"$type": "Parameter", "Name": "r", "Values": {"a": {"$type": "Nope"}}})"}) {
        EXPECT_THROW(AssetMapping{odd}, Base::FormatError) << odd;
    }
}

class VirtualChildTest : public FrameworkTest {};

TEST_F(VirtualChildTest, AVirtualChildCopiesItsTemplateAndScalesIt) {
    AddContent("Props/Tent", R"({ "name": "Tent", "scale": [2, 2, 2], "children": [{ "name": "Pole" }] })");
    AddContent("Props/Holder", R"({ "name": "Holder", "scale": [3, 3, 3], "children": [{ "name": "Old" }],
        "components": { "VirtualPrefabChild": { "childPrefab": "@Props/Tent" } } })");
    const auto holder = Engine::Instantiate(Engine::GetResources().Load<Engine::GameObject>("Props/Holder"));
    Step();
    EXPECT_EQ(holder->GetName(), "Virtual_Tent");
    // The holder's "Old" child has gone and the copy of the template has taken its place.
    ASSERT_EQ(holder->GetChildCount(), 1);
    const auto child = holder->GetComponent<VirtualPrefabManagement::VirtualPrefabChild>()->GetInstantiatedObject();
    EXPECT_EQ(child->GetName(), "Tent");
    EXPECT_EQ(child->GetParent(), holder);
    // The template's scale of 2 is multiplied by the holder's 3, giving a local scale of 6 on the
    // child.
    EXPECT_EQ(child->GetTransform().GetLocalScale(), Base::Vec3(6));
    EXPECT_TRUE(child->GetComponent<SceneNestedObject>());

    // With no template assigned, the holder takes a placeholder name and nothing is instantiated.
    const auto empty = Create<VirtualPrefabManagement::VirtualPrefabChild>("Empty");
    EXPECT_EQ(empty->GetGameObject().GetName(), "Virtual_NoChildAssigned");
    EXPECT_FALSE(empty->HasInstantiatedObject());
}

TEST_F(VirtualChildTest, AMappingStorageReadsItsTextOnce) {
    // The mapping is JSON held in a string inside JSON, hence the escaped quotes.
    AddContent(
        "Mappings/Ranks",
        R"({ "type": "TextAsset", "text": "{\"$type\": \"Parameter\", \"Name\": \"Root\", \"Values\": {\"default\": {\"$type\": \"Asset\", \"Name\": \"Prefab_Any\"}}}" })");
    const auto storage = LoadObject(R"({ "name": "Ranks", "components": { "AssetMappingStorage": {
        "asset": "@Mappings/Ranks" } } })")
                             ->GetComponent<AssetMappingStorage>();
    EXPECT_EQ(storage->GetAssetMapping().Query(AssetMappingQuery()), "prefab_any");
    // Equal addresses show that the parsed mapping is kept and handed out by reference, so callers
    // share one object.
    EXPECT_EQ(&storage->GetAssetMapping(), &storage->GetAssetMapping());
    EXPECT_THAT([&] { Create<AssetMappingStorage>()->GetAssetMapping(); },
                ThrowsWith<Base::InvalidOperationError>("TextAsset for the mapping file is null"));
}

}  // namespace
}  // namespace Testing
