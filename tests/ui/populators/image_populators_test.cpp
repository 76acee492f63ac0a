/*
 * Checks how image populators carry a node's slots to images: plain values, timed and manual
 * sprite sequences, material properties, and states chosen by sibling place. A slot the node
 * leaves unset lets the image's own design show through, so the panels give their images values
 * that differ from the node's. Sprites are made in code and compared by handle, which tells
 * exactly which frame is on show.
 */
#include "ui/populators/images/image_populators.h"

#include "engine/canvas/sprite.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "support/ui/ui_test.h"

namespace Quorbit::Ui {
namespace {

using Base::Color;

class ImagePopulatorTest : public Testing::UiTest {
protected:
    // Each call makes a new texture and a new sprite, so no two handles are equal and a frame can
    // be identified by its handle alone.
    static Engine::Handle<Engine::Sprite> MakeSprite() {
        return Engine::Sprite::Create(Engine::Asset::Create<Engine::Texture>());
    }
    static std::vector<Engine::Handle<Engine::Sprite>> MakeSprites(int count) {
        std::vector<Engine::Handle<Engine::Sprite>> sprites;
        sprites.reserve(count);
        for (int i = 0; i < count; ++i) sprites.push_back(MakeSprite());
        return sprites;
    }
};

TEST_F(ImagePopulatorTest, AnImageFollowsItsSlotsOnlyWhenTheyChangeAndFallsBackToItsDesign) {
    LoadPanel(R"({ "icon": { "type": "UiDataStorageNodeImage", "colour": "#ff0000" },
                   "blank": { "type": "UiDataStorageNodeImage" } })",
              R"([{ "name": "Icon", "components": { "Image": { "color": "#00ff00", "fillAmount": 0.5 },
                        "UiImagePopulator": { "node": "#icon", "image": "." } } },
                  { "name": "Blank", "components": { "Image": { "color": "#0000ff", "fillAmount": 0.25 },
                        "UiImagePopulator": { "node": "#blank", "image": "." } } }])");
    const auto icon = Find<Engine::Image>("Icon");
    const auto node = GetNode<UiDataStorageNodeImage>("icon");
    EXPECT_EQ(icon->GetColor(), (Color{1, 0, 0, 1}));
    // The node gives a colour but no fill amount, so red replaces the designed green while the
    // designed 0.5 stays.
    EXPECT_EQ(icon->GetFillAmount(), 0.5f);

    // Writing the empty colour over the designer's constant is no change of the run-time value.
    node->colour.SetValue(Color{0, 0, 0, 0});
    Step();
    EXPECT_EQ(icon->GetColor(), (Color{1, 0, 0, 1}));

    const auto sprite = MakeSprite();
    node->sprite.SetValue(sprite);
    node->disabled.SetValue(true);
    // No frame is stepped here: the writes to the slots reach the image at once.
    EXPECT_EQ(icon->GetSprite(), sprite);
    // The empty colour written earlier appears only now. It did not count as a change by itself,
    // but a change of another slot makes the image take the colour's run-time value too.
    EXPECT_EQ(icon->GetColor(), (Color{0, 0, 0, 0}));
    EXPECT_FALSE(icon->IsEnabled());
    // Disabling acts on the image component alone; its game object stays active.
    EXPECT_TRUE(icon->GetGameObject().IsActiveSelf());

    // Removing the run-time value is not the same as writing false: the slot falls back to what
    // the node was designed with, which here leaves the image enabled.
    node->disabled.Unset();
    EXPECT_TRUE(icon->IsEnabled());

    const auto blank = Find<Engine::Image>("Blank");
    EXPECT_EQ(blank->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(blank->GetFillAmount(), 0.25f);
    EXPECT_TRUE(blank->IsEnabled());
}

