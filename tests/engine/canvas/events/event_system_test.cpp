/*
 * Checks which graphics a touch hits, and which handlers then hear of it and in what order. The
 * fixture nests a Label in a Key in a Panel on one canvas, and recorder components append a word
 * to a shared log for each event they receive. Tests move simulated fingers, then take the log,
 * which empties it, so that each expectation covers just what came since the last one. Canvases
 * added on top of that scene test the sorting and the covering of one object by another.
 */
#include "engine/canvas/events/event_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_handlers.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/canvas/graphic.h"
#include "engine/core/machine/gestures.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Base::Vec2 Centre(270, 480);

// A type of its own, so that Shared finds a list that belongs to these tests.
struct Log : std::vector<std::string> {};

// Handles entering, pressing and clicking but no dragging, so a finger may move a long way on it
// and still click. Tests that need a drag put a DragRecorder on another object.
class PressRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    void OnPointerEnter(const PointerEventData&) override { Shared<Log>().push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { Shared<Log>().push_back("exit"); }
    void OnPointerDown(const PointerEventData&) override {
        Shared<Log>().push_back("down");
        // Runs after the word is logged, so the log shows the press even when the hook throws or
        // destroys this object.
        if (whenDown) whenDown();
    }
    void OnPointerUp(const PointerEventData&) override { Shared<Log>().push_back("up"); }
    void OnPointerClick(const PointerEventData& data) override {
        Shared<Log>().push_back("click");
        // Copied, because the tests look at it after the event is over.
        lastClick = data;
    }

    std::function<void()> whenDown;
    PointerEventData lastClick;
};

// Kept apart from PressRecorder so that the drag can be handled by a parent while the press is
// handled by its child.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { Shared<Log>().push_back("begin"); }
    void OnDrag(const PointerEventData&) override { Shared<Log>().push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { Shared<Log>().push_back("end"); }
};

class EventSystemTest : public Testing::EngineTest {
protected:
    EventSystemTest() {
        // The three graphics share one centre and shrink from 400 to 200 to 50, so the middle hits
        // them all, and a point 80 to the side hits Key and Panel but not Label. The camera stands
        // at z -500 for the canvases placed in the world.
        LoadObjects(R"([
            { "name": "Events", "components": { "StandaloneInputModule": {} } },
            { "name": "Camera", "tag": "MainCamera", "position": [0, 0, -500], "components": { "Camera": {} } },
            { "name": "Screen", "components": { "GraphicRaycaster": {} }, "children": [
                { "name": "Panel", "components": { "RectTransform": { "size": 400 }, "Image": {} }, "children": [
                    { "name": "Key", "components": { "RectTransform": { "size": 200 }, "Image": {} }, "children": [
                        { "name": "Label", "components": { "RectTransform": { "size": 50 }, "Text": {} } }] }] }] }])");
        // Added in code, so the recorder needs no registered name that JSON could use.
        key = Find("Key")->AddComponent<PressRecorder>();
        Step();
    }

    // Settings are the raw JSON fields of the Canvas, and doubled braces are literal ones to the
    // formatter. The graphic gets the plain name and the canvas a longer one, so lists of hits
    // read as the names passed in.
    void AddCanvas(const std::string& name, const std::string& settings, float z = 0) {
        LoadObject(fmt::format(R"({{ "name": "{0} canvas", "position": [0, 0, {2}],
            "components": {{ "Canvas": {{ {1} }}, "GraphicRaycaster": {{}} }},
            "children": [{{ "name": "{0}", "components": {{ "Image": {{}} }} }}] }})",
                               name, settings, z));
        Step();
    }

    // Names of the hit objects, the frontmost first.
    static std::vector<std::string> GetHits(Base::Vec2 position = Centre) {
        std::vector<RaycastResult> hits;
        EventSystem::GetCurrent()->RaycastAll({.position = position}, hits);
        std::vector<std::string> names;
        names.reserve(hits.size());
        for (const RaycastResult& hit : hits) names.push_back(hit.gameObject->GetName());
        return names;
    }

    // Hands over the log and leaves an empty one in its place.
    static std::vector<std::string> TakeLog() { return std::exchange(Shared<Log>(), {}); }

    Handle<PressRecorder> key;
};

// Screen canvases come first, by sorting order: Over at 1, then those at 0, then Under at -1.
// Later shares 0 with the fixture's canvas and wins by being newer. World canvases follow: an
// order of 50 beats distance among them but doesn't lift one above a screen canvas, and Near at
// -10 comes before Far at 10. The canvas at -600 lies behind the camera at -500 and isn't hit.
TEST_F(EventSystemTest, HitsComeInTheOrderTheyAreSeen) {
    AddCanvas("Near", R"("renderMode": "WorldSpace")", -10);
    AddCanvas("Far", R"("renderMode": "WorldSpace")", 10);
    AddCanvas("Far but sorted", R"("renderMode": "WorldSpace", "sortingOrder": 50)", 20);
    AddCanvas("Behind the camera", R"("renderMode": "WorldSpace")", -600);
    AddCanvas("Over", R"("sortingOrder": 1)");
    AddCanvas("Under", R"("sortingOrder": -1)");
    AddCanvas("Later", "");
    EXPECT_THAT(GetHits(),
                ElementsAre("Over", "Later", "Label", "Key", "Panel", "Under", "Far but sorted", "Near", "Far"));
}

