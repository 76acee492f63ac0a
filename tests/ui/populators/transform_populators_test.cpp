/*
 * Checks the populators that move, turn, scale and resize objects to match data nodes, and those
 * that report an object's place back to its node. Each test loads a panel from JSON, writes a
 * node's slots or plain fields, steps a frame where the populator works by frame, and compares the
 * transform with a place worked out from the screen's centre. Data runs both ways: slots drive the
 * objects, while objects with an id register what they ended up with under that id. An unassigned
 * slot leaves the designed place alone.
 */
#include "ui/populators/transforms/transform_populators.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "engine/render/camera.h"
#include "support/counting_new.h"
#include "support/ui/ui_test.h"
#include "ui/widgets/rect_transform_extensions.h"
#include "ui/widgets/rect_transform_follower.h"
#include "ui/widgets/rect_transform_inset.h"

namespace Quorbit::Ui {
namespace {

class TransformPopulatorTest : public Testing::UiTest {
protected:
    /// The canvas is centred on the screen, one unit to the pixel.
    static Base::Vec2 Centre() { return Engine::Service<Engine::Screen>().GetSize() * 0.5f; }

    Base::Rect ScreenRectangle(std::string_view name) const {
        return RectTransformExtensions::GetScreenRectangle(*Find<Engine::RectTransform>(name), nullptr);
    }

