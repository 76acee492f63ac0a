/*
 * Checks that copying a template removes the parts listed in its trimmer, and that the cell and
 * the selector on the same object drop their references first. The order is the point of the test:
 * populators let go while the copy is being made, and the listed parts disappear only with the
 * following step. A recording selector stands in for a real one so that the sets it is handed can
 * be inspected.
 */
#include "ui/widgets/prefab_trimmer.h"

#include "engine/text/text.h"
#include "support/ui/ui_test.h"
#include "ui/populators/lists/ui_cell_populator.h"
#include "ui/populators/selectors/ui_selector_populator.h"
#include "ui/populators/text/text_populators.h"

namespace Quorbit::Ui {
namespace {

/// Keeps what it is told to forget.
class ForgettingSelector : public UiSelectorPopulator {
public:
    static void Describe(Base::TypeBuilder<ForgettingSelector>& type) { type.Extends<UiSelectorPopulator>(); }

    Engine::Handle<UiDataStorageNode> GetNode() const override { return {}; }
    void Register(Engine::Handle<UiDataStorageNode>) override {}
    void Refresh() override {}
    // Copies both sets, because they are examined after the call has returned. A further call
    // would overwrite them.
    void Dereference(const ObjectSet& objects, const ComponentSet& components) override {
        forgottenObjects = objects;
        forgottenComponents = components;
    }

    ObjectSet forgottenObjects;
    ComponentSet forgottenComponents;

protected:
    // Has nothing to set up and returns false.
    bool Setup() override { return false; }
};

class PrefabTrimmerTest : public Testing::UiTest {
protected:
    PrefabTrimmerTest() {
        Base::GetTypes().Add<ForgettingSelector>("ForgettingSelector");
        // A row whose price, with the part below it, and whose label's text go as soon as a copy is made.
        AddContent("Rows/plain", R"({ "name": "Row", "components": { "RectTransform": {},
            "UiCellPopulator": { "cellElementList": ["Price:UiRawTextPopulator", "Price/Tag:UiRawTextPopulator",
                                                     "Label:UiRawTextPopulator"] },
            "ForgettingSelector": {},
            "PrefabTrimmer": { "destroyObjectList": ["Price", "Price", "Label:Text"],
                               "cellDereferenceList": ["."], "selectorDereferenceList": ["."] } },
          "children": [
            { "name": "Price", "components": { "Text": {}, "UiRawTextPopulator": { "text": "." } },
              "children": [{ "name": "Tag", "active": false,
                             "components": { "Text": {}, "UiRawTextPopulator": { "text": "." } } }] },
            { "name": "Label", "components": { "Text": {}, "UiRawTextPopulator": { "text": "." } } }] })");
    }
};

TEST_F(PrefabTrimmerTest, ACopyLosesItsListedPartsAfterItsPopulatorsHaveLetGoOfThem) {
    LoadObjects(R"([{ "name": "List", "components": { "RectTransform": {} } }])");
    const auto row =
        Engine::Instantiate(Engine::Service<Engine::Resources>().Load<Engine::GameObject>("Rows/plain"), Find("List"));
    // These handles must be taken before the step, while the doomed parts can still be found by
    // path.
    const auto price = row->FindChild("Price");
    const auto tag = row->FindChild("Price/Tag");
    const auto label = row->FindChild("Label");

    // The cell keeps only the populator that stays; the selector hears of every object and component that goes.
    const auto cell = row->GetComponent<UiCellPopulator>();
    // Tag's populator leaves the list although only its parent Price was named for removal.
    EXPECT_EQ(cell->GetCellElementList(),
              std::vector<Engine::Handle<UiPopulator>>({label->GetComponent<UiPopulator>()}));
    const auto selector = row->GetComponent<ForgettingSelector>();
    EXPECT_EQ(selector->forgottenObjects, UiSelectorPopulator::ObjectSet({price, tag}));
    EXPECT_EQ(selector->forgottenComponents.size(), 6u) << "two transforms, texts and populators";
    EXPECT_TRUE(selector->forgottenComponents.contains(tag->GetComponent<Engine::Text>()));
    // Label's text is removed as well, but as a component listed by itself it is not in the set
    // handed to the selector.
    EXPECT_FALSE(selector->forgottenComponents.contains(label->GetComponent<Engine::Text>()));

    // Destruction is carried out here, and it empties the handles to the removed objects.
    Step();
    EXPECT_FALSE(price);
    EXPECT_FALSE(tag);
    EXPECT_TRUE(label);
    EXPECT_FALSE(label->GetComponent<Engine::Text>()) << "a listed component goes alone";
}

}  // namespace
}  // namespace Quorbit::Ui
