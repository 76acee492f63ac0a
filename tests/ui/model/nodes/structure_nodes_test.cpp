/*
 * Covers the nodes that give a panel its structure: the panel itself, lists and their cells,
 * transforms that follow each other, references to loaded content, effects and shader slots. Most
 * tests load a panel from JSON, act on its nodes, and step frames so that loading, counting and
 * removal can take effect. Handles turn false once their object is gone, and several checks rely
 * on this to show that removal or closing really freed it.
 */
#include "support/ui/ui_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/layout/ui_data_storage_node_rect_transform.h"
#include "ui/model/nodes/layout/ui_data_storage_node_transform.h"
#include "ui/model/nodes/media/ui_data_storage_node_image_reference.h"
#include "ui/model/nodes/media/ui_data_storage_node_material.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/nodes/ui_data_storage_node_cell.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/nodes/ui_data_storage_node_panel.h"
#include "ui/model/nodes/ui_data_storage_node_prefab_reference.h"
#include "ui/widgets/input/graphic_raycaster.h"

namespace Quorbit::Ui {

namespace {

using StructureNodeTest = Testing::UiTest;

// Neither field appears in the JSON of the "data" node. DefaultPart binds each to the panel's node
// of the same name, so renaming "total" or "rows" on one side breaks the link.
struct ScoreboardData : UiDataStorageNodePanel {
    static void Describe(Base::TypeBuilder<ScoreboardData>& type) {
        type.Extends<UiDataStorageNodePanel>()
            .Field("total", &ScoreboardData::total, Engine::DefaultPart)
            .Field("rows", &ScoreboardData::rows, Engine::DefaultPart);
    }

    Engine::Handle<UiDataStorageNodeNumberCountText> total;
    Engine::Handle<UiDataStorageNodeList> rows;
};

TEST_F(StructureNodeTest, APanelLoadsCountsListsAndCloses) {
    Base::GetTypes().Add<ScoreboardData>("ScoreboardData");
    AddPanel("scoreboard", R"({
        "data": { "type": "ScoreboardData" },
        "counting": { "type": "UiDataStorageNodeAnimate" },
        "total": { "type": "UiDataStorageNodeNumberCountText", "animateCountDataStorage": "#counting" },
        "rows": { "type": "UiDataStorageNodeList", "element": "#row" },
        "row": { "type": "UiDataStorageNodeCell", "components": ["#score", "#label", "#remove"] },
        "score": { "type": "UiDataStorageNodeNumberText", "countDuration": 1 },
        "label": { "type": "UiDataStorageNodeText", "substitutionList": ["#score"] },
        "remove": { "type": "UiDataStorageNodeButton" } })");

    const auto load = uiManager->Load<Panel>("scoreboard", [&](const auto& loaded) { panel = loaded; });
    EXPECT_TRUE(uiManager->IsInputBlocked());
    ASSERT_TRUE(StepUntil([&] { return panel != nullptr; }));
    const auto raycaster = Find<GraphicRaycaster>("Canvas");
    // The panel is loaded but does not take input yet. Its raycaster comes on within the next two
    // frames.
    EXPECT_FALSE(raycaster->IsEnabled());
    Step(2);
    EXPECT_TRUE(raycaster->IsEnabled());

    const auto data = panel->GetPanelData<ScoreboardData>();
    data->total->SetCountValues(0, 600);
    data->total->animateCountDataStorage->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    StepSeconds(0.5);
    // Halfway from 0 to 600 is 300, with 15 allowed for the frames not falling exactly on half a
    // second.
    EXPECT_NEAR(std::stoi(data->total->Format({})), 300, 15);

    std::vector<Engine::Handle<UiDataStorageNodeCell>> rows;
    for (const int score : {10, 20}) {
        const auto row = rows.emplace_back(uiManager->CloneListElement<UiDataStorageNodeCell>(*panel, data->rows));
        // The panel's "score" node is the template, and FindNode turns it into this row's own
        // copy. Setting the template instead would leave the row unchanged.
        row->FindNode(GetNode<UiDataStorageNodeNumberText>("score"))->SetTargetNumber(score);
        // The row is captured by value, as the loop variable is gone by the time of the click. The
        // handler then removes the very row whose button is being pressed.
        row->GetFirstButton()
            ->pressedAction.Connect([=, this] { uiManager->RemoveListElement(*panel, data->rows, row); })
            .Detach();
    }
    // Taken before the removal, since a removed row can no longer be asked for its label.
    const auto removedLabel = rows[0]->GetFirstText();
    rows[0]->GetFirstButton()->OnPressed();
    // Long enough for the total to finish and for the second row's score to complete its 1 second
    // count to 20.
    StepSeconds(1.1);
    EXPECT_EQ(data->total->Format({}), "600");
    EXPECT_FALSE(rows[0] || removedLabel);
    EXPECT_THAT(data->rows->GetNodeList(), testing::ElementsAre(rows[1]));
    EXPECT_EQ(rows[1]->GetFirstText()->Format("{score} points"), "20 points");