TEST_F(EventSystemTest, GraphicsGroupsAndRaycastersCanLetTouchesThrough) {
    // Each step opens one more layer: first a single graphic, then Key through a group on it, and
    // at last the whole canvas through its raycaster.
    Find<Graphic>("Label")->SetRaycastTarget(false);
    EXPECT_THAT(GetHits(), ElementsAre("Key", "Panel"));
    Find("Key")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_THAT(GetHits(), ElementsAre("Panel"));
    Find<GraphicRaycaster>("Screen")->SetEnabled(false);
    EXPECT_THAT(GetHits(), IsEmpty());
}

TEST_F(EventSystemTest, ACoveredButtonIsNeitherListedNorPressed) {
    // Key counts as a button because it handles clicks; it has no Button component.
    EXPECT_THAT(GetVisibleButtons(), ElementsAre("Key"));
    AddCanvas("Cover", R"("sortingOrder": 1)");
    EXPECT_THAT(GetVisibleButtons(), IsEmpty());
    EXPECT_THROW(Press("Key"), Base::KeyNotFoundError);
    // The cover has no handler of its own and still swallows the tap, so Key hears nothing, not
    // even an enter.
    Tap(Centre);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(EventSystemTest, AClickGoesToTheNearestHandlerWhenTheFingerEndsOnIt) {
    // Key reaches 100 to each side, so this point is still on it but no longer on Label. The press
    // lands on Label, which handles nothing, and passes up to Key; the release finds Key directly,
    // and both ends agree on the handler.
    const Base::Vec2 frame = Centre + Base::Vec2(80, 0);
    Drag(Centre, frame);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "down", "up", "click", "exit"));
    EXPECT_EQ(key->lastClick.pressPosition, Centre);
    EXPECT_EQ(key->lastClick.position, frame);

    // Ending elsewhere gives an exit before the up and no click. Starting elsewhere gives an enter
    // and an exit as the finger arrives and lifts, but no down, as a press belongs to where it
    // began.
    Drag(Centre, {10, 10});
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "down", "exit", "up"));
    Drag({10, 10}, Centre);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "exit"));
}

TEST_F(EventSystemTest, ADragAboveTakesThePressAwayOncePastTheThreshold) {
    Find("Panel")->AddComponent<DragRecorder>();
    // Moving 9 stays within the threshold, so Panel's drag handler doesn't stop Key's click.
    Drag(Centre, Centre + Base::Vec2(0, 9));
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "down", "up", "click", "exit"));

    // Moving 11 passes the threshold. Key gets its exit and up before the drag begins on Panel,
    // and no click follows. The single move gives a single drag, and the finger, still over Key,
    // enters it again until it lifts.
    Drag(Centre, Centre + Base::Vec2(0, 11), 1);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "down", "exit", "up", "begin", "drag", "enter", "end", "exit"));
}

TEST_F(EventSystemTest, AnInterruptedTouchIsReleasedButNeverClicks) {
    Press(Centre);
    Touch(TouchPhase::Cancelled, Centre);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "down", "exit", "up"));

    Press(Centre);
    // Switching the input module off lets go of the finger at once, as no step comes before the
    // check. When the finger lifts after the module is back, that old press must not turn into an
    // up or a click.
    Find("Events")->SetActive(false);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "down", "exit", "up"));
    Find("Events")->SetActive(true);
    Release(Centre);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "exit"));
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsObjectOrThrow) {
    // The error is reported once and goes no further, so the touch runs its usual course to the
    // click.
    key->whenDown = [] { throw Base::InvalidOperationError("Jammed"); };
    Tap(Centre);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "down", "up", "click", "exit"));

    // Panel takes Key with it while Key's own handler is still running. No exit, up or click can
    // follow, but the finger still counts as being over the UI while it is down.
    key->whenDown = [this] { DestroyImmediate(Find("Panel")); };
    Press(Centre);
    EXPECT_TRUE(EventSystem::GetCurrent()->IsPointerOverGameObject(0));
    Release(Centre);
    EXPECT_THAT(TakeLog(), ElementsAre("enter", "down"));
}

TEST_F(EventSystemTest, KnowsWhichFingersAreOverTheUi) {
    const Handle<EventSystem> system = EventSystem::GetCurrent();
    // Finger 3 is on empty screen and finger 5 on Key, each with an answer of its own. Asking
    // without a number isn't a question about any finger: it is false although finger 5 is on Key.
    Press({10, 10}, 3);
    Press(Centre, 5);
    EXPECT_FALSE(system->IsPointerOverGameObject(3));
    EXPECT_FALSE(system->IsPointerOverGameObject());
    Release({10, 10}, 3);
    Release(Centre, 5);
    // The answer outlasts the release until the next step, so code that reacts to a lifted finger
    // in the same frame can still ask where it was.
    EXPECT_TRUE(system->IsPointerOverGameObject(5));
    Step();
    EXPECT_FALSE(system->IsPointerOverGameObject(5));

    TakeLog();
    // A pinch centred on Key must reach none of its handlers.
    Gestures::QueuePinch(Service<Input>(), Centre, 20, 40, 3);
    Step(6);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace Engine
