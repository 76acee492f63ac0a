/*
 * Tests the components that turn a node's state string into something seen: objects shown, alpha,
 * colours, slides, particles, texts, animator parameters and a scroll position. A typical test
 * loads a small panel from JSON, sets the state, steps frames and reads the engine objects back.
 * Where timing matters it also checks the reports that the base fixture collects, taking them
 * after each change so that the next check starts from an empty list. One larger panel is checked
 * through touches and pixels, and for doing no needless work while nothing changes.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "selector_populator_fixture.h"
#include "support/counting_new.h"
#include "support/engine/screenshot.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"
#include "ui/populators/selectors/animator_selectors.h"
#include "ui/populators/selectors/simple_selectors.h"
#include "ui/populators/selectors/text_selectors.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "ui/widgets/scroll/scroll_view_selector.h"

namespace Quorbit::Ui {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// B belongs to both states and A is listed twice in the first, so the test covers overlapping
// lists and duplicates. The paths start at Switch, hence the "../".
constexpr const char* EnableObjects = R"([{ "name": "A" }, { "name": "B" }, { "name": "C" },
    { "name": "Switch", "components": { "UiSelectorPopulatorEnable": { "selectorData": "#state", "stateList": [
        { "state": "One", "enableList": ["../A", "../B", "../A"] },
        { "state": "Two", "enableList": ["../B", "../C"] }] } } }])";

TEST_F(SelectorPopulatorTest, AnEnableSelectorShowsTheObjectsOfEveryStateItIsIn) {
    Load(EnableObjects);
    // The first refresh applies even to an empty state: nothing matches, so all go.
    EXPECT_EQ(Active({"A", "B", "C"}), "");
    // The state is split at commas and each part must match a record exactly. "two" fails on its
    // case, the empty part in "Two,,One" is passed over, and in "One, Two" the second part keeps
    // its leading space, so only One's A and B show.
    const std::pair<const char*, const char*> cases[] = {
        {"One", "AB"}, {"One,Two", "ABC"}, {"Two", "BC"}, {"two", ""}, {"Two,,One", "ABC"}, {"One, Two", "AB"},
    };
    for (const auto& [stateString, shown] : cases) {
        SetState(stateString);
        EXPECT_EQ(Active({"A", "B", "C"}), shown) << stateString;
    }

    // An object that is about to go is forgotten, and the others are kept once each, in order.
    const auto selector = Find<UiSelectorPopulatorEnable>("Switch");
    // The first list goes from A, B, A to just A, and the second from B, C to C. The lists must
    // lose B in every state, not only in the current one.
    selector->Dereference({Find("B")}, {});
    EXPECT_THAT(selector->stateList[0].enableList, ElementsAre(Find("A")));
    EXPECT_THAT(selector->stateList[1].enableList, ElementsAre(Find("C")));
    SetState("Two");
    // B is left out of the question, as the selector no longer decides whether it shows.
    EXPECT_EQ(Active({"A", "C"}), "C");
}

TEST_F(SelectorPopulatorTest, AnAlphaSelectorFadesInItsDurationAndStopsExactlyAtTheTarget) {
    // At 60 frames a second the duration of 0.25 comes to 15 frames. The group starts at its
    // designed alpha of 1.
    Load(R"([{ "name": "Group", "components": { "RectTransform": {}, "CanvasGroup": {},
        "UiSelectorPopulatorAlpha": { "selectorData": "#state", "canvasGroup": ".", "duration": 0.25,
            "disableRaycastAtZero": true, "stateList": [
                { "state": "Hidden", "alphaData": 0 }, { "state": "Dim", "alphaData": 0.2 },
                { "state": "Bright", "alphaData": 0.8 }, { "state": "Over", "alphaData": 1.5 },
                { "state": "Under", "alphaData": -0.5 }] } } }])");
    const auto group = Find<Engine::CanvasGroup>("Group");

    // Each fade runs to its end, and reports it on the frame that it gets there.
    const auto fade = [&](const char* stateString) {
        // The state is set without SetState, which would step a frame that the count below misses.
        state->SetCurrentStateString(stateString);
        int frames = 0;
        // Two reports, the start and the end, finish the loop. The limit of 60 frames turns a fade
        // that never ends into a failed check instead of a hang.
        while (heard.size() < 2 && frames < 60) {
            Step();
            ++frames;
            // Checked on every frame, because raycasts have to come back as soon as the alpha
            // leaves zero, not when the fade is over.
            EXPECT_EQ(group->GetBlocksRaycasts(), group->GetAlpha() > 0.0f);
            // The last step of this rising fade must not overshoot 0.8 even for one frame. The
            // std::string makes the comparison one of text, not of pointers.
            if (stateString == std::string("Bright")) {
                EXPECT_LE(group->GetAlpha(), 0.8f);
            }
        }
        EXPECT_THAT(TakeHeard(), ElementsAre(std::string("change started ") + stateString,
                                             std::string("change ended ") + stateString));
        return frames;
    };
    EXPECT_NEAR(fade("Hidden"), 15, 1);
    EXPECT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_FALSE(group->GetBlocksRaycasts());
    // Moves the alpha to 0.2, so that the next fade starts between the ends of the range and
    // covers 0.6.
    fade("Dim");
    EXPECT_NEAR(fade("Bright"), 15, 1);
    EXPECT_EQ(group->GetAlpha(), 0.8f);
    // A target beyond what a group holds fades to the nearer end, and ends there.
    EXPECT_NEAR(fade("Over"), 15, 1);
    EXPECT_EQ(group->GetAlpha(), 1.0f);
    // A full range of 1 takes the same 15 frames as the 0.2 from Bright to Over: the duration
    // holds for the whole fade, whatever the distance.
    EXPECT_NEAR(fade("Under"), 15, 1);
    EXPECT_EQ(group->GetAlpha(), 0.0f);

    // A state without a record goes back to the designed alpha; one with the same target starts nothing.
    fade("Unknown");
    EXPECT_EQ(group->GetAlpha(), 1.0f);
    // This state has no record either, so its target is again the designed alpha of 1, where the
    // group already is.
    SetState("Unheard");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_THROW(Find<UiSelectorPopulatorAlpha>("Group")->Dereference({}, {}), Base::NotImplementedError);
}

TEST_F(SelectorPopulatorTest, ImageSelectorsMatchTheWholeStateAndPreferTheirImage) {
    // Both selectors are given both images. Icon colours only Fancy, its quorbitImage, and Tint
    // only Plain, its image, so each colour in the table below shows the work of one selector.
    Load(R"([{ "name": "Plain", "components": { "RectTransform": {}, "Image": { "color": "#ffffff" } } },
        { "name": "Fancy", "components": { "RectTransform": {}, "QuorbitImage": { "color": "#808080" } } },
        { "name": "Icon", "components": { "UiSelectorPopulatorImage": { "selectorData": "#state",
            "image": "../Plain", "quorbitImage": "../Fancy", "stateList": [
                { "state": "NoAds", "imageData": "#red" }, { "state": "NoAds,Rate", "imageData": "#blue" },
                { "state": "Rate" }] } } },
        { "name": "Tint", "components": { "UiSelectorPopulatorImageColour": { "selectorData": "#state",
            "image": "../Plain", "quorbitImage": "../Fancy", "stateList": [
                { "state": "Rate", "colourData": "#00ff00" }] } } }])",
         R"(, "red": { "type": "UiDataStorageNodeImage", "colour": "#ff0000" },
              "blue": { "type": "UiDataStorageNodeImage", "colour": "#0000ff" })");
    const auto fancy = Find<Engine::Image>("Fancy");
    const auto plain = Find<Engine::Image>("Plain");
    // Read from the image and not written out, since #808080 is 128 / 255, not exactly 0.5, and
    // the comparison is exact.
    const Base::Color grey = fancy->GetColor();
    // Here the whole string is the key, unlike with the enable selector: "NoAds,Rate" has its own
    // record, while "Rate,NoAds" matches nothing although both names are known. Without a match
    // the designed colour returns.
    const std::tuple<const char*, Base::Color, Base::Color> cases[] = {
        {"NoAds", {1, 0, 0, 1}, Base::Color::White},
        {"NoAds,Rate", {0, 0, 1, 1}, Base::Color::White},
        {"Rate,NoAds", grey, Base::Color::White},
        // A record without a node is no match.
        {"Rate", grey, {0, 1, 0, 1}},
        {"", grey, Base::Color::White},
    };
    for (const auto& [stateString, fancyColour, plainColour] : cases) {
        SetState(stateString);
        EXPECT_EQ(fancy->GetColor(), fancyColour) << stateString;
        EXPECT_EQ(plain->GetColor(), plainColour) << stateString;
    }
}

TEST_F(SelectorPopulatorTest, ASlideSelectorFinishesEachSlideBeforeTakingUpTheNextState) {
    // A panel that enters moves from x = 100 to 0 within a second, while the one that leaves moves
    // from 0 to -100.
    Load(R"([{ "name": "PanelA", "components": { "RectTransform": {} } },
        { "name": "PanelB", "components": { "RectTransform": {} } },
        { "name": "Slider", "components": { "UiSelectorPopulatorSlide": { "selectorData": "#state",
            "offset": [100, 0, 0], "duration": 1, "stateList": [
                { "state": "A", "transform": "../PanelA" }, { "state": "B", "transform": "../PanelB" }] } } }])");
    EXPECT_EQ(Active({"PanelA", "PanelB"}), "");

    // 30 of 60 frames is half the way, so A has come from 100 to 50.
    SetState("A", 30);
    EXPECT_EQ(Active({"PanelA", "PanelB"}), "PanelA");
    EXPECT_NEAR(PositionOf("PanelA").x, 50, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("started A", "change started A"));
    // 30 + 31 frames is one more than the second needs, so rounding in the frame times cannot
    // leave the slide unfinished.
    Step(31);
    EXPECT_EQ(PositionOf("PanelA").x, 0);
    EXPECT_THAT(TakeHeard(), ElementsAre("complete A", "change ended A"));

    // Back to A in the middle of the slide to B: B still arrives first.
    SetState("B", 30);
    // 30 + 15 frames is three quarters of the slide to B: A is at -75 and B at 100 - 75 = 25. Had
    // the new state cut in, the panels would have turned round after frame 30.
    SetState("A", 15);
    EXPECT_NEAR(PositionOf("PanelA").x, -75, 1);
    EXPECT_NEAR(PositionOf("PanelB").x, 25, 1);
    // The fourth report is the end of the slide to B, after the two starts and its completion.
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 4; }));
    EXPECT_EQ(Active({"PanelA", "PanelB"}), "PanelB");
    EXPECT_EQ(PositionOf("PanelB").x, 0);
    // The reports name the state as it is now.
    EXPECT_THAT(TakeHeard(), ElementsAre("started B", "change started B", "complete A", "change ended A"));
    Step(30);
    EXPECT_EQ(Active({"PanelA", "PanelB"}), "PanelAPanelB");
    // One frame moves a panel by 100 / 60, about 1.7, so a tolerance of 2 allows the waiting slide
    // to be a frame off.
    EXPECT_NEAR(PositionOf("PanelB").x, -50, 2);
    EXPECT_NEAR(PositionOf("PanelA").x, 50, 2);
    EXPECT_THAT(TakeHeard(), ElementsAre("started A", "change started A"));
    StepSeconds(1);
    EXPECT_EQ(Active({"PanelA", "PanelB"}), "PanelA");
    EXPECT_EQ(PositionOf("PanelA").x, 0);
    // The panel that left is put back to 0 once it is hidden, and does not stay at -100.
    EXPECT_EQ(PositionOf("PanelB").x, 0);
}

TEST_F(SelectorPopulatorTest, AParticleSelectorPlaysTheSystemsOfItsStateOnly) {
    // With playOnEnable off, it takes the selector to start a system, and a duration of 100 keeps
    // one from ending by itself during the test.
    Load(R"([{ "name": "Sparks", "components": { "ParticleSystem": { "playOnEnable": false, "rate": 60,
            "lifetime": 0.05, "duration": 100 } } },
        { "name": "Smoke", "components": { "ParticleSystem": { "playOnEnable": false, "rate": 60,
            "lifetime": 0.05, "duration": 100 } } },
        { "name": "Effects", "components": { "UiParticleSelectorActivatePopulator": { "selectorData": "#state",
            "stateList": [{ "state": "Win", "activateParticleSystemList": ["../Sparks"] },
                          { "state": "Lose", "activateParticleSystemList": ["../Smoke"] }] } } }])");
    const auto playing = [&] {
        // Particles live for 0.05 seconds, so after 0.2 the last ones of a stopped system are gone
        // and cannot make it count as playing.
        StepSeconds(0.2);
        return std::string(Find<Engine::ParticleSystem>("Sparks")->IsPlaying() ? "Sparks" : "") +
               (Find<Engine::ParticleSystem>("Smoke")->IsPlaying() ? "Smoke" : "");
    };
    EXPECT_EQ(playing(), "");
    SetState("Win");
    EXPECT_EQ(playing(), "Sparks");
    SetState("Lose");
    EXPECT_EQ(playing(), "Smoke");
    // A state without a record stops what was playing and starts nothing.
    SetState("Draw");
    EXPECT_EQ(playing(), "");
}

/// Counts how often its graphic's mesh is built.
class MedalMeshCounter : public Engine::Component, public Engine::IMeshModifier {
public:
    // The mesh is left as it is. Being called at all is what counts, as a modifier runs when its
    // graphic's mesh is built.
    void ModifyMesh(Engine::DrawList&) override { ++builds; }

    int builds = 0;
};

// A medal panel: a badge and an icon coloured by the state, a ribbon for each state, a veil that fades away, a title,
// and two buttons that the game answers by setting the state.
constexpr const char* MedalPanel = R"([
    { "name": "Back", "components": { "RectTransform": { "anchor": "Fill" }, "Image": { "color": "#203040" } } },
    { "name": "Badge", "components": { "RectTransform": { "at": [-150, 200], "size": 120 },
        "Image": { "color": "#ffffff" }, "UiSelectorPopulatorImageColour": { "selectorData": "#state",
            "image": ".", "stateList": [{ "state": "Gold", "colourData": "#ffc000" }] }, "MedalMeshCounter": {} } },
    { "name": "Icon", "components": { "RectTransform": { "at": [150, 200], "size": 120 },
        "QuorbitImage": { "color": "#808080" }, "UiSelectorPopulatorImage": { "selectorData": "#state",
            "quorbitImage": ".", "stateList": [{ "state": "Gold", "imageData": "#goldIcon" }] },
        "MedalMeshCounter": {} } },
    { "name": "Won", "components": { "RectTransform": { "at": [0, 0], "size": [400, 100] },
        "Image": { "color": "#40c040" }, "MedalMeshCounter": {} } },
    { "name": "Lost", "components": { "RectTransform": { "at": [0, 0], "size": [400, 100] },
        "Image": { "color": "#c04040" } } },
    { "name": "Ribbons", "components": { "UiSelectorPopulatorEnable": { "selectorData": "#state", "stateList": [
        { "state": "Gold", "enableList": ["../Won"] }, { "state": "Lost", "enableList": ["../Lost"] }] } } },
    { "name": "Veil", "components": { "RectTransform": { "at": [0, -200], "size": 120 }, "Image": { "color": "#000000" },
        "CanvasGroup": {}, "UiSelectorPopulatorAlpha": { "selectorData": "#state", "canvasGroup": ".",
            "duration": 0.1, "stateList": [{ "state": "Gold", "alphaData": 0 }] }, "MedalMeshCounter": {} } },
    { "name": "Title", "components": { "RectTransform": { "at": [0, 350], "size": [400, 60] },
        "Text": { "text": "medal_none", "fontSize": 40, "alignment": "Centre", "color": "#ffffff" },
        "UiSelectorPopulatorText": { "selectorData": "#state", "text": ".", "stateList": [
            { "state": "Gold", "textData": "#goldTitle" }] }, "MedalMeshCounter": {} } },
    { "name": "Win", "components": { "RectTransform": { "at": [-150, -380], "size": [200, 80] },
        "Image": { "color": "#e0a040" }, "Button": { "transition": "None" },
        "UiButtonPopulator": { "node": "#win", "button": "." } } },
    { "name": "Lose", "components": { "RectTransform": { "at": [150, -380], "size": [200, 80] },
        "Image": { "color": "#a04040" }, "Button": { "transition": "None" },
        "UiButtonPopulator": { "node": "#lose", "button": "." } } }])";

TEST_F(SelectorPopulatorTest, AMedalPanelShowsItsStateOnScreenAsTheButtonsSetIt) {
    using Engine::Rgba8;
    // The type has to be registered before Load, because the panel names it among its components.
    Base::GetTypes().Add<MedalMeshCounter>("MedalMeshCounter");
    uiManager->texts = {{"medal_gold", "Gold medal, first!"}};
    Load(MedalPanel, R"(, "goldIcon": { "type": "UiDataStorageNodeImage", "colour": "#ff8000" },
        "goldTitle": { "type": "UiDataStorageNodeText", "text": "medal_gold", "colour": "#ffd700" },
        "win": { "type": "UiDataStorageNodeButton" }, "lose": { "type": "UiDataStorageNodeButton" })");
    // Each handler owns a copy of its state string, since the loop's variables are gone by the
    // time a button is pressed.
    for (const auto& [button, stateString] : {std::pair("win", "Gold"), std::pair("lose", "Lost")}) {
        GetNode<UiDataStorageNodeButton>(button)
            ->pressedAction.Connect([this, to = std::string(stateString)] { state->SetCurrentStateString(to); })
            .Detach();
    }
    // Pixels and touches from the bottom left of a 540 by 960 screen.
    const auto look = [](const Engine::PixelBuffer& shot) {
        // Positions in the panel count from the middle, (270, 480). The badge at [-150, 200] is
        // therefore at (120, 680), the icon at (420, 680), the ribbons at (270, 480) and the veil
        // at (270, 280).
        return std::vector{shot.GetPixel(120, 680), shot.GetPixel(420, 680), shot.GetPixel(270, 480),
                           shot.GetPixel(270, 280)};
    };
    const auto meshBuilds = [this] {
        int builds = 0;
        // These five are driven by the enable, alpha, text and two image selectors, so a rebuild
        // caused by one of them shows in the sum.
        for (const char* name : {"Badge", "Icon", "Won", "Veil", "Title"})
            builds += Find<MedalMeshCounter>(name)->builds;
        return builds;
    };
    // This is #203040, the colour of Back, seen wherever nothing covers it.
    const Rgba8 back(32, 48, 64, 255);
    // No state is set yet: badge, icon and veil look as designed, and neither ribbon shows.
    EXPECT_THAT(look(Testing::TakeScreenshot("medal_panel_none")),
                ElementsAre(Rgba8(255, 255, 255, 255), Rgba8(128, 128, 128, 255), back, Rgba8(0, 0, 0, 255)));
    EXPECT_THAT(GetVisibleTexts(), ElementsAre("medal_none"));

    // The Win button is at [-150, -380] from the middle, which is (120, 100) on the screen.
    Tap({120, 100});
    // The veil fades in 0.1 seconds, about 6 frames, so it has gone after 10 and the last pixel
    // shows the back.
    Step(10);
    EXPECT_THAT(look(Testing::TakeScreenshot("medal_panel_gold")),
                ElementsAre(Rgba8(255, 192, 0, 255), Rgba8(255, 128, 0, 255), Rgba8(64, 192, 64, 255), back));
    EXPECT_THAT(GetVisibleTexts(), ElementsAre("Gold medal, first!"));

    // Nothing changes now, so nothing is allocated, even for a text too long to be kept inside a string, and no mesh
    // is built again.
    Step(2);
    const int builds = meshBuilds();
    // Read last before the three frames and first after them, so that whatever meshBuilds and the
    // checks allocate stays out of the difference.
    const int allocations = Testing::allocationCount;
    Step(3);
    const int allocated = Testing::allocationCount - allocations;
    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(meshBuilds() - builds, 0);
    // A counter stuck at zero would pass both checks above, so each must have counted something
    // earlier.
    ASSERT_GT(allocations, 0) << "the count works";
    ASSERT_GT(builds, 0) << "the count works";

    // The Lose button, mirrored to the right. "Lost" has a ribbon but no record for the badge,
    // icon, veil or title, so those go back to their design, the veil by fading in again.
    Tap({420, 100});
    Step(10);
    EXPECT_THAT(look(Testing::TakeScreenshot("medal_panel_lost")),
                ElementsAre(Rgba8(255, 255, 255, 255), Rgba8(128, 128, 128, 255), Rgba8(192, 64, 64, 255),
                            Rgba8(0, 0, 0, 255)));
}

// Adds two animators to the fixture: a door, whose single state has no clip and so reports nothing
// by itself, and a lamp, whose clip calls Trigger with "Glow" half a second after it starts. A
// test sees with the door what happens when it sends the trigger by hand, and with the lamp how
// the report comes from the animation. LoadDoor has to run before the two handles are used.
class AnimatorSelectorTest : public SelectorPopulatorTest {
protected:
    AnimatorSelectorTest() {
        AddContent("door", R"({ "type": "AnimatorController", "parameters": { "Open": "bool" },
            "states": { "Idle": {} } })");
        // The lamp's animation tells when it has lit up.
        AddContent("lamp", R"({ "type": "AnimatorController", "parameters": { "Glow": "bool" },
            "states": { "Dark": {}, "Lit": { "clip": { "tracks": { "Bulb:position.x": [[0, 0], [0.5, 1]] },
                "events": [[0.5, "Trigger", "Glow"]] } } },
            "transitions": [{ "from": "Dark", "to": "Lit", "when": "Glow" }] })");
    }

    // The text is pasted in after the comma behind the door's Animator, so it must be one "Type":
    // { ... } pair without a comma of its own. Lamp is a child of Door, so the selector can reach
    // it by its bare name.
    void LoadDoor(const std::string& selector) {
        Load(R"([{ "name": "Door", "components": { "Animator": { "controller": "@door" }, )" + selector +
             R"( }, "children": [
            { "name": "Lamp", "components": { "Animator": { "controller": "@lamp" },
                "SelectorAnimator": { "animator": "." } }, "children": [{ "name": "Bulb" }] }] }])");
        door = Find<Engine::Animator>("Door");
        lamp = Find<Engine::Animator>("Lamp");
    }

    Engine::Handle<Engine::Animator> door;
    Engine::Handle<Engine::Animator> lamp;
};

TEST_F(AnimatorSelectorTest, AnAnimatorSelectorWaitsForEveryStateThatEnteredOrLeft) {
    // "Open" names no animator and falls back on the default, the door, while "Glow" goes to the
    // lamp. The state's name is also the name of the bool that is set.
    LoadDoor(R"("UiSelectorPopulatorAnimator": { "selectorData": "#state", "defaultAnimator": ".",
        "stateList": [{ "state": "Open" }, { "state": "Glow", "selectorAnimator": "Lamp" }] })");
    const auto selector = Find<UiSelectorPopulatorAnimator>("Door");
    // Drops whatever was reported while loading, so that the first check starts from nothing.
    TakeHeard();

    SetState("Open");
    EXPECT_TRUE(door->GetBool("Open"));
    // "Glow" is not being waited for, so it ends nothing. The first "Open" ends the change, and
    // the second finds nothing left to end.
    selector->Trigger({"Glow"});
    selector->Trigger({"Open"});
    selector->Trigger({"Open"});
    EXPECT_THAT(TakeHeard(), ElementsAre("change started Open", "change ended Open"));

    // Only the state that enters is set and waited for; the lamp's own clip reports it.
    SetState("Open,Glow");
    EXPECT_TRUE(lamp->GetBool("Glow"));
    EXPECT_THAT(TakeHeard(), ElementsAre("change started Glow"));
    // One second is well past the event at 0.5 in the lamp's clip.
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("change ended Glow"));

    // "Open" leaves and "Glow" stays, so the door's bool goes off, the lamp is left alone, and the
    // report names the state that left.
    SetState("Glow");
    EXPECT_FALSE(door->GetBool("Open"));
    EXPECT_TRUE(lamp->GetBool("Glow"));
    // The change stays open for a whole second, since the door has no clip to report it. It takes
    // the trigger by hand to end it.
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("change started Open"));
    selector->Trigger({"Open"});
    EXPECT_THAT(TakeHeard(), ElementsAre("change ended Open"));

    // A name without a record moves nothing: the change starts with no names and never ends.
    SetState("Glow,Shut");
    // "Glow" was already in and "Shut" has no record, so neither is waited for. The report is the
    // text "change started" and its space, followed by an empty list of names.
    selector->Trigger({"Glow"});
    selector->Trigger({"Shut"});
    EXPECT_THAT(TakeHeard(), ElementsAre("change started "));
    EXPECT_THROW(selector->Dereference({}, {}), Base::NotImplementedError);
}

TEST_F(AnimatorSelectorTest, ABoolSelectorSetsItsParametersOnlyWhenTheStateChanges) {
    LoadDoor(R"("UiSelectorPopulatorBoolAnimator": { "selectorData": "#state", "animator": ".", "stateList": [
        { "state": "Up", "animatorTriggers": [{ "parameter": "Open", "parameterState": true }] },
        { "state": "Down", "animatorTriggers": [{ "parameter": "Open", "parameterState": false }] }] })");
    SetState("Up");
    EXPECT_TRUE(door->GetBool("Open"));
    // Changed behind the selector's back. Had setting "Up" a second time written the parameter
    // again, the bool would be true at the next check.
    door->SetBool("Open", false);
    SetState("Up");
    EXPECT_FALSE(door->GetBool("Open"));
    // No record, so no parameter changes, but the selector has left "Up", and coming back counts
    // as a change that sets the bool again.
    SetState("Nowhere", 3);
    SetState("Up");
    EXPECT_TRUE(door->GetBool("Open"));
    SetState("Down");
    EXPECT_FALSE(door->GetBool("Open"));
    // Five states were set and three are reported: the repeated "Up" changed nothing, and
    // "Nowhere" has no record.
    EXPECT_THAT(TakeHeard(), ElementsAre("started Up", "started Up", "started Down"));
}

TEST_F(SelectorPopulatorTest, TextSelectorsShowTheTextNodeOfTheStateOrTheDesignedText) {
    uiManager->texts = {{"key_win", "Victory {score}"}, {"key_designed", "Designed"}, {"key_copy", "Copied"}};
    // The designed text of the label is itself a key with an entry in texts, so it shows whether
    // the text was looked up ("Designed") or put back as it was ("key_designed").
    Load(R"([{ "name": "Label", "components": { "RectTransform": {},
            "Text": { "text": "key_designed", "color": "#00ff00" },
            "UiSelectorPopulatorText": { "selectorData": "#state", "text": ".", "stateList": [
                { "state": "Win", "textData": "#win" }, { "state": "Quiet", "textData": "#quiet" }] } } },
        { "name": "Banner", "components": { "RectTransform": {}, "RichText": { "text": "hello" },
            "UiSelectorPopulatorRawLettrix": { "selectorData": "#state", "text": ".", "mode": "UpperCase",
                "stateList": [{ "state": "Win", "textData": "#raw" }] } } }])",
         R"(, "win": { "type": "UiDataStorageNodeText", "text": "key_win", "colour": "#ff0000",
                       "substitutionList": ["#score"] },
              "score": { "type": "UiDataStorageNodeRawText", "text": "12" },
              "quiet": { "type": "UiDataStorageNodeText" },
              "raw": { "type": "UiDataStorageNodeRawText", "text": "big win", "prefix": "a " })");
    const auto label = Find<Engine::Text>("Label");
    const auto banner = Find<Engine::RichText>("Banner");
    const Base::Color green{0, 1, 0, 1};
    // For "Win" the entry's {score} is filled from the node "score", giving "Victory 12". The
    // banner has a record for "Win" alone: the prefix and text make "a big win", and the mode
    // turns it into capitals, as it does with the designed "hello" in the other states. "Quiet"
    // sets no colour, so the label stays green.
    const std::tuple<const char*, const char*, Base::Color, const char*> cases[] = {
        {"Win", "Victory 12", {1, 0, 0, 1}, "A BIG WIN"},
        // An unassigned localised text shows the designed text as a key.
        {"Quiet", "Designed", green, "HELLO"},
        {"Lose", "key_designed", green, "HELLO"},
    };
    for (const auto& [stateString, text, colour, bannerText] : cases) {
        SetState(stateString);
        EXPECT_EQ(label->GetText(), text) << stateString;
        EXPECT_EQ(label->GetColor(), colour) << stateString;
        EXPECT_EQ(banner->GetText(), bannerText) << stateString;
    }

    const auto lettrix = Find<UiSelectorPopulatorRawLettrix>("Banner");
    // A value outside the supported modes. Refresh is called directly so that the error reaches
    // the check here.
    lettrix->mode = static_cast<UiSelectorPopulatorRawLettrix::DisplayMode>(7);
    EXPECT_THAT([&] { lettrix->Refresh(); },
                Testing::ThrowsWith<Base::InvalidOperationError>("Unsupported display mode: "));
    EXPECT_THROW(lettrix->Dereference({}, {}), Base::NotImplementedError);
}

TEST_F(SelectorPopulatorTest, ATextSelectorBoundToACloneShowsTheClonesOwnTexts) {
    uiManager->texts = {{"key_win", "Victory"}, {"key_copy", "Copied"}};
    // The record points at "win", but the row's own state node refers to "copy", whose identifier
    // is also "win", and that one has to be shown. "other" comes first in the list to prove that
    // the identifier decides and not the place.
    Load(R"([{ "name": "Row", "active": false, "components": { "RectTransform": {}, "Text": { "text": "-" },
        "UiSelectorPopulatorText": { "selectorData": "#state", "text": ".", "stateList": [
            { "state": "Win", "textData": "#win" }] } } }])",
         R"(, "win": { "type": "UiDataStorageNodeText", "text": "key_win" },
              "rowState": { "type": "UiDataStorageNodeSelectorGeneric", "referenceList": ["#other", "#copy"] },
              "other": { "type": "UiDataStorageNodeText", "text": "key_other", "identifier": "other" },
              "copy": { "type": "UiDataStorageNodeText", "text": "key_copy", "identifier": "win" })");
    const auto rowState = GetNode<UiDataStorageNodeSelectorGeneric>("rowState");
    // Done while the row is still inactive, so it already has its own state node when it is
    // switched on.
    Find<UiSelectorPopulatorText>("Row")->Register(rowState);
    rowState->SetCurrentStateString("Win");
    Find("Row")->SetActive(true);
    Step();
    // "Victory" here would mean that the record's own node was used instead of the clone's.
    EXPECT_EQ(Find<Engine::Text>("Row")->GetText(), "Copied");
    // A text node is no selector node, so it is refused with an error.
    EXPECT_THROW(Find<UiSelectorPopulatorText>("Row")->Register(GetNode("win")), Base::InvalidCastError);

    // A record must name its text node.
    Load(R"([{ "name": "Broken", "components": { "RectTransform": {}, "Text": { "text": "-" },
        "UiSelectorPopulatorText": { "selectorData": "#state", "text": ".", "stateList": [{ "state": "Win" }] } } }])");
    // The failure while loading is collected as an error and does not stop the test, which goes on
    // to show that the text stays untouched.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("NullReferenceError")));
    SetState("Win");
    EXPECT_EQ(Find<Engine::Text>("Broken")->GetText(), "-");
}

TEST_F(SelectorPopulatorTest, AScrollViewSelectorFollowsEverySettingOfItsState) {
    // Builds the JSON of one marker at the height y in the content. The name is passed twice
    // because the placeholders are filled in order, and the second is the locator's id, which has
    // to equal the name of a state.
    const auto locator = [](const char* name, int y) {
        return fmt::format(R"({{ "name": "{}", "components": {{ "RectTransform": {{ "anchor": "BottomLeft",
            "pivot": [0, 0], "at": [200, {}], "size": 20 }}, "ScrollViewLocator": {{ "locatorId": "{}" }} }} }})",
                           name, y, name);
    };
    // Loaded without the fixture's Load, because the state node is a toggle. The fixture's own
    // state handle stays empty here, and nothing is heard.
    LoadPanel(R"({ "toggle": { "type": "UiDataStorageNodeSelectorToggle", "state": "Off" } })",
              R"([{ "name": "View", "components": { "RectTransform": { "size": 200 }, "Image": {},
                "ScrollRect": { "content": "Content", "movementType": "Clamped" },
                "ScrollViewSelector": { "scrollRect": ".", "content": "Content",
                    "locatorList": ["Content/On", "Content/Off"] } }, "children": [
                { "name": "Content", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0],
                    "size": [200, 1000] } }, "children": [)" +
                  locator("On", 600) + "," + locator("Off", 1000) + R"(] }] },
              { "name": "Seeker", "components": { "UiSelectorPopulatorScrollView": { "selectorData": "#toggle",
                "scrollViewSelector": "../View" } } }])");
    const auto toggle = GetNode<UiDataStorageNodeSelectorToggle>("toggle");
    const auto view = Find<ScrollRect>("View");
    const auto selector = Find<ScrollViewSelector>("View");
    // The selector is registered for updates while it scrolls, so the position is read once that
    // has ended.
    const auto settle = [&] {
        EXPECT_TRUE(StepUntil([&] { return !selector->IsRegisteredForUpdate(UpdateType::Update); }));
        return view->GetVerticalNormalizedPosition();
    };

    // The first try came before the scroll view was ready; the binder kept trying.
    EXPECT_NEAR(settle(), 1, 0.01f);
    // Moved away by hand while the state is still "Off". Three frames later the view is still at
    // 0, so the selector does not keep pulling it back.
    selector->SetNormalizedPosition({0, 0});
    Step(3);
    EXPECT_NEAR(view->GetVerticalNormalizedPosition(), 0, 0.01f);
    // The toggle is already off, yet setting it again has to scroll to the locator once more.
    toggle->SetCurrentBooleanState(false);
    // Without this frame the selector may not have begun to scroll, and settle would return the
    // old position at once.
    Step();
    EXPECT_NEAR(settle(), 1, 0.01f);
    toggle->SetCurrentBooleanState(true);
    Step();
    // The view is 200 tall on a content of 1000, which leaves 800 to scroll. The locator's height
    // meets the top of the view: 600 - 200 = 400 gives 400 / 800 = 0.5, and "Off" at 1000 gives
    // 800 / 800 = 1.
    EXPECT_NEAR(settle(), 0.5f, 0.01f);
}

}  // namespace
}  // namespace Quorbit::Ui