    // Starts another count that is still running when the panel closes, so closing has to stop
    // work in progress.
    rows[1]->FirstComponent<UiDataStorageNodeNumberText>()->SetTargetNumber(99);
    panel->Close();
    Step(3);
    EXPECT_FALSE(data || rows[1] || raycaster);
    EXPECT_FALSE(uiManager->IsInputBlocked());
}

TEST_F(StructureNodeTest, AListFlagsItsChangesAndKeepsItsOrder) {
    LoadPanel(R"({ "row": { "type": "UiDataStorageNodeCell" }, "order": { "type": "UiDataStorageNodeListOrder" },
                   "list": { "type": "UiDataStorageNodeList", "element": "#row", "order": "#order" } })");
    const auto list = GetNode<UiDataStorageNodeList>("list");
    // Reading a flag also clears it, so each call tells what changed since the last one.
    const auto takeFlags = [&] { return std::pair(list->AcquireModifiedList(), list->AcquireModifiedDisableMap()); };
    const auto b = uiManager->CloneListElement(*panel, list, "b", true);
    const auto a = uiManager->CloneListElement(*panel, list, "a");
    EXPECT_EQ(takeFlags(), std::pair(true, true));
    // The cell was added as disabled, so disabling it again reports no change and raises no flag.
    EXPECT_FALSE(list->DisableNode(b));
    EXPECT_EQ(takeFlags(), std::pair(false, false));
    EXPECT_TRUE(list->EnableNode(b));
    // Enabling a cell changes the disable map but not the list's membership.
    EXPECT_EQ(takeFlags(), std::pair(false, true));

    // Clears the mark left by adding the cells, so the later check sees the effect of Sort alone.
    list->order->AcquireModified();
    list->order->Sort(
        [](auto first, auto second) { return first->customIdentifier.compare(second->customIdentifier); });
    EXPECT_TRUE(list->order->AcquireModified());
    EXPECT_EQ(list->order->GetIndex(a), 0);

    list->RemoveAll();
    Step();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->order->GetIndex(b), -1);
    // RemoveAll empties the list and its order, but the cells themselves still exist a frame
    // later, unlike a row taken out with RemoveListElement.
    EXPECT_TRUE(a && b);
}

TEST_F(StructureNodeTest, ATransformFollowsTheInstanceItWasToldTo) {
    LoadPanel(
        R"({ "leader": { "type": "UiDataStorageNodeTransform" }, "follower": { "type": "UiDataStorageNodeTransform" },
                   "cover": { "type": "UiDataStorageNodeRectTransformFollower", "followedTransform": "#leader" } })");
    using Mode = UiDataStorageNodeTransform::FollowMode;
    const auto leader = GetNode<UiDataStorageNodeTransform>("leader");
    const auto follower = GetNode<UiDataStorageNodeTransform>("follower");
    const auto cover = GetNode<UiDataStorageNodeRectTransformFollower>("cover");
    // An instance counts as enabled when x is above 1, so "a" starts disabled at 1 and "b" enabled
    // at 2.
    const auto report = [&](const char* id, float x) {
        leader->RegisterInstance(id, x > 1, {x, 0, 0}, {x, 0, 5, 5}, 0);
    };
    EXPECT_FALSE(cover->HasRectangle());

    follower->FollowOtherElement(leader, Mode::Position, {10, 0, 0});
    report("a", 1);
    report("b", 2);
    // With no identifier given, the follower keeps to the first instance: 1 plus the offset of 10.
    // The report from "b" does not make it 12.
    EXPECT_EQ(follower->screenPosition.GetValue().x, 11);
    EXPECT_EQ(leader->TryGetEnabledInstance(), "b");

    follower->FollowOtherElement(leader, Mode::Rectangle, {10, 0, 0}, "b");
    report("a", 3);
    // Now bound to "b", it ignores "a". The position that "b" reported earlier is not picked up
    // either, so the rectangle waits for its next report.
    EXPECT_FALSE(follower->screenRectangle.IsAssigned());
    report("b", 4);
    follower->UnfollowOtherElement();
    report("b", 5);
    // The report at 4 gave 14. Unfollowing keeps that value and ignores the report at 5.
    EXPECT_EQ(follower->screenRectangle.GetValue().x, 14);

    leader->UnregisterInstance("a");
    // Once "a" is gone, the cover takes its rectangle from the remaining instance.
    EXPECT_EQ(cover->GetRectangle().x, 5);
}

