/*
 * Checks how list rows are cloned from an authored template row, how their nodes refer to one
 * another, and when they end. Cloning copies the cell and its listed components under a row id,
 * and references between those nodes are turned to the copies, while references to other nodes
 * stay shared. The fixture loads one panel for this, and its helpers add a row by id and look up a
 * node by name and id. Rows end when they are removed or when the panel that added them closes,
 * even if the list belongs to a shared asset.
 */
#include "sample_node.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/nodes/ui_data_storage_node_cell.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"

namespace Quorbit::Ui {
namespace {

using Testing::SampleNode;

class ListRowsTest : public Testing::SampleNodeTest {
protected:
    void SetUp() override {
        SampleNodeTest::SetUp();
        // A row consists of the cell with item, amount and pop. The tint is not among the
        // components, so all rows use the one authored node, and note points to item from outside
        // the row.
        LoadPanel(R"({
            "list": { "type": "UiDataStorageNodeList", "element": "#row" },
            "row": { "type": "UiDataStorageNodeCell", "components": ["#item", "#amount", "#pop"] },
            "item": { "type": "SampleNode", "count": { "shared": "#amount" }, "colour": { "shared": "#tint" },
                      "glow": 2, "animatorList": ["#pop"] },
            "amount": { "type": "UiDataStorageNodeIntegerValue", "value": 5 },
            "pop": { "type": "UiDataStorageNodeAnimate" },
            "tint": { "type": "UiDataStorageNodeColourValue" },
            "notes": { "type": "UiDataStorageNodeList", "element": "#note" },
            "note": { "type": "SampleNode", "partner": "#item" } })");
        list = GetNode<UiDataStorageNodeList>("list");
    }

    void AddRow(const std::string& id) { uiManager->CloneListElement(*panel, list, id); }

    template <class T>
    Engine::Handle<T> InRow(const std::string& id, const std::string& name) const {
        return panel->FindDataStorageNode<T>(name, id);
    }