    // The fields are spliced in straight after the node's reference, so they must be empty or
    // begin with a comma; otherwise the JSON doesn't parse.
    Engine::Handle<UiDataStorageNodeTransform> LoadHand(const std::string& fields) {
        LoadPanel(R"({ "hand": { "type": "UiDataStorageNodeTransform" } })",
                  R"([{ "name": "Hand", "components": { "RectTransform": { "anchoredPosition": [-50, -50],
                            "sizeDelta": [40, 20] }, "UiTransformPopulator": { "node": "#hand")" +
                      fields + " } } }]");
        return GetNode<UiDataStorageNodeTransform>("hand");
    }
};

TEST_F(TransformPopulatorTest, TheSlotsPlaceIsBlendedWithTheDesignedOneByTheClampedWeight) {
    const auto hand = LoadHand(R"(, "id": "tip")");
    // The centre plus the anchored position of (-50, -50) is where the hand lies before its slot
    // is used, and every blend below starts from it.
    const Base::Vec2 designed = Centre() + Base::Vec2(-50, -50);
    hand->screenPosition.SetValue({designed + Base::Vec2(100, 200), 0});
    const struct {
        float weight;
        Base::Vec2 offset;
    } cases[] = {{0.25f, {25, 50}}, {-1.0f, {0, 0}}, {2.0f, {100, 200}}, {1.0f, {100, 200}}};
    // The weight is clamped to the range 0 to 1: 0.25 moves the hand by a quarter of (100, 200),
    // which is (25, 50), -1 acts as 0 and 2 acts as 1. The order matters too. After 0.25 has moved
    // the hand, -1 must bring it right back, which works only if the blend starts from the
    // designed place and not from the current one.
    for (const auto& [weight, offset] : cases) {
        hand->screenPositionWeight = weight;
        Step();
        const Base::Vec2 shown =
            RectTransformExtensions::GetScreenPosition(*Find<Engine::RectTransform>("Hand"), nullptr);
        EXPECT_NEAR(shown.x, designed.x + offset.x, 1e-3f) << weight;
        EXPECT_NEAR(shown.y, designed.y + offset.y, 1e-3f) << weight;
        // The node is told the blended place at which the object is shown, not the place its slot
        // asked for.
        EXPECT_EQ(hand->GetInstancePosition("tip"), Base::Vec3(shown, 0));
    }
    EXPECT_EQ(hand->GetInstanceRectangle("tip"), ScreenRectangle("Hand"));

    // Reporting the same place again costs nothing.
    const int allocations = Testing::allocationCount;
    // The counter is read around a whole frame in which nothing changed, so an allocation anywhere
    // in that frame fails the test, not just one in the populator.
    Step();
    EXPECT_EQ(Testing::allocationCount - allocations, 0);
}

TEST_F(TransformPopulatorTest, TheRotationIsBlendedTheSameWayAndKeepsTheOtherAngles) {
    const auto hand = LoadHand(R"(, "ignoreMovement": true)");
    // The turn about y is there to be preserved: writing only a z angle into a fresh rotation
    // would reset it to 0.
    Find("Hand")->GetTransform().SetEulerAngles({0, 30, 0});
    Step();
    hand->rotation.SetValue(80.0f);
    // The blend runs from the designed angle of 0 to 80 with the same clamping: 0.25 gives 20, -1
    // gives 0 and 5 gives 80. The position weight serves the rotation too, even though movement is
    // ignored here.
    for (const auto& [weight, rotation] : {std::pair(0.25f, 20.0f), {-1.0f, 0.0f}, {5.0f, 80.0f}}) {
        hand->screenPositionWeight = weight;
        Step();
        const Base::Vec3 angles = Find("Hand")->GetTransform().GetEulerAngles();
        EXPECT_NEAR(angles.z, rotation, 1e-3f) << weight;
        EXPECT_NEAR(angles.y, 30.0f, 1e-3f) << weight;
    }
}

TEST_F(TransformPopulatorTest, AMovingRectangleStaysPutUntilItsSlotIsAssignedAndThenCoversIt) {
    const auto hand = LoadHand(R"(, "id": "tip", "moveRectangle": true)");
    // A rectangle of 40 by 20 around (-50, -50) reaches from (-70, -60) to (-30, -40).
    const Base::Rect designed =
        Base::Rect::FromMinMax(Centre() + Base::Vec2(-70, -60), Centre() + Base::Vec2(-30, -40));
    // Several frames pass with the slot unassigned; taking its default value as a target would
    // collapse the rectangle.
    Step(3);
    EXPECT_EQ(ScreenRectangle("Hand"), designed);

    // The target measures 60 by 30 against the hand's 40 by 20, so both place and size have to
    // change to cover it.
    const Base::Rect target = Base::Rect::FromMinMax(Centre() + Base::Vec2(100, 40), Centre() + Base::Vec2(160, 70));
    hand->screenRectangle.SetValue(target);
    Step();
    EXPECT_EQ(ScreenRectangle("Hand"), target);
    EXPECT_EQ(hand->GetInstanceRectangle("tip"), target);
    // Position and rotation are left alone meanwhile.
    hand->rotation.SetValue(45.0f);
    Step();
    EXPECT_EQ(Find("Hand")->GetTransform().GetEulerAngles().z, 0.0f);
}

TEST_F(TransformPopulatorTest, AScaleCameraScalesByTheInverseOfTheOffsetsLengthInTheWorld) {
    const auto hand = LoadHand("");
    // Half the screen's height across, so a pixel is a unit of the world.
    LoadObjects(fmt::format(R"([{{ "name": "Eye", "position": [0, 0, -10], "components": {{ "Camera": {{
        "orthographic": true, "orthographicSize": {} }} }} }}])",
                            Centre().y));
    hand->scaleCamera = Find<Engine::Camera>("Eye");
    // An offset of 4 pixels is 4 units long in this view, and the multiplier of 2 divided by 4
    // gives the expected 0.5.
    hand->scaleOffset = {4, 0, 0};
    hand->scaleMultiplier = 2;
    Step();
    const Base::Vec3 scale = Find("Hand")->GetTransform().GetLocalScale();
    EXPECT_NEAR(scale.x, 0.5f, 1e-5f);
    EXPECT_EQ(scale.x, scale.y);
    // Only x and y are scaled; the depth axis keeps its 1.
    EXPECT_EQ(scale.z, 1.0f);

    // An offset of no length would make the scale infinite, or with no multiplier as well not a number: both give 1.
    hand->scaleOffset = {};
    for (const float multiplier : {2.0f, 0.0f}) {
        hand->scaleMultiplier = multiplier;
        // The scale is set to 3 before each case, so a 1 afterwards must have been written in that
        // frame and can't be left over from the case before.
        Find("Hand")->GetTransform().SetLocalScale(Base::Vec3(3));
        Step();
        EXPECT_EQ(Find("Hand")->GetTransform().GetLocalScale(), Base::Vec3(1)) << multiplier;
    }
}

