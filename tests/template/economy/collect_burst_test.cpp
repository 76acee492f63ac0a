/*
 * Checks where a burst of coins starts and how it divides an amount among them. The fixture loads
 * a tagged counter and a canvas with a four-coin burst, and Note gives the burst a callback that
 * writes down each share as text. A test steps once, starts the burst and then runs long enough
 * for the coins to land.
 */
#include "template/economy/collect_burst.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "support/framework/framework_test.h"

namespace Template {
namespace {

using ::testing::ElementsAre;

class CollectBurstTest : public Testing::FrameworkTest {
protected:
    // The content below attaches the component by this name, so the type is registered before an
    // object is loaded.
    CollectBurstTest() { Base::GetTypes().Add<CollectBurst>("CollectBurst"); }

    /// A burst of four coins on a canvas, flying to a counter.
    Engine::Handle<CollectBurst> LoadBurst() {
        // The counter carries the tag that the particles name as their targetTag.
        LoadObject(R"({ "name": "Counter", "tag": "Coins", "position": [0, 100, 0] })");
        const auto canvas = LoadObject(R"({ "name": "Canvas", "components": { "Canvas": {} }, "children": [
            { "name": "Burst", "components": { "RectTransform": {}, "CollectBurst": { "currencyType": "Hard" } },
              "children": [{ "name": "Coins", "components": { "ParticleSystem": {
                  "playOnEnable": true, "burst": 4, "speed": 5, "targetTag": "Coins" } } }] } ] })");
        return canvas->GetComponentInChildren<CollectBurst>();
    }

    std::vector<std::string> shares;
    CollectBurst::ParticleHit Note() {
        return [this](double share, bool animate) { shares.push_back(fmt::format("{} {}", share, animate)); };
    }
};

TEST_F(CollectBurstTest, EachCoinHandsOnItsShareOfTheAmountAsItArrives) {
    const auto burst = LoadBurst();
    EXPECT_EQ(burst->GetCurrencyType(), CollectBurst::Currency::Hard);
    Step();
    burst->Burst(100, Note());
    const auto canvas = burst->GetComponentInParent<Engine::Canvas>();
    // Without a point the burst starts in the middle of the canvas; dividing by the scale factor
    // turns pixels into canvas units.
    EXPECT_EQ(burst->GetComponent<Engine::RectTransform>()->GetAnchoredPosition(),
              canvas->GetPixelRect().GetCenter() / canvas->GetScaleFactor());

    // The shares come out equal: 100 / 4, 75 / 3, 50 / 2 and 25 / 1 are all 25.
    StepSeconds(3);
    // Each arrival takes its share of what is left among the coins still flying.
    EXPECT_THAT(shares, ElementsAre("25 false", "25 false", "25 false", "25 false"));
}

TEST_F(CollectBurstTest, ABurstFromAPointStartsThere) {
    const auto burst = LoadBurst();
    Step();
    burst->Burst(8, Base::Vec2(40, 60), Note());
    const float scale = burst->GetComponentInParent<Engine::Canvas>()->GetScaleFactor();
    EXPECT_EQ(burst->GetComponent<Engine::RectTransform>()->GetAnchoredPosition(), Base::Vec2(40, 60) / scale);
    StepSeconds(3);
    EXPECT_THAT(shares, ElementsAre("2 false", "2 false", "2 false", "2 false"));
}

}  // namespace
}  // namespace Template
