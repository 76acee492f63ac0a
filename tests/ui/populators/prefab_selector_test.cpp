/*
 * Checks a selector that puts a prefab instance into the scene for the current state. The
 * constructor adds two templates as content, and the test loads a panel whose state node picks
 * between records for them. It then moves through the states, checking which instance exists,
 * under which parent, and to which node it is bound. Removal reports go into the same list as the
 * state node's own reports, so the check at the end also shows that no started or ended report was
 * made on the way.
 */
#include "ui/populators/selectors/prefab_selector.h"

#include "engine/canvas/rect_transform.h"
#include "selector_populator_fixture.h"
#include "ui/model/nodes/ui_data_storage_node_prefab.h"
#include "ui/populators/prefabs/ui_prefab_controller.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;

class PrefabSelectorTest : public SelectorPopulatorTest {
protected:
    PrefabSelectorTest() {
        for (const char* card : {"Gold", "Silver"}) {
            // Doubled braces come out of fmt::format as single ones, so the braces of the JSON
            // survive and only the name is filled in.
            AddContent(fmt::format("Cards/{}", card), fmt::format(R"({{ "name": "{}", "position": [5, 5, 0],
                "components": {{ "RectTransform": {{}}, "UiPrefabInstance": {{}} }} }})",
                                                                  card));
        }
    }

    /// Notes each instance that a node is told it has lost.
    void HearRemovals(const char* nodeName) {
        // The handler keeps the nodeName pointer, not a copy of the text, so pass a literal. It
        // reads the instance's game object, so the report has to come while the instance is still
        // alive.
        GetNode<UiDataStorageNodePrefab>(nodeName)
            ->InstanceWasRemoved
            .Connect([this, nodeName](Engine::Handle<UiPrefabInstance> instance) {
                heard.push_back(fmt::format("{} lost {}", nodeName, instance->GetGameObject().GetName()));
            })
            .Detach();
    }
};

TEST_F(PrefabSelectorTest, ItKeepsAnInstanceWhileTheTemplateStaysAndReportsEachOneThatGoes) {
    Load(R"([{ "name": "Shelf", "components": { "RectTransform": {}, "UiSelectorPopulatorPrefab": {
            "selectorData": "#state", "stateList": [
                { "state": "Gold", "prefabData": "#gold" }, { "state": "GoldToo", "prefabData": "#goldToo" },
                { "state": "Silver", "prefabData": "#silver" }, { "state": "Broken" }] } },
        "children": [{ "name": "Hook", "components": { "RectTransform": {} } }] }])",
         R"(, "gold": { "type": "UiDataStorageNodePrefab", "prefab": "@Cards/Gold" },
              "goldToo": { "type": "UiDataStorageNodePrefab", "prefab": "@Cards/Gold" },
              "silver": { "type": "UiDataStorageNodePrefab", "prefab": "@Cards/Silver" })");
    for (const char* node : {"gold", "goldToo", "silver"}) HearRemovals(node);
    const auto selector = Find<UiSelectorPopulatorPrefab>("Shelf");
    const auto shelf = Find<Engine::RectTransform>("Shelf");
    // Set before "Silver" is first entered. The gold nodes keep an unset parent, which puts their
    // instance under the selector's own object.
    GetNode<UiDataStorageNodePrefab>("silver")->parent.SetValue(RectTransformChild(shelf, "Hook"));
    EXPECT_FALSE(selector->GetPrefabInstance());

    SetState("Gold");
    const auto gold = selector->GetPrefabInstance();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->GetName(), "Gold");
    EXPECT_EQ(gold->GetParent(), &shelf->GetGameObject());
    EXPECT_EQ(gold->GetTransform().GetLocalPosition(), Base::Vec3(5, 5, 0));

    // The same template in the next state is the same instance, still bound to the first node.
    SetState("GoldToo");
    EXPECT_EQ(selector->GetPrefabInstance(), gold);
    EXPECT_EQ(gold->GetComponent<UiPrefabInstance>()->GetData(), GetNode("gold"));

    SetState("Silver");
    const auto silver = selector->GetPrefabInstance();
    // The handle taken earlier turns false once its object is gone, which proves that the old
    // instance was destroyed and not just replaced in the selector.
    EXPECT_FALSE(gold);
    ASSERT_TRUE(silver);
    EXPECT_EQ(silver->GetParent(), Find("Hook"));

    // A record without a node is no match.
    SetState("Broken");
    EXPECT_FALSE(selector->GetPrefabInstance());
    EXPECT_FALSE(silver);
    // There are two losses for three nodes: the step from Gold to GoldToo kept the instance, and
    // it stayed bound to "gold", so "goldToo" has nothing to lose.
    EXPECT_THAT(TakeHeard(), ElementsAre("gold lost Gold", "silver lost Silver"));
    EXPECT_THROW(selector->Dereference({}, {}), Base::NotImplementedError);
}

}  // namespace
}  // namespace Quorbit::Ui
