/*
 * Runs two hook components inside small scenes loaded from JSON: a loader that gives way to the
 * prefab it names, and a cross-promotion that keeps its view over a placeholder. Each test adds
 * the prefab as content first, because the scene refers to it by an "@" path, and then steps the
 * engine so that the components can act before anything is checked.
 */
#include "services/monetisation/publisher/publisher_hooks.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "support/framework/framework_test.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace Template::BrakkaHelper {
namespace {

namespace Extensions = Quorbit::Ui::RectTransformExtensions;

class PublisherHooksTest : public Testing::FrameworkTest {
protected:
    PublisherHooksTest() {
        // The scenes name components by text, so both types have to be registered under these
        // exact names before LoadObjects runs.
        Base::GetTypes().Add<BrakkaKitLoader>("BrakkaKitLoader").Add<BrakkaCrossPromo>("BrakkaCrossPromo");
    }
};

TEST_F(PublisherHooksTest, TheKitLoaderLeavesTheKitInItsPlace) {
    AddContent("Publisher/kit", R"({ "name": "Kit" })");
    LoadObjects(
        R"([{ "name": "Loader", "components": { "BrakkaKitLoader": { "brakkaKitPrefab": "@Publisher/kit" } } }])");
    Step();
    EXPECT_TRUE(Find("Kit")->IsActiveInHierarchy());
    // Find throws for a missing object, which shows that the loader's own object went away in the
    // step that brought in the kit.
    EXPECT_THROW(Find("Loader"), std::exception);
}

TEST_F(PublisherHooksTest, TheCrossPromotionFollowsItsPlaceholderByItsPivot) {
    AddContent("Publisher/promo", R"({ "name": "Promo", "components": { "Canvas": {} }, "children": [
        { "name": "View", "components": { "RectTransform": { "sizeDelta": [80, 40] } } } ] })");
    // The slot's pivot is a corner and its size differs from the view's 80 by 40, so lining up the
    // centres would not pass. From that pivot the slot's centre lies (60, -30) away but the view's
    // only (40, -20).
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {} }, "children": [
        { "name": "Slot", "components": { "RectTransform": { "sizeDelta": [120, 60], "pivot": [0, 1], "anchoredPosition": [30, -50] } } },
        { "name": "Promoter", "components": { "BrakkaCrossPromo": {
            "canvas": "Hud", "rectTransform": "Slot", "canvasCrossPromoPrefab": "@Publisher/promo" } } } ] }])");
    Step();
    const auto slot = Find<Engine::RectTransform>("Slot");
    const auto promoter = Find<BrakkaCrossPromo>("Promoter");
    ASSERT_TRUE(promoter->brakkaCrossPromo);
    const auto place = [&] {
        return Extensions::GetScreenPosition(*slot, Find<Engine::Canvas>("Hud").Get(), slot->GetPivot());
    };
    const auto view = [&] {
        return Extensions::GetScreenPosition(*promoter->brakkaCrossPromo, promoter->canvasCrossPromo.Get(),
                                             promoter->brakkaCrossPromo->GetPivot());
    };
    EXPECT_EQ(promoter->brakkaCrossPromo->GetPivot(), slot->GetPivot());
    EXPECT_EQ(view(), place());

    slot->SetAnchoredPosition({-70, 90});
    // The old position is kept because the slot has already moved: without it, a view that never
    // followed could not be told from one that did.
    const Base::Vec2 before = view();
    Step();
    EXPECT_NE(view(), before);
    EXPECT_EQ(view(), place());
}

}  // namespace
}  // namespace Template::BrakkaHelper