TEST_F(ImagePopulatorTest, TheQuorbitImageWinsOverTheEngineImageAndOneWithoutEitherSwitchesItselfOff) {
    LoadPanel(R"({ "icon": { "type": "UiDataStorageNodeImage", "colour": "#ff0000" } })",
              R"([{ "name": "Both", "children": [{ "name": "Plain", "components": { "Image": {} } }],
                    "components": { "QuorbitImage": {},
                        "UiImagePopulator": { "node": "#icon", "image": "Plain", "quorbitImage": "." } } },
                  { "name": "None", "components": { "UiImagePopulator": { "node": "#icon" } } },
                  { "name": "Unbound", "components": { "Image": {}, "UiImagePopulator": { "image": "." } } }])");
    EXPECT_EQ(Find<QuorbitImage>("Both")->GetColor(), (Color{1, 0, 0, 1}));
    // The populator refers to both images, and the plain one must stay untouched at its default
    // white.
    EXPECT_EQ(Find<Engine::Image>("Plain")->GetColor(), Color::White);
    // "None" has a node but no image, and "Unbound" an image but no node. Either gap is enough for
    // the populator to disable itself.
    EXPECT_FALSE(Find<UiImagePopulator>("None")->IsEnabled());
    EXPECT_FALSE(Find<UiImagePopulator>("Unbound")->IsEnabled());
}

TEST_F(ImagePopulatorTest, ASequenceRunsOnRealTimeAndWrapsWhileTheGameIsPaused) {
    LoadPanel(R"({ "flip": { "type": "UiDataStorageNodeImageSequence" } })",
              R"([{ "name": "Flip", "components": { "Image": {},
                        "UiImageSequencePopulator": { "node": "#flip", "image": "." } } }])");
    const auto frames = MakeSprites(4);
    GetNode<UiDataStorageNodeImageSequence>("flip")->spriteArray.SetValue(frames);
    // Scaled time now stands still, so the sequence can advance only if it reads the unscaled
    // clock.
    Engine::Time::SetTimeScale(0);
    const auto image = Find<Engine::Image>("Flip");
    // Frames are 1/60 s, so at 24 frames a second the shown frame follows the clock's own reading.
    std::vector<std::size_t> shown;
    // Each step moves the sequence by 24 / 60 = 0.4 of a frame. Twelve steps make 4.8 frames,
    // enough to show all four and wrap round.
    for (int i = 0; i < 12; ++i) {
        Step();
        // A sprite that is not among the frames gives the index 4, which can never equal the
        // expected 0 to 3.
        const auto index = std::ranges::find(frames, image->GetSprite()) - frames.begin();
        const auto expected = static_cast<std::size_t>(static_cast<int>(Engine::Time::GetUnscaledTime() * 24) % 4);
        EXPECT_EQ(static_cast<std::size_t>(index), expected);
        shown.push_back(static_cast<std::size_t>(index));
    }
    // std::unique removes only neighbouring duplicates, so the indices are sorted before the
    // distinct ones are counted.
    std::ranges::sort(shown);
    EXPECT_EQ(std::unique(shown.begin(), shown.end()) - shown.begin(), 4) << "every frame comes round";

    // Backwards, it counts round the other way.
    GetNode<UiDataStorageNodeImageSequence>("flip")->speed.SetValue(-24.0f);
    Step();
    // Both the cast and % round towards zero, so the remainder can be negative. At 0.25 s, -6 % 4
    // is -2, and adding 4 before the second % gives frame 2; a remainder of 0 stays 0.
    const auto back = static_cast<int>(Engine::Time::GetUnscaledTime() * -24) % 4;
    EXPECT_EQ(image->GetSprite(), frames[static_cast<std::size_t>((back + 4) % 4)]);
}

