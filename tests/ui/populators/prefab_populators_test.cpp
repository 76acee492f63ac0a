/*
 * Exercises the prefab populators, which make an object from a template, place it and bind its
 * named parts to data nodes. One large card, held as node and object JSON, serves most tests: they
 * write node values, step a frame and read texts, fills, animator parameters and buttons on the
 * current instance. Two smaller panels cover particle effects. The last test spawns a card from
 * registered content, checks pixels and taps, and counts allocations and mesh builds in a frame
 * where nothing changes. A populator may replace its instance, so the fixture's helpers look it up
 * anew at each call.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphic.h"
#include "engine/core/machine/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/text/rich_text.h"
#include "support/counting_new.h"
#include "support/engine/screenshot.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"
#include "ui/model/nodes/text/ui_data_storage_node_progress.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/populators/prefabs/ui_prefab_populators.h"
#include "ui/widgets/buttons/game_object_disabler.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Quorbit::Ui {
namespace {

// Each list pairs an id with the node that drives it. The id may be the name of a part, such as
// "Bar", or the end of an animator parameter, such as "xp" for progress_xp. One node can serve
// several: "#glow" drives both the bool enable_glow and the disabler whose id is "badge".
constexpr std::string_view CardNodes = R"({
    "card": { "type": "UiDataStorageNodePrefab", "substitutionList": ["#name"],
        "textList": [{ "id": "Title", "data": "#name" }],
        "progressList": [{ "id": "Bar", "data": "#xp" }, { "id": "xp", "data": "#xp" }, { "id": "", "data": "#xp" }],
        "indexList": [{ "id": "tier", "data": "#tier" }], "countList": [{ "id": "stars", "data": "#stars" }],
        "enableList": [{ "id": "glow", "data": "#glow" }, { "id": "badge", "data": "#glow" }],
        "buttonList": [{ "id": "Buy", "data": "#buy" }] },
    "name": { "type": "UiDataStorageNodeRawText" },
    "xp": { "type": "UiDataStorageNodeProgress" },
    "tier": { "type": "UiDataStorageNodeSelectorIndex" },
    "stars": { "type": "UiDataStorageNodeCount" },
    "glow": { "type": "UiDataStorageNodeEnable" },
    "buy": { "type": "UiDataStorageNodeButton" } })";

// A slot that shows a card, designed in place; another place to move it to.
constexpr std::string_view CardObjects = R"([
    { "name": "Slot", "components": { "RectTransform": { "sizeDelta": [300, 200] },
        "UiPrefabPopulator": { "node": "#card", "prefabInstance": "Card", "id": "card",
            "progress": { "smoothing": 0.01, "smoothingDirection": "Positive" } } },
      "children": [{ "name": "Card", "components": { "RectTransform": { "anchoredPosition": [10, 20],
            "sizeDelta": [280, 160] }, "Animator": { "controller": "@card" } }, "children": [
        { "name": "Title", "components": { "RectTransform": { "anchoredPosition": [0, 50] },
            "RichText": { "text": "designed" } } },
        { "name": "Greeting", "components": { "RichText": { "text": "loc_hello" } } },
        { "name": "Bar", "components": { "QuorbitImage": { "type": "Filled", "fillAmount": 0.25 } } },
        { "name": "Buy", "components": { "RectTransform": { "anchoredPosition": [0, -50], "sizeDelta": [120, 40] },
            "Image": {}, "Button": {} } },
        { "name": "Badge", "components": { "GameObjectDisabler": { "id": "badge" } } }] }] },
    { "name": "Shelf", "components": { "RectTransform": { "anchoredPosition": [0, 300] } },
      "children": [{ "name": "Hook", "components": { "RectTransform": {} } }] }])";

class PrefabPopulatorTest : public Testing::UiTest {
protected:
    // Both pieces of content are registered before any test can load a panel, since the card's
    // Animator refers to "@card" by name. "Cards/gold" is the other template that the first test
    // switches to.
    PrefabPopulatorTest() {
        AddContent("card", R"({ "type": "AnimatorController", "parameters": { "progress_xp": "float",
            "progress": "float", "index_tier": "int", "count_stars": "int", "enable_glow": "bool" },
            "states": { "Idle": {} } })");
        AddContent("Cards/gold", R"({ "name": "Gold", "position": [5, 5, 0],
            "components": { "RectTransform": { "sizeDelta": [80, 80] }, "Image": { "color": "#ffd040" } } })");
    }

    void SetUp() override {
        UiTest::SetUp();
        // The greeting is designed as the key loc_hello, so its text has to be known before a test
        // loads the card. {name} is filled from the node "#name" in the card's substitutionList.
        uiManager->texts["loc_hello"] = "Hello {name}";
    }

    // Called by the tests and not by SetUp, because the particle tests of this fixture load panels
    // of their own.
    void LoadCard() {
        LoadPanel(std::string(CardNodes), std::string(CardObjects));
        node = GetNode<UiDataStorageNodePrefab>("card");
        populator = Find<UiPrefabPopulator>("Slot");
    }

    // Asked of the populator each time, since a change of template destroys the old object and
    // leaves older handles empty.
    Engine::Handle<Engine::GameObject> Instance() const { return populator->GetPrefabInstance(); }
    template <class T>
    Engine::Handle<T> Part(std::string_view name) const {
        // The part must exist below the current instance, as the result of the search is used
        // unchecked. The gold card, for one, has no "Title".
        return Instance()->FindBelow(name)->GetComponent<T>();
    }

    Engine::Handle<UiDataStorageNodePrefab> node;
    Engine::Handle<UiPrefabPopulator> populator;
};

TEST_F(PrefabPopulatorTest, TheDesignedCardIsReplacedByABoundCopyThatSurvivesMovesAndTemplateChanges) {
    LoadCard();
    // The first refresh swaps the designed object for a copy of it, active as designed and bound.
    ASSERT_TRUE(Instance());
    EXPECT_EQ(Find("Slot")->GetChildCount(), 2) << "the instance, and the hidden template it was made from";
    EXPECT_TRUE(Instance()->IsActiveInHierarchy());
    EXPECT_EQ(Instance()->GetParent(), Find("Slot"));
    // The copy takes over the designed pose: the anchored position (10, 20), with z at 0.
    EXPECT_EQ(Instance()->GetTransform().GetLocalPosition(), Base::Vec3(10, 20, 0));
    EXPECT_EQ(Part<Engine::RichText>("Title")->GetText(), "designed") << "until its node is assigned";
    // One write reaches two texts: the title shows the node's text as it is, the greeting through
    // its placeholder.
    GetNode<UiDataStorageNodeRawText>("name")->text.SetValue("Ada");
    Step();
    EXPECT_EQ(Part<Engine::RichText>("Title")->GetText(), "Ada");
    EXPECT_EQ(Part<Engine::RichText>("Greeting")->GetText(), "Hello Ada");

    // Moving it keeps the instance and puts it at the designed pose under the new parent.
    const auto first = Instance();
    // The pose is spoilt on purpose. A move that kept the present position would leave (99, 99),
    // so finding (10, 20) afterwards proves that the design was applied again.
    Instance()->GetTransform().SetLocalPosition({99, 99, 0});
    // Names the new parent through a transform and the name of a child below it: "Hook" under
    // "Shelf".
    node->parent.SetValue(RectTransformChild(Find<Engine::RectTransform>("Shelf"), "Hook"));
    Step();
    EXPECT_EQ(Instance(), first);
    EXPECT_EQ(Instance()->GetParent(), Find("Hook"));
    EXPECT_EQ(Instance()->GetTransform().GetLocalPosition(), Base::Vec3(10, 20, 0));

    // Another template replaces it in the same frame, and the node hears of it; going back spawns the design again.
    std::vector<std::string> changes;
    // Connected only now, so the first spawn is not among the changes. What arrives is the id
    // "card" both times, and not the name of the template.
    const auto heard = node->PrefabHasChanged.Connect([&](const std::string& id) { changes.push_back(id); });
    node->prefab.SetValue(Engine::Service<Engine::Resources>().Load<Engine::GameObject>("Cards/gold"));
    Step();
    // The old instance has gone, yet its successor appears under "Hook": the parent belongs to the
    // node's state and not to the object that was replaced.
    EXPECT_FALSE(first);
    EXPECT_EQ(Instance()->GetName(), "Gold");
    EXPECT_EQ(Instance()->GetParent(), Find("Hook"));
    // Unsetting the slot brings the designed card back. Writing nullptr, as at the end of this
    // test, is a value of its own and leaves no instance at all.
    node->prefab.Unset();
    Step();
    EXPECT_EQ(Instance()->GetName(), "Card");
    EXPECT_TRUE(Instance()->IsActiveInHierarchy());
    // The new copy is bound again from the node's present value, so it shows "Ada" without another
    // write.
    EXPECT_EQ(Part<Engine::RichText>("Title")->GetText(), "Ada");
    EXPECT_EQ(changes, std::vector<std::string>({"card", "card"}));

    // Its parts may go before it does; the bindings then do nothing.
    Engine::Destroy(Instance()->FindBelow("Title"));
    Engine::Destroy(Instance()->FindBelow("Bar"));
    Step(2);

    node->prefab.SetValue(nullptr);
    Step();
    EXPECT_FALSE(Instance());
}

TEST_F(PrefabPopulatorTest, AnimatorParametersFollowTheirListsByPrefixAndId) {
    LoadCard();
    // One handle will do here, as nothing in this test replaces the instance.
    const auto animator = Instance()->GetComponent<Engine::Animator>();
    GetNode<UiDataStorageNodeProgress>("xp")->progressValue.SetValue(0.75f);
    GetNode<UiDataStorageNodeSelectorIndex>("tier")->index.SetValue(2);
    GetNode<UiDataStorageNodeCount>("stars")->countValue.SetValue(5);
    GetNode<UiDataStorageNodeEnable>("glow")->enabledSelf.SetValue(true);
    Step();
    // The prefix picks the list and the rest of the name picks the entry: progress values arrive
    // as floats, indices and counts as integers, enable values as bools.
    EXPECT_EQ(animator->GetFloat("progress_xp"), 0.75f);
    EXPECT_EQ(animator->GetFloat("progress"), 0.0f) << "without the underscore it binds nothing";
    EXPECT_EQ(animator->GetInteger("index_tier"), 2);
    EXPECT_EQ(animator->GetInteger("count_stars"), 5);
    EXPECT_TRUE(animator->GetBool("enable_glow"));

    std::optional<std::string> id;
    // A match needs the prefix, an underscore and then the id, so "progress_xp" with the prefix
    // "progress" gives "xp".
    EXPECT_TRUE(UiPrefabController::GetParameterId("progress_xp", "progress", id));
    EXPECT_EQ(id, "xp");
    // Near misses: the bare prefix, a missing underscore, a different case and another prefix. On
    // entry id still holds "xp" from the call above, so the second check shows that a failed call
    // clears it.
    for (const char* name : {"progress", "progressxp", "Progress_xp", "count_xp"}) {
        EXPECT_FALSE(UiPrefabController::GetParameterId(name, "progress", id)) << name;
        EXPECT_FALSE(id) << name;
    }
}

TEST_F(PrefabPopulatorTest, AFillEasesUpAndJumpsDownAndADisablerIsHeldOnceUntilItsValueTurns) {
    LoadCard();
    const auto bar = Part<QuorbitImage>("Bar");
    const auto badge = Instance()->FindBelow("Badge");
    const auto disabler = badge->GetComponent<GameObjectDisabler>();
    EXPECT_EQ(bar->GetFillAmount(), 0.25f) << "unassigned, it keeps the design";
    EXPECT_TRUE(badge->IsActiveSelf());

    const auto xp = GetNode<UiDataStorageNodeProgress>("xp");
    // From the designed 0.25 this is a fall, which arrives within one frame because the slot
    // smooths in the positive direction only. It also gives the rise below a known start.
    xp->progressValue.SetValue(0.0f);
    Step();
    EXPECT_EQ(bar->GetFillAmount(), 0.0f);
    xp->progressValue.SetValue(1.0f);
    StepSeconds(1.0);
    // With a smoothing of 0.01, one second leaves 1 % of the way from 0 to 1, hence 0.99.
    EXPECT_NEAR(bar->GetFillAmount(), 0.99f, 0.002f);
    xp->progressValue.SetValue(0.1f);
    Step();
    EXPECT_EQ(bar->GetFillAmount(), 0.1f);

    const auto glow = GetNode<UiDataStorageNodeEnable>("glow");
    glow->enabledSelf.SetValue(false);
    // The value stays false for three frames. If each frame took a hold of its own on the
    // disabler, the one change to true below could not release them all.
    Step(3);
    EXPECT_FALSE(badge->IsActiveSelf());
    // One handle only: a single true shows it again.
    glow->enabledSelf.SetValue(true);
    Step();
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_FALSE(disabler->IsDisabled());
}

TEST_F(PrefabPopulatorTest, ARealTapOnABoundButtonPressesItsNodeWhichAlsoDecidesWhetherItTakesTaps) {
    LoadCard();
    int presses = 0;
    const auto buy = GetNode<UiDataStorageNodeButton>("buy");
    const auto pressed = buy->pressedAction.Connect([&] { ++presses; });
    const Base::Vec2 centre = Engine::Service<Engine::Screen>().GetSize() * 0.5f;
    // The card lies at (10, 20) from the centre of the slot, which is the centre of the screen,
    // and "Buy" lies 50 below the centre of the card. That gives (10, -30).
    const Base::Vec2 button = centre + Base::Vec2(10, 20 - 50);
    Tap(button);
    EXPECT_EQ(presses, 1);

    buy->pressEnabled.SetValue(false);
    // The button takes over pressEnabled at the next frame; without this step the tap below could
    // still count.
    Step();
    EXPECT_FALSE(Part<Engine::Button>("Buy")->GetInteractable());
    Tap(button);
    EXPECT_EQ(presses, 1);
}

TEST_F(PrefabPopulatorTest, ClipEventsReachTheNodeAsEventsWhenTheyNameOne) {
    LoadCard();
    std::vector<std::string> heard;
    const auto events =
        node->EventHasTriggered.Connect([&](UiPrefabEvent event) { heard.push_back(Base::NameOf(event)); });
    const auto animationEvents = node->AnimationEventHasTriggered.Connect(
        [&](const Engine::AnimationEvent& event) { heard.push_back("clip " + event.stringParameter); });
    // The first two texts match event names whatever their case, and "wave" matches none. So five
    // entries are heard: the event and then the clip event for each of the first two, and the clip
    // event alone for the last.
    for (const char* text : {"OFFSCREEN", "onscreen", "wave"}) {
        Instance()->CallComponents("Trigger", Base::Json(text));
    }
    EXPECT_EQ(heard,
              std::vector<std::string>({"Offscreen", "clip OFFSCREEN", "Onscreen", "clip onscreen", "clip wave"}));

    // "name" is a raw text node, and a prefab populator refuses a node of another type by
    // throwing.
    EXPECT_THROW(populator->Register(GetNode("name")), Base::InvalidCastError);
}

TEST_F(PrefabPopulatorTest, AQuietFrameAllocatesNothing) {
    LoadCard();
    GetNode<UiDataStorageNodeRawText>("name")->text.SetValue("Ada");
    GetNode<UiDataStorageNodeProgress>("xp")->progressValue.SetValue(0.5f);
    // Long enough for the new text to be shown and for the bar to ease towards 0.5, so that
    // neither is still at work in the frame that is counted.
    StepSeconds(2);
    // Only one Step lies between the two readings of the counter.
    const int allocations = Testing::allocationCount;
    Step();
    EXPECT_EQ(Testing::allocationCount - allocations, 0);
}

TEST_F(PrefabPopulatorTest, AnEffectPlaysOncePerTriggerAndStopsWithItsPopulator) {
    LoadPanel(R"({ "burst": { "type": "UiDataStorageNodeParticlePrefab" } })",
              R"([{ "name": "Spot", "components": { "RectTransform": {},
                        "UiParticlePrefabPopulator": { "node": "#burst", "prefabInstance": "Sparks" } },
                    "children": [{ "name": "Sparks", "components": { "ParticleSystem": { "playOnEnable": false,
                        "duration": 0.5, "loop": false, "rate": 20, "lifetime": 0.2 } } }] }])");
    const auto burst = GetNode<UiDataStorageNodeParticlePrefab>("burst");
    const auto spot = Find<UiParticlePrefabPopulator>("Spot");
    const auto sparks = spot->GetPrefabInstance()->GetComponent<Engine::ParticleSystem>();
    ASSERT_TRUE(sparks);
    // The system is designed not to play when enabled, so any playing seen below comes from the
    // trigger.
    EXPECT_FALSE(sparks->IsPlaying());

    burst->Trigger();
    Step();
    EXPECT_TRUE(spot->IsActive());
    EXPECT_TRUE(sparks->IsPlaying());
    Step(3);
    EXPECT_FALSE(spot->IsActive()) << "the trigger's value has gone, which stops the emission";

    // The first trigger has run out by now, and a second one has to start the effect again.
    burst->Trigger();
    Step();
    EXPECT_TRUE(spot->IsActive());
    Find("Spot")->SetActive(false);
    // No frame passes in between: switching the object off stops the effect at once.
    EXPECT_FALSE(spot->IsActive());
}

TEST_F(PrefabPopulatorTest, AnEffectMovedElsewhereKeepsItsPlaceAndGoesWithItsPopulator) {
    LoadPanel(R"({ "burst": { "type": "UiDataStorageNodeParticlePrefab" } })",
              R"([{ "name": "Effects", "components": { "RectTransform": { "anchoredPosition": [-100, 0] } } },
                  { "name": "Spot", "components": { "RectTransform": { "anchoredPosition": [50, 60] },
                        "UiParticlePrefabPopulator": { "node": "#burst", "prefabInstance": "Sparks",
                            "reattachTransform": "Effects" } },
                    "children": [{ "name": "Sparks", "position": [5, 0, 0], "components": {
                        "ParticleSystem": { "playOnEnable": false, "rate": 20, "lifetime": 0.2 } } }] }])");
    const auto spot = Find<UiParticlePrefabPopulator>("Spot");
    const auto sparks = spot->GetPrefabInstance();
    // Works out where the sparks were designed to be in the world, 5 to the right of "Spot".
    // "Effects" stands elsewhere, so the move has to change their local position to leave this one
    // as it was.
    const Base::Vec3 designed = Find("Spot")->GetTransform().TransformPoint({5, 0, 0});
    EXPECT_EQ(sparks->GetParent(), Find("Effects"));
    EXPECT_EQ(sparks->GetTransform().GetPosition(), designed);

    Engine::Destroy(Find("Spot"));
    Step();
    EXPECT_FALSE(sparks) << "it no longer lives below the populator, which takes it along";
}

/// Counts how often its graphic's mesh is built.
class TemplateMeshCounter : public Engine::Component, public Engine::IMeshModifier {
public:
    // Leaves the draw list as it is, so counting does not alter what is drawn.
    void ModifyMesh(Engine::DrawList&) override { ++builds; }

    int builds = 0;
};

// A shop card, spawned from a template the node names: its title and greeting, a progress bar and a button.
constexpr std::string_view ShopCard = R"({ "name": "Card", "components": {
        "RectTransform": { "sizeDelta": [420, 300] }, "Image": { "color": "#2c3e50" } },
    "children": [
      { "name": "Title", "components": { "RectTransform": { "anchoredPosition": [0, 100], "sizeDelta": [400, 60] },
          "RichText": { "text": "Title", "fontSize": 44, "alignment": "Centre", "color": "#ffd040" },
          "TemplateMeshCounter": {} } },
      { "name": "Greeting", "components": { "RectTransform": { "anchoredPosition": [0, 40], "sizeDelta": [400, 44] },
          "RichText": { "text": "loc_greeting", "fontSize": 30, "alignment": "Centre", "color": "#ffffff" },
          "TemplateMeshCounter": {} } },
      { "name": "Track", "components": { "RectTransform": { "anchoredPosition": [0, -20], "sizeDelta": [360, 30] },
          "Image": { "color": "#101820" } }, "children": [
        { "name": "Bar", "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": 0 }, "QuorbitImage": { "sprite": "@sprites/panel", "color": "#40c060", "type": "Filled", "fillMethod": "Horizontal",
            "fillAmount": 0 }, "TemplateMeshCounter": {} } }] },
      { "name": "Buy", "components": { "RectTransform": { "anchoredPosition": [0, -95], "sizeDelta": [200, 70] },
          "Image": { "color": "#e0a040" }, "Button": {}, "TemplateMeshCounter": {} }, "children": [
        { "name": "Label", "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": 0 }, "Text": { "text": "Buy", "fontSize": 40, "alignment": "Centre",
            "color": "#202020" } } }] }] })";

class TemplatePanelTest : public Testing::UiTest {
protected:
    TemplatePanelTest() {
        // The shop card names this component in its JSON, so the type has to be known by that name
        // before the card is spawned.
        Base::GetTypes().Add<TemplateMeshCounter>("TemplateMeshCounter");
        AddContentFolder("canvas");
        AddContent("Cards/shop", std::string(ShopCard));
    }
};

TEST_F(TemplatePanelTest, ASpawnedCardShowsItsNodesTakesRealTapsAndAQuietFrameCostsNothing) {
    uiManager->texts["loc_greeting"] = "Hi, {name}!";
    // Here the template comes from the node's prefab slot; "Slot" has no designed instance to fall
    // back on. The nodes also carry their values from the start, so the card is bound to real data
    // when it first appears.
    LoadPanel(R"({ "card": { "type": "UiDataStorageNodePrefab", "prefab": "@Cards/shop",
                       "substitutionList": ["#name"], "textList": [{ "id": "Title", "data": "#name" }],
                       "progressList": [{ "id": "Bar", "data": "#training" }],
                       "buttonList": [{ "id": "Buy", "data": "#buy" }] },
                   "name": { "type": "UiDataStorageNodeRawText", "text": "Range" },
                   "training": { "type": "UiDataStorageNodeProgress", "progressValue": 0.6 },
                   "buy": { "type": "UiDataStorageNodeButton" } })",
              R"([{ "name": "Back", "components": { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "sizeDelta": 0 }, "Image": { "color": "#203040" } } },
                  { "name": "Slot", "components": { "RectTransform": { "sizeDelta": [420, 300] },
                        "UiPrefabPopulator": { "node": "#card" } } }])");
    Step();
    const Engine::PixelBuffer shot = Testing::TakeScreenshot("populator_template_panel");
    EXPECT_EQ(Find<Engine::RichText>("Title")->GetText(), "Range");
    EXPECT_EQ(Find<Engine::RichText>("Greeting")->GetText(), "Hi, Range!");
    const Base::Vec2 centre = Engine::Service<Engine::Screen>().GetSize() * 0.5f;
    // Takes offsets from the centre of the screen, in the same units and directions as the
    // anchored positions in the template. The picture is taken once, before the taps and the
    // change of name.
    const auto pixel = [&](float x, float y) {
        return shot.GetPixel(static_cast<int>(centre.x + x), static_cast<int>(centre.y + y));
    };
    // The track is 360 wide, from x = -180 to 180, at 20 below the centre. A progress of 0.6 fills
    // 216 of it, up to x = 36, so -150 lies on the green fill and 150 on the dark track. No
    // smoothing is designed here, so the fill is complete at once.
    EXPECT_EQ(pixel(-150, -20), Engine::Rgba8(0x40, 0xc0, 0x60, 255)) << "the part trained";
    EXPECT_EQ(pixel(150, -20), Engine::Rgba8(0x10, 0x18, 0x20, 255)) << "the part still to train";

    int presses = 0;
    const auto pressed = GetNode<UiDataStorageNodeButton>("buy")->pressedAction.Connect([&] { ++presses; });
    // "Buy" is 200 wide around (0, -95), so a tap 80 to the left of its middle still hits it. The
    // second tap lands on the title, outside the button, and must not count as a press.
    Tap(centre + Base::Vec2(-80, -95));
    Tap(centre + Base::Vec2(0, 100));
    EXPECT_EQ(presses, 1);

    GetNode<UiDataStorageNodeRawText>("name")->text.SetValue("Mess");
    // The new text costs a rebuild of its meshes. Two frames let that settle, as the counts below
    // need a frame in which nothing is new.
    Step(2);
    EXPECT_EQ(Find<Engine::RichText>("Greeting")->GetText(), "Hi, Mess!");

    // With nothing changed, a frame allocates nothing and builds no mesh again. (The nodes format each text afresh,
    // so a text longer than a string holds in place would still cost its copies.)
    const auto builds = [&] {
        // Sums the counters below "Slot", inactive ones included, so a part that is switched off
        // cannot hide a build. The template puts one each on the title, the greeting, the bar and
        // the button.
        int count = 0;
        for (const auto& counter :
             Find("Slot")->GetComponentsInChildren<TemplateMeshCounter>(Engine::Inactive::Include)) {
            count += counter->builds;
        }
        return count;
    };
    // Taken before the allocation count is read, so that whatever the walk over the counters
    // allocates stays out of it. For the same reason the second call to builds comes after the
    // allocation check.
    const int before = builds();
    const int allocations = Testing::allocationCount;
    Step();
    EXPECT_EQ(Testing::allocationCount - allocations, 0);
    EXPECT_EQ(builds() - before, 0);
}

}  // namespace
}  // namespace Quorbit::Ui
