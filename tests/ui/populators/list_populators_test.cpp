/*
 * Checks how a list populator turns the cells of a list node into row objects cloned from a
 * template, and keeps their order, visibility and lifetime in step with the node. Tests add cells,
 * step a frame and compare the labels found under "Rows" as one sequence, so a wrong order, a
 * stray row and a stale text all show in the same check. Sorting goes through a separate order
 * node, whose result is applied at a later frame. Lookup by id and the element list of a single
 * cell are covered at the end.
 */
#include "engine/text/text.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/populators/lists/ui_cell_populator.h"
#include "ui/populators/lists/ui_list_populators.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;

/// A list whose rows show a label each, with two other objects before the template row.
class ListPopulatorTest : public Testing::UiTest {
protected:
    /// An ordered list takes its order from the order node, which has every row of the list.
    void LoadList(bool orderAfterElement = true, bool ordered = false) {
        // Doubled braces are fmt escapes for single ones. The one lone {} in each text is filled
        // in: here with the order reference or nothing, below with the flag, which fmt prints as
        // true or false and so stays valid JSON.
        LoadPanel(fmt::format(R"({{
            "list": {{ "type": "UiDataStorageNodeList", "element": "#row" {} }},
            "row": {{ "type": "UiDataStorageNodeCell", "components": ["#label"] }},
            "label": {{ "type": "UiDataStorageNodeRawText", "text": "template" }},
            "order": {{ "type": "UiDataStorageNodeListOrder" }} }})",
                              ordered ? R"(, "order": "#order")" : ""),
                  fmt::format(R"([{{ "name": "Rows", "children": [{{ "name": "Before1" }}, {{ "name": "Before2" }},
                        {{ "name": "Row", "components": {{ "UiCellPopulator": {{ "node": "#row",
                            "cellElementList": ["Label"] }} }},
                          "children": [{{ "name": "Label", "components": {{ "Text": {{}},
                            "UiRawTextPopulator": {{ "node": "#label", "text": "." }} }} }}] }}] }},
                      {{ "name": "List", "components": {{ "UiListOrderPopulator": {{ "node": "#order" }},
                        "UiListPopulator": {{ "node": "#list", "element": "../Rows/Row", "order": ".",
                                              "orderAfterElement": {} }} }} }}])",
                              orderAfterElement));
        list = GetNode<UiDataStorageNodeList>("list");
        populator = Find<UiListPopulator>("List");
    }

    Engine::Handle<UiDataStorageNodeCell> AddRow(const std::string& id, bool disabled = false) {
        const auto cell = uiManager->CloneListElement<UiDataStorageNodeCell>(*panel, list, id, disabled);
        // The label node is cloned together with its cell and is found by the name "label" and the
        // row's id. For the id "a" its text becomes "label a", which is what Shown gives back once
        // the row is bound.
        panel->FindDataStorageNode<UiDataStorageNodeRawText>("label", id)->text.SetValue("label " + id);
        return cell;
    }

    Engine::Handle<Engine::GameObject> RowOf(Engine::Handle<UiDataStorageNodeCell> cell) const {
        // A cell without a row gives an empty handle here instead of a call through nothing.
        const auto row = populator->GetRow(cell);
        return row ? &row->GetGameObject() : nullptr;
    }

    /// The labels of the children of "Rows", in order, with the objects that have none.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& child : Find("Rows")->GetChildren()) {
            const auto label = child->FindChild("Label");
            // An object without a "Label" child gives its own name, such as "Before1". A row that
            // is switched off gives its text in brackets, such as "(template)", and an active one
            // the bare text. IsActiveSelf looks at the row's own switch and not at its parents'.
            shown.push_back(!label                   ? child->GetName()
                            : !child->IsActiveSelf() ? "(" + label->GetComponent<Engine::Text>()->GetText() + ")"
                                                     : label->GetComponent<Engine::Text>()->GetText());
        }
        return shown;
    }

    Engine::Handle<UiDataStorageNodeList> list;
    Engine::Handle<UiListPopulator> populator;
};

TEST_F(ListPopulatorTest, EachNodeGetsARowInListOrderAndLosesOnlyItsOwn) {
    LoadList();
    const auto a = AddRow("a");
    const auto b = AddRow("b");
    const auto c = AddRow("c");
    Step();
    EXPECT_THAT(Shown(), ElementsAre("Before1", "Before2", "(template)", "label a", "label b", "label c"));

    // Taken before the removal, so that the test can tell a row that was kept from one that was
    // made again with the same text.
    const auto first = RowOf(a);
    const auto last = RowOf(c);
    const auto middle = RowOf(b);
    uiManager->RemoveListElement(*panel, list, b);
    Step(2);
    // The handle turns empty when its object is destroyed, so this shows that b's row has gone and
    // is not merely hidden.
    EXPECT_FALSE(middle);
    EXPECT_EQ(RowOf(a), first);
    EXPECT_EQ(RowOf(c), last);
    EXPECT_EQ(populator->GetRowCount(), 2);
    EXPECT_THAT(Shown(), ElementsAre("Before1", "Before2", "(template)", "label a", "label c"));
}