TEST_F(TransformPopulatorTest, AnInstanceIsReportedWhileEnabledMarkedWhenDisabledAndRemovedWithItsPopulator) {
    LoadPanel(R"({ "hand": { "type": "UiDataStorageNodeTransform" } })",
              R"([{ "name": "Named", "components": { "RectTransform": {},
                        "UiTransformPopulator": { "node": "#hand", "id": "named" } } },
                  { "name": "Anonymous", "components": { "RectTransform": { "anchoredPosition": [80, 0] },
                        "UiTransformPopulator": { "node": "#hand" } } }])");
    const auto hand = GetNode<UiDataStorageNodeTransform>("hand");
    hand->screenPosition.SetValue({Centre() + Base::Vec2(0, 100), 0});
    Step();
    // Both objects use the node, but the one without an id isn't registered, so the count is 1.
    EXPECT_EQ(hand->GetInstanceCount(), 1);
    EXPECT_TRUE(hand->GetInstanceEnabled("named"));
    EXPECT_EQ(RectTransformExtensions::GetScreenPosition(*Find<Engine::RectTransform>("Anonymous"), nullptr),
              Centre() + Base::Vec2(0, 100))
        << "it moves although it reports nothing";

    // Switching the object off marks its entry at once, with no frame stepped, and the entry stays
    // in the node. Only destroying the object takes it out.
    Find("Named")->SetActive(false);
    EXPECT_FALSE(hand->GetInstanceEnabled("named"));
    // The count is read after a frame, once the destroyed object's populator has withdrawn its
    // entry.
    Engine::Destroy(Find("Named"));
    Step();
    EXPECT_EQ(hand->GetInstanceCount(), 0);
}

TEST_F(TransformPopulatorTest, AnObjectOfTheWorldGoesWhereItsCameraShowsTheSlot) {
    LoadPanel(R"({ "pin": { "type": "UiDataStorageNodeTransform" } })",
              fmt::format(R"([{{ "name": "Eye", "position": [0, 0, -10], "components": {{ "Camera": {{
                                "orthographic": true, "orthographicSize": {} }} }} }},
                              {{ "name": "Pin", "position": [0, 0, 0], "components": {{
                                "Ui3dTransformPopulator": {{ "node": "#pin", "ui3dCamera": "Eye", "id": "pin" }} }} }}])",
                          Centre().y));
    const auto pin = GetNode<UiDataStorageNodeTransform>("pin");
    EXPECT_EQ(pin->GetInstanceRectangle("pin"), Base::Rect());
    // The slot holds screen pixels in x and y and a distance from the camera in z.
    pin->screenPosition.SetValue({Centre() + Base::Vec2(30, -20), 10});
    Step();
    // The place is measured from the camera, so it doesn't matter where the panel's root lies. One
    // pixel is one unit, so (30, -20) from the screen's centre stays (30, -20), and the depth of
    // 10 is the z difference.
    const Base::Vec3 world = Find("Pin")->GetTransform().GetPosition() - Find("Eye")->GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 30, 1e-3f);
    EXPECT_NEAR(world.y, -20, 1e-3f);
    EXPECT_NEAR(world.z, 10, 1e-3f) << "the slot's z is the depth";
}

TEST_F(TransformPopulatorTest, AScreenPositionTakesItsSlotOverSoTheObjectStaysAndThenFollowsIt) {
    LoadPanel(R"({ "spot": { "type": "UiDataStorageNodeScreenPosition" },
                   "dial": { "type": "UiDataStorageNodeScreenPositionAndRotation", "rotation": 30 } })",
              R"([{ "name": "Spot", "position": [7, 8, 0], "components": {
                        "UiScreenPositionPopulator": { "node": "#spot" } } },
                  { "name": "Dial", "position": [1, 2, 0], "components": {
                        "UiScreenPositionAndRotationPopulator": { "node": "#dial" } } }])");
    const auto spot = GetNode<UiDataStorageNodeScreenPosition>("spot");
    const auto dial = GetNode<UiDataStorageNodeScreenPositionAndRotation>("dial");
    // The object's local (7, 8, 0) is taken through its parent to get the world place it has on
    // loading. The slot has no value in the JSON, so the populator fills it with this place;
    // following an empty slot would pull the object to the origin.
    const Base::Vec3 start = Find("Spot")->GetParent()->GetTransform().TransformPoint({7, 8, 0});
    EXPECT_TRUE(spot->screenPosition.IsAssigned());
    EXPECT_EQ(spot->screenPosition.GetValue(), start);
    EXPECT_EQ(Find("Spot")->GetTransform().GetPosition(), start);
    // The rotation does have a value in the JSON, so it is applied to the object on loading and
    // not taken over from it.
    EXPECT_NEAR(Find("Dial")->GetTransform().GetEulerAngles().z, 30, 1e-3f);

    spot->screenPosition.SetValue({100, 50, 0});
    dial->rotation.SetValue(90);
    // No frame is stepped after the slots are set: these populators answer the change itself,
    // unlike those above that work by frame.
    EXPECT_EQ(Find("Spot")->GetTransform().GetPosition(), Base::Vec3(100, 50, 0));
    EXPECT_NEAR(Find("Dial")->GetTransform().GetEulerAngles().z, 90, 1e-3f);
    // Only the rotation was changed, and the object still stands where its position slot says.
    EXPECT_EQ(Find("Dial")->GetTransform().GetPosition(), dial->screenPosition.GetValue());
}

