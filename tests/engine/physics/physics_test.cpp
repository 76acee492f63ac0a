/*
 * Casts rays at colliders built from JSON and compares each answer as one short text. The fixture
 * stands a flat object, a ball and a hut in one line; the tests then mask, move, switch off and
 * destroy them, and expect the next cast to follow.
 */
#include "engine/physics/physics.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Base::Vec3;

class PhysicsTest : public Testing::EngineTest {
protected:
    // The hut is a cube of 2 around (0, 1, 10), turned so that an edge faces the ray at 10 - 1.41
    // = 8.59. The ball goes by its largest scale, so its radius is 1 and it is met at 4. Flat
    // comes first but has no size, and must not be hit.
    PhysicsTest() {
        LoadObjects(R"([
            { "name": "Hut", "layer": "Buildings", "position": [0, 0, 10], "rotation": [0, 45, 0], "scale": [2, 2, 2],
              "components": { "BoxCollider": { "center": [0, 0.5, 0] } } },
            { "name": "Ball", "position": [0, 1, 5], "scale": [1, 2, 1], "components": { "SphereCollider": {} } },
            { "name": "Flat", "position": [0, 1, 2], "scale": [0, 0, 0], "components": { "BoxCollider": {} } }])");
    }

    static std::string Cast(Base::Ray ray, LayerMask layers = Layers::All, float maxDistance = Base::Infinity) {
        const std::optional<RaycastHit> hit = GetPhysics().Raycast(ray, layers, maxDistance);
        return hit ? fmt::format("{} {:.2f}", hit->collider->GetName(), hit->distance) : "nothing";
    }

    // The direction is 3 long, yet distances must come out in world units.
    const Base::Ray ahead{{0, 1, 0}, {0, 0, 3}};
};

TEST_F(PhysicsTest, HitsTheNearestColliderOnTheMaskedLayers) {
    const LayerMask buildings = Layers::MaskOf(Layers::Buildings);
    EXPECT_EQ(Cast(ahead), "Ball 4.00");
    EXPECT_EQ(Cast(ahead, buildings), "Hut 8.59");
    EXPECT_EQ(Cast(ahead, buildings, 8.5f), "nothing");
    EXPECT_EQ(GetPhysics().Raycast(ahead)->point, Vec3(0, 1, 4));

    EXPECT_EQ(Cast({{0, 1, 5}, Base::Forward}), "Hut 3.59") << "from inside the ball";
    EXPECT_EQ(Cast({{0, 1, 10}, Base::Forward}), "nothing") << "from inside the hut";
    // The footprint ends where |x| + |z - 10| = 1.41; here the sum is 2.4.
    EXPECT_EQ(Cast({{1.2f, 9, 11.2f}, Base::Down}), "nothing") << "within the hut's bounds, but beside the hut";
    EXPECT_EQ(Cast({{0, 1, 0}, Base::Back}), "nothing");
}

TEST_F(PhysicsTest, FollowsCollidersThatMoveOrAreSwitchedOff) {
    Find("Ball")->SetActive(false);
    Find("Hut")->GetTransform().SetPosition({0, 0, 20});
    EXPECT_EQ(Cast(ahead), "Hut 18.59");

    const Base::Bounds bounds = Find<Collider>("Hut")->GetBounds();
    EXPECT_LT(Base::Distance(bounds.center, Vec3(0, 1, 20)), 0.001f);
    EXPECT_LT(Base::Distance(bounds.size, Vec3(2.828f, 2, 2.828f)), 0.001f);

    DestroyImmediate(Find<Collider>("Hut"));
    EXPECT_EQ(Cast(ahead), "nothing");
}

}  // namespace
}  // namespace Engine