TEST_F(ListPopulatorTest, WithoutOrderAfterElementTheRowsComeFirst) {
    LoadList(false);
    AddRow("a");
    AddRow("b");
    Step();
    EXPECT_THAT(Shown(), ElementsAre("label a", "label b", "Before1", "Before2", "(template)"));
}

TEST_F(ListPopulatorTest, ARowOfADisabledNodeStaysOffUntilTheNodeIsEnabled) {
    LoadList();
    const auto a = AddRow("a", true);
    AddRow("b");
    Step();
    // Its populators have not started, so it still shows what it was cloned with.
    EXPECT_THAT(Shown(), ElementsAre("Before1", "Before2", "(template)", "(template)", "label b"));
    // Both changes fall in the same frame. Row a starts its populators and shows its own label at
    // last; b, at index 1 of the list, is switched off and keeps the text it had.
    list->EnableNode(a);
    list->DisableNode(list->GetNodeList()[1]);
    Step();
    EXPECT_THAT(Shown(), ElementsAre("Before1", "Before2", "(template)", "label a", "(label b)"));
}

TEST_F(ListPopulatorTest, TheOrderNodeSortsTheRowsAtTheNextFrameAndWaitsForRowsItDoesNotKnow) {
    LoadList(false, true);
    const auto order = GetNode<UiDataStorageNodeListOrder>("order");
    // Builds a three-way comparator, where a negative result puts x first. "label a" against
    // "label b" is negative, and descending turns the sign round. The returned lambda captures
    // descending by value because it outlives this call.
    const auto byLabel = [&](bool descending) {
        return [this, descending](UiDataStorageNodeListOrder::Row x, UiDataStorageNodeListOrder::Row y) {
            const auto text = [this](UiDataStorageNodeListOrder::Row row) {
                return row.Cast<UiDataStorageNodeCell>()->FirstComponent<UiDataStorageNodeRawText>()->text.GetValue();
            };
            const int compared = text(x).compare(text(y));
            return descending ? -compared : compared;
        };
    };
    // Added with b first, so that an ascending result can only come from the sort.
    for (const char* id : {"b", "a"}) AddRow(id);
    Step();
    order->Sort(byLabel(false));
    Step();
    EXPECT_THAT(Shown(), ElementsAre("label a", "label b", "Before1", "Before2", "(template)"));

    // The new row is not known yet when the sort is first tried, so it settles a frame later.
    AddRow("c");
    order->Sort(byLabel(true));
    // The first frame leaves the order pending, which IsModified reports; the second applies it
    // and clears the flag.
    Step();
    EXPECT_TRUE(Find<UiListOrderPopulator>("List")->IsModified());
    Step();
    EXPECT_FALSE(Find<UiListOrderPopulator>("List")->IsModified());
    EXPECT_THAT(Shown(), ElementsAre("label c", "label b", "label a", "Before1", "Before2", "(template)"));
}

TEST_F(ListPopulatorTest, LocatorsAreTheRowsWithAnIdAndTheLaterOfTwoWithOne) {
    LoadList();
    AddRow("a");
    AddRow("twin");
    const auto secondTwin = AddRow("twin");
    AddRow("");
    Step();
    const auto locators = populator->GetLocators();
    // Four cells give two keys: the row with an empty id is left out, and the two twins share one.
    EXPECT_THAT(locators.GetKeys(), ElementsAre("a", "twin"));
    // GetRow goes by cell and not by id, so it can still tell the twins apart and prove which of
    // them the key leads to.
    EXPECT_EQ(locators.At("twin"), populator->GetRow(secondTwin).As<IUiLocator>());
    EXPECT_TRUE(locators.At("a")->IsActive());
}

TEST_F(ListPopulatorTest, ACellForgetsOnlyThePopulatorsThatItIsTold) {
    LoadList();
    const auto cell = Find<UiCellPopulator>("Row");
    const auto label = Find<UiPopulator>("Label");
    cell->Dereference({});
    EXPECT_THAT(cell->GetCellElementList(), ElementsAre(label));
    // The populator of "Row" is the cell itself and not in its element list, so naming it changes
    // nothing; the label is in the list and goes.
    cell->Dereference({Find<UiPopulator>("Row"), label});
    EXPECT_TRUE(cell->GetCellElementList().empty());
}

}  // namespace
}  // namespace Quorbit::Ui