TEST_F(ImagePopulatorTest, AManualIndexIsHeldWithinTheFramesAndAnEmptySequenceKeepsItsSprite) {
    LoadPanel(R"({ "flip": { "type": "UiDataStorageNodeImageSequence" } })",
              R"([{ "name": "Flip", "components": { "Image": {},
                        "UiManualImageSequencePopulator": { "node": "#flip", "image": "." } } }])");
    const auto node = GetNode<UiDataStorageNodeImageSequence>("flip");
    const auto image = Find<Engine::Image>("Flip");
    const auto frames = MakeSprites(3);
    node->spriteArray.SetValue(frames);
    // Indices outside the three frames are held at the nearest end and do not wrap: -3 shows frame
    // 0, and 7 shows frame 2.
    for (const auto& [index, frame] : std::vector<std::pair<int, int>>{{-3, 0}, {1, 1}, {2, 2}, {7, 2}}) {
        node->index.SetValue(index);
        Step();
        EXPECT_EQ(image->GetSprite(), frames[frame]) << index;
    }
    // With no frames left there is nothing to choose from, so the last sprite shown must stay
    // instead of being cleared.
    node->spriteArray.SetValue({});
    Step();
    EXPECT_EQ(image->GetSprite(), frames[2]);
}

TEST_F(ImagePopulatorTest, AMaterialIsCopiedSoThatTheSharedOneKeepsItsProperties) {
    // The material is added before the panel is loaded, because both images refer to it by name.
    AddContent("glow", R"({ "type": "Material", "floats": { "_Glow": 0.25, "_Edge": 2 } })");
    LoadPanel(R"({ "look": { "type": "UiDataStorageNodeMaterial",
                             "floatShaderValue": [{ "shaderName": "_Glow" }, { "shaderName": "_Edge" }] } })",
              R"([{ "name": "A", "components": { "Image": { "material": "@glow" },
                        "UIMaterialPopulator": { "node": "#look", "graphics": "." } } },
                  { "name": "B", "components": { "Image": { "material": "@glow" } } }])");
    const auto copy = Find<Engine::Image>("A")->GetMaterial();
    const auto shared = Find<Engine::Image>("B")->GetMaterial();
    // The checks below compare the two materials, which would mean nothing if they were one, so
    // the test stops here in that case.
    ASSERT_NE(copy, shared);
    EXPECT_EQ(Find<UIMaterialPopulator>("A")->GetMaterialCopy(), copy);
    // The node names the property without giving a value, so the copy keeps the material's own
    // 0.25.
    EXPECT_EQ(copy->GetFloat("_Glow"), 0.25f);

    // Entries follow their order in the JSON, so index 0 is "_Glow". Writing it must leave "_Edge"
    // at 2 and the shared material as it was.
    GetNode<UiDataStorageNodeMaterial>("look")->floatShaderValue[0].SetValue(0.75f);
    Step();
    EXPECT_EQ(copy->GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(copy->GetFloat("_Edge"), 2.0f);
    EXPECT_EQ(shared->GetFloat("_Glow"), 0.25f);

    Engine::Destroy(Find("A"));
    Step();
    // The copy goes away with the object whose populator made it, and the handle held here does
    // not keep it alive.
    EXPECT_FALSE(copy);
}

TEST_F(ImagePopulatorTest, APhaseImageAlternatesByItsPlaceAmongItsSiblings) {
    LoadPanel(R"({ "odd": { "type": "UiDataStorageNodeImage", "colour": "#ff0000" } })",
              R"([{ "name": "Rows", "children": [
                    { "name": "R0" }, { "name": "R1" },
                    { "name": "R2", "components": { "Image": { "color": "#00ff00" }, "UiPhasePopulatorImage": {
                        "phaseTransform": ".", "image": ".",
                        "stateList": [{ "imageData": "#odd" }, {}] } } }] }])");
    // R0 and R1 are empty and serve only to put R2 at place 2, and 2 % 2 picks state 0.
    const auto image = Find<Engine::Image>("R2");
    // The third child, with two states, shows the first.
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    // A state without a node shows the design.
    Find("R2")->SetSiblingIndex(1);
    // The move to place 1 is noticed in the next frame, when 1 % 2 picks the second, empty state
    // and the designed green returns.
    Step();
    EXPECT_EQ(image->GetColor(), (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace Quorbit::Ui