TEST_F(StructureNodeTest, ReferencesLoadTheLastNameGivenAndFallBackOnFailure) {
    AddContent("Banners/red", R"({ "name": "Red", "components": { "SpriteReference": {} } })");
    AddContent("Banners/blue", R"({ "name": "Blue" })");
    LoadPanel(R"({ "prefab": { "type": "UiDataStorageNodePrefabReference" },
                   "image": { "type": "UiDataStorageNodeImageReference" } })");
    const auto prefab = GetNode<UiDataStorageNodePrefabReference>("prefab");
    const auto image = GetNode<UiDataStorageNodeImageReference>("image");
    std::string loaded;
    const auto onLoaded = prefab->onLoaded.Connect([&](auto object) { loaded += object->GetName(); });

    prefab->SetReference("Banners/red");
    // Replaces a load that has not finished, so "Red" must never arrive.
    prefab->SetReference("Banners/blue");
    image->SetReference("Banners/red");
    Step(5);
    // The same name again while it is loaded causes no second load, which is why "Blue" is heard
    // once.
    prefab->SetReference("Banners/blue");
    Step(5);
    EXPECT_EQ(loaded, "Blue");
    EXPECT_TRUE(prefab->prefab.IsAssigned() && image->sprite.IsAssigned());

    prefab->SetReference("Banners/missing");
    image->SetReference("Banners/missing");
    Step(5);
    // A failed load clears what the previous one had assigned instead of leaving stale content on
    // screen.
    EXPECT_FALSE(prefab->prefab.IsAssigned() || image->sprite.IsAssigned() || image->imageReference.IsAssigned());

    prefab->SetReference("Banners/red");
    // The load is still pending here, and its result must not reach a listener once the panel has
    // closed.
    panel->Close();
    Step(5);
    EXPECT_EQ(loaded, "Blue");
}

TEST_F(StructureNodeTest, ATriggeredEffectIsActiveForAWholeFrame) {
    LoadPanel(R"({ "effect": { "type": "UiDataStorageNodeParticlePrefab" } })");
    const auto effect = GetNode<UiDataStorageNodeParticlePrefab>("effect");
    effect->Trigger();
    EXPECT_TRUE(effect->active.GetValue());
    Step(2);
    EXPECT_FALSE(effect->active.IsAssigned());

    // Closes the panel with the effect still active, so the step that would reset it finds its
    // node gone. No value is checked, as the frames merely have to run without an error.
    effect->Trigger();
    panel->Close();
    Step(2);
}

TEST_F(StructureNodeTest, ShaderSlotsAreFoundByTheirProperty) {
    LoadPanel(R"({
        "material": { "type": "UiDataStorageNodeMaterial",
                      "floatShaderValue": [{ "shaderName": "_A" }, { "shaderName": "_B", "constant": 2 }] },
        "mesh": { "type": "UiDataStorageNodeMesh", "shaderColourList": [{ "id": "_Tint", "colour": "#ff0000" }] } })");
    // Taken by reference, so that the slot found belongs to the node and not to a copy of its
    // list.
    auto& slots = GetNode<UiDataStorageNodeMaterial>("material")->floatShaderValue;
    EXPECT_EQ(UiDataStorageNodeMaterial::FindShader(slots, "_B")->GetValue(), 2);
    // A property without a slot gives null, so callers have to check before they use the result.
    EXPECT_EQ(UiDataStorageNodeMaterial::FindShader(slots, "_C"), nullptr);
    // Colour channels run from 0 to 1, so the ff in the JSON reads as 1 and not 255.
    EXPECT_EQ(GetNode<UiDataStorageNodeMesh>("mesh")->GetShaderColourMap().At("_Tint")->GetValue().r, 1);
}

}  // namespace

}  // namespace Quorbit::Ui