    Engine::Handle<UiDataStorageNodeList> list;
};

TEST_F(ListRowsTest, ARowRefersToItsOwnNodesAndStartsFromTheAuthoredValues) {
    // Changes the template at run time before cloning: rows must still start from the authored 2,
    // not from 9.
    Sample("item")->glow.SetValue(9);
    // Listeners must not be copied either, or the write of 3 to the row's glow further down would
    // fail the test.
    Sample("item")->glow.onChanged.Connect([](float, float) { ADD_FAILURE(); }).Detach();
    AddRow("a");
    AddRow("b");
    const auto item = InRow<SampleNode>("a", "item");
    EXPECT_EQ(item->GetDisplayName(0, {}), "item[a]");
    // A clone still matches its template node, although its display name carries the row id.
    EXPECT_TRUE(item->Matches(Sample("item")));
    EXPECT_EQ(item->initialisations, 1);
    EXPECT_EQ(item->glow.GetValue(), 2);
    item->glow.SetValue(3);

    // Only row "a" follows its amount to 6; row "b" keeps the authored 5.
    InRow<UiDataStorageNodeIntegerValue>("a", "amount")->Override(6);
    EXPECT_EQ(item->count.GetValue(), 6);
    EXPECT_EQ(InRow<SampleNode>("b", "item")->count.GetValue(), 5);
    EXPECT_EQ(item->colour.GetReference(), GetNode("tint"));
}

TEST_F(ListRowsTest, ARowIsDrivenByItsOwnAnimationAndNotByTheTemplates) {
    AddRow("a");
    const auto play = [&](Engine::Handle<UiDataStorageNodeAnimate> animate) {
        animate->SetAnimationTimeValues(1);
        animate->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
        Step(2);
    };
    // Playing the template's animation adds an animator to the template's item alone, so the row's
    // count stays 0.
    play(GetNode<UiDataStorageNodeAnimate>("pop"));
    EXPECT_EQ(Sample("item")->GetAnimatorReferenceCount(), 1);
    EXPECT_EQ(InRow<SampleNode>("a", "item")->GetAnimatorReferenceCount(), 0);

    play(InRow<UiDataStorageNodeAnimate>("a", "pop"));
    EXPECT_EQ(InRow<SampleNode>("a", "item")->GetAnimatorReferenceCount(), 1);
}

TEST_F(ListRowsTest, RowsClonedWithOneMapReferToEachOther) {
    // The map carries the copies made by the first clone into the second, so the note's partner,
    // authored as "#item", becomes the item of row "a". The templates keep pointing to each other.
    ReferenceMap map;
    uiManager->CloneListElement(map, *panel, list, "a");
    const auto note = uiManager->CloneListElement<SampleNode>(map, *panel, GetNode<UiDataStorageNodeList>("notes"));
    EXPECT_EQ(note->partner, InRow<SampleNode>("a", "item"));
    EXPECT_EQ(Sample("note")->partner, Sample("item"));
}

TEST_F(ListRowsTest, RemovingARowEndsItsNodesAndClosingEndsTheRest) {
    AddRow("a");
    AddRow("b");
    const auto first = InRow<SampleNode>("a", "item");
    const auto second = InRow<SampleNode>("b", "item");
    int shutdowns = 0;
    for (const auto& item : {first, second}) item->shutdownEvent.Connect([&] { ++shutdowns; }).Detach();

    uiManager->RemoveListElement(*panel, list, InRow<UiDataStorageNodeCell>("a", "row"));
    // The checks on the removed row come after a frame has passed, unlike those after Close below.
    Step();
    EXPECT_EQ(shutdowns, 1);
    // A handle tests false once its node has ended.
    EXPECT_FALSE(first);
    EXPECT_EQ(list->GetCount(), 1);
    // The lookup by name returns the template's node as well as the remaining row's, while
    // GetCount above counts the row alone.
    EXPECT_THAT(panel->FindDataStorageNodeList<SampleNode>("item"), ::testing::ElementsAre(Sample("item"), second));

    panel->Close();
    // The total is 2, not 3: closing ends the second row and does not end the first again.
    EXPECT_EQ(shutdowns, 2);
    EXPECT_FALSE(second);
}

TEST_F(ListRowsTest, RowsThatAPanelAddsToASharedListGoWithThePanel) {
    AddContent("Panels/shared", R"({ "type": "UiDataStorageAsset", "parts": {
        "entries": { "type": "UiDataStorageNodeList", "element": "#entry" }, "entry": { "type": "SampleNode" } } })");
    AddContent("Panels/board", R"({ "type": "UiDataStorageAsset" })");
    AddScene("board", R"([{ "name": "Panel", "components": {
        "UiDataStorage": { "asset": "@Panels/board" }, "UiDataStorage#shared": { "asset": "@Panels/shared" },
        "UiPanel": { "dataStorage": ".", "eventSystem": "Events", "secondaryDataStorageList": [".:UiDataStorage#shared"] } } },
        { "name": "Events", "components": { "EventSystem": {} } }])");
    // The second opening would find a row left over from the first, since the list lives in the
    // shared asset and outlasts the panel.
    for (const int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        const auto board = OpenPanel("board");
        const auto entries = board->GetSecondaryPanelData<UiDataStorageNodeList>();
        const auto kept = uiManager->CloneListElement(*board, entries, "kept");
        // Removes a row straight after cloning it, so "kept" is the only one left for Close to
        // take away.
        uiManager->RemoveListElement(*board, entries, uiManager->CloneListElement(*board, entries, "removed"));
        EXPECT_THAT(entries->GetNodeList(), ::testing::ElementsAre(kept));
        board->Close();
        EXPECT_EQ(entries->GetCount(), 0);
    }
}

TEST_F(ListRowsTest, ARowFiledUnderABaseClassIsRemovedUnderIt) {
    // Filing goes by the exact class given: the authored item is not filed under the base class,
    // so removing it there throws.
    EXPECT_THROW(panel->GetData()->GetUiAsset()->RemoveNode(Base::TypeOf<UiDataStorageNode>(), Sample("item")),
                 Base::KeyNotFoundError);
    const auto row = uiManager->CloneListElement<UiDataStorageNode>(*panel, list, "a");
    // The base class holds just the new row, not the nodes filed under their own types.
    EXPECT_EQ(panel->GetData()->GetUiAsset()->GetSpecificDataStorage<UiDataStorageNode>().size(), 1u);
    // The removal names the same class as the cloning did, since that is where the row is filed.
    uiManager->RemoveListElement<UiDataStorageNode>(*panel, list, row);
    EXPECT_FALSE(InRow<UiDataStorageNodeCell>("a", "row"));
}

}  // namespace
}  // namespace Quorbit::Ui