TEST_F(TransformPopulatorTest, RectanglesAreHandedOutFollowedInsetAndReported) {
    LoadPanel(R"({ "rects": { "type": "UiDataStorageNodeRectTransform" },
                   "target": { "type": "UiDataStorageNodeTransform" },
                   "cover": { "type": "UiDataStorageNodeRectTransformFollower", "followedTransform": "#target" },
                   "inset": { "type": "UiDataStorageNodeTransformInset" },
                   "where": { "type": "UiDataStorageNodeScreenRectangle" } })",
              R"([{ "name": "Box", "components": { "RectTransform": { "anchoredPosition": [60, 60],
                        "sizeDelta": [50, 30] }, "UiRectTransformPopulator": { "node": "#rects", "id": "box" },
                        "UiScreenRectanglePopulator": { "node": "#where" } } },
                  { "name": "Nameless", "components": { "RectTransform": {},
                        "UiRectTransformPopulator": { "node": "#rects" } } },
                  { "name": "Cover", "components": { "RectTransform": {},
                        "RectTransformFollower": { "rectTransform": ".", "smoothing": 0 },
                        "UiRectTransformFollowerPopulator": { "node": "#cover", "follower": "." } } },
                  { "name": "Frame", "components": { "RectTransform": { "sizeDelta": [200, 200] } },
                    "children": [{ "name": "Inner", "components": { "RectTransform": {
                        "anchorMin": [0.2, 0.2], "anchorMax": [0.4, 0.4], "anchoredPosition": [-1, -1],
                        "sizeDelta": [-4, -6] }, "UiTransformInsetPopulator": { "node": "#inset" } } }] }])");
    const auto rects = GetNode<UiDataStorageNodeRectTransform>("rects");
    // The node hands out the very RectTransform of the object, not a copy of its values, so a user
    // of the node sees later changes.
    EXPECT_EQ(rects->TryGetInstance("box"), Find<Engine::RectTransform>("Box"));
    EXPECT_FALSE(Find<UiRectTransformPopulator>("Nameless")->IsEnabled()) << "an empty id fails its set-up";
    EXPECT_EQ(GetNode<UiDataStorageNodeScreenRectangle>("where")->screenRectangle.GetValue(), ScreenRectangle("Box"));

    // The cover waits, switched off, until the followed node reports something.
    const auto follower = Find<RectTransformFollower>("Cover");
    EXPECT_FALSE(follower->IsEnabled());
    const Base::Rect target = Base::Rect::FromMinMax(Centre() + Base::Vec2(-100, 20), Centre() + Base::Vec2(-20, 60));
    // The test registers a rectangle itself, in place of a populator. This is the first thing the
    // followed node reports, and it is what switches the cover on.
    GetNode<UiDataStorageNodeTransform>("target")->RegisterInstance("a", true, {}, target, 0);
    Step(2);
    EXPECT_TRUE(follower->IsEnabled());
    // An exact match after two frames is possible because the smoothing is 0; otherwise the cover
    // could still be on its way.
    EXPECT_EQ(ScreenRectangle("Cover"), target);

    // Unassigned, the inset keeps the offsets and stretches the anchors; assigned, it sets them.
    const auto inner = Find<Engine::RectTransform>("Inner");
    EXPECT_EQ(inner->GetAnchorMin(), Base::Vec2(0));
    EXPECT_EQ(inner->GetAnchorMax(), Base::Vec2(1));
    // With the pivot in the middle, the lower offset is the position minus half the size: -1 + 2 =
    // 1 and -1 + 3 = 2. Adding the size of (-4, -6) gives the upper offset of (-3, -4). Both are
    // kept while the anchors move out to 0 and 1.
    EXPECT_EQ(inner->GetOffsetMin(), Base::Vec2(1, 2));
    EXPECT_EQ(inner->GetOffsetMax(), Base::Vec2(-3, -4));
    RectTransformInset inset;
    inset.SetOffsetMinimum({10, 20});
    inset.SetOffsetMaximum({-30, -40});
    GetNode<UiDataStorageNodeTransformInset>("inset")->inset.SetValue(inset);
    Step();
    // The frame is 200 by 200, so the insets leave 200 - 10 - 30 = 160 across and 200 - 20 - 40 =
    // 140 up. The rectangle is measured from the pivot in its middle, hence the corner at (-80,
    // -70).
    EXPECT_EQ(inner->GetRect(), (Base::Rect{-80, -70, 160, 140}));
}

}  // namespace
}  // namespace Quorbit::Ui
