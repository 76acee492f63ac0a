/*
 * Loads small canvases from JSON, lets a frame run, and then reads the sizes, meshes and visible
 * texts that result. Text changes reach the layout and the mesh during a step, so the canvas tests
 * call Step between a change and its check. The world text test has no canvas and reads its mesh
 * straight after each setter.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/text/rich_text.h"
#include "engine/text/world_text.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Starts from the first vertex rather than from zero, which would pull the origin into the box.
// The mesh must therefore hold at least one vertex.
Base::Bounds BoundsOf(const DrawList& mesh) {
    Base::Bounds bounds{mesh.GetVertices().front().position};
    for (const DrawVertex& vertex : mesh.GetVertices()) bounds.Encapsulate(vertex.position);
    return bounds;
}

// Counts the two kinds of rebuild and then forwards to RichText, so the label still behaves as
// usual.
class CountingText : public RichText {
public:
    int meshes = 0;
    int layouts = 0;

    void SetLayoutDirty() override {
        ++layouts;
        RichText::SetLayoutDirty();
    }
    void OnPopulateMesh(DrawList& target) override {
        ++meshes;
        RichText::OnPopulateMesh(target);
    }
};

class TextComponentsTest : public Testing::EngineTest {
protected:
    // Splices children into a JSON array, so several objects must be separated by commas.
    void LoadCanvas(const std::string& children) {
        LoadObject(R"({ "name": "Canvas", "components": { "Canvas": {} }, "children": [)" + children + "] }");
        Step();
    }
};

TEST_F(TextComponentsTest, LayoutFollowsTheWrappedTextAndItsMargins) {
    LoadCanvas(R"({ "name": "Label", "components": {
        "RectTransform": { "size": [200, 0] }, "ContentSizeFitter": { "verticalFit": "PreferredSize" },
        "RichText": { "text": "Attention", "fontSize": 20, "margin": [10, 3, 10, 4] } } })");
    const auto label = Find<RichText>("Label");
    const auto height = [&] { return label->GetRectTransform().GetRect().height; };
    // One line at font size 20 is 25 high, and the second and fourth margins add 3 + 4 = 7. The
    // text, not the height of 0 in the JSON, decides the result.
    EXPECT_FLOAT_EQ(height(), 25 + 7);

    label->SetText("Attention, eyes front and halt");
    Step();
    EXPECT_FLOAT_EQ(height(), 50 + 7);
    EXPECT_FLOAT_EQ(label->GetPreferredHeightAt(label->GetPreferredWidth()), 25 + 7);
    // The preferred width is the narrowest that keeps one line: a single unit less wraps the text
    // and adds another 25.
    EXPECT_FLOAT_EQ(label->GetPreferredHeightAt(label->GetPreferredWidth() - 1), 50 + 7);
}

TEST_F(TextComponentsTest, RebuildsOnlyWhatAChangeMakesStale) {
    LoadCanvas(R"({ "name": "Label", "components": { "RectTransform": {} } })");
    const auto label = Find("Label")->AddComponent<CountingText>();
    label->SetText("$120");
    Step();
    // Clears what adding the component and its first text caused, so the counts below belong to
    // the later changes alone.
    label->meshes = label->layouts = 0;

    label->SetText("$120");
    label->SetFontSize(label->GetFontSize());
    Step();
    EXPECT_EQ(std::pair(label->meshes, label->layouts), std::pair(0, 0));

    label->SetMaxVisibleCharacters(2);
    Step();
    EXPECT_EQ(std::pair(label->meshes, label->layouts), std::pair(1, 0));
    // Two visible letters make two quads of 4 vertices, hence 8.
    EXPECT_EQ(label->GetMesh().GetVertices().size(), 8U);
}

TEST_F(TextComponentsTest, FindsInlineSpritesByIndexNameOrPath) {
    AddContentFolder("dialog");
    LoadCanvas(R"({ "name": "Label", "components": { "RichText": { "fontSize": 20, "sprites": ["@ui/coin"],
        "text": "<sprite=0><sprite name=COIN><sprite name=\"ui/coin\"><sprite=1><sprite=-1><sprite name=../x>" } } })");
    // Three of the six tags find the coin: index 0, the name in another case, and the path. Each
    // is 20 wide, giving 60, with 3 * 4 = 12 vertices. The indices 1 and -1 and the climbing path
    // add nothing.
    EXPECT_FLOAT_EQ(Find<RichText>("Label")->GetPreferredWidth(), 60);
    EXPECT_EQ(Find<RichText>("Label")->GetMesh().GetVertices().size(), 12U);
}

TEST_F(TextComponentsTest, AWorldTextIsAlignedAboutItsOriginOrFittedToItsRoom) {
    const auto sign = Create<WorldText>();
    sign->SetText("Obstacle course");
    EXPECT_NEAR(BoundsOf(sign->GetMesh()).center.x, 0, 0.1f);
    EXPECT_GT(BoundsOf(sign->GetMesh()).size.x, 6);

    sign->SetSize({3, 0.6f});
    sign->SetAutoSize(true);
    EXPECT_NEAR(BoundsOf(sign->GetMesh()).size.x, 3, 0.2f);
}

TEST_F(TextComponentsTest, ListsOnlyTheTextsThatCanBeSeen) {
    LoadCanvas(R"(
        { "name": "A", "components": { "RichText": { "text": "<b>Shown</b>" } } },
        { "name": "B", "components": { "Text": { "text": "<b>Plain" } } },
        { "name": "C", "components": { "Text": { "text": " " } } },
        { "name": "D", "active": false, "components": { "Text": { "text": "Inactive" } } },
        { "name": "E", "scale": 0, "components": { "Text": { "text": "Shrunk" } } },
        { "name": "F", "components": { "CanvasGroup": { "alpha": 0 }, "Text": { "text": "Faded" } } },
        { "name": "G", "components": { "RectTransform": { "at": [900, 0] }, "Text": { "text": "Outside" } } },
        { "name": "H", "components": { "Mask": {} }, "children": [
            { "name": "I", "components": { "RectTransform": { "at": [150, 0] }, "Text": { "text": "Masked" } } }] })");
    // RichText drops its tags while Text shows them as written. The others are blank, inactive,
    // scaled to zero, faded to alpha 0, off the canvas, or cut away by the mask.
    EXPECT_THAT(GetVisibleTexts(), ElementsAre("Shown", "<b>Plain"));
}

}  // namespace
}  // namespace Engine
