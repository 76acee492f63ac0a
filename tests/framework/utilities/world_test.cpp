/*
 * Checks helpers that work on the scene: navigation targets, arcs, billboards, colliders and
 * hierarchies, followed by a few plain value helpers. Objects are loaded from JSON and found by
 * name, and frames are stepped where a component has to act or a destruction has to take effect.
 */
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/utilities/extensions/component_extensions.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "framework/utilities/helpers/collider_helper.h"
#include "framework/utilities/world/nav_mesh_helper.h"
#include "framework/utilities/world/parabola.h"
#include "framework/utilities/world/sound_manager.h"
#include "support/base/maths_matchers.h"
#include "support/framework/framework_test.h"

namespace Game {
namespace {

using Base::Vec3;
using Testing::IsNear;
using WorldHelpersTest = Testing::FrameworkTest;

TEST_F(WorldHelpersTest, TargetsMoveOntoAMeshWithinTwentyMetres) {
    LoadObject(R"({ "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [10, 10] } } })");

    const NavigationTarget near(Vec3(20, 0, 0), Base::IdentityRotation);
    EXPECT_TRUE(near.IsOnNavmesh());
    // The field ends at x = 5, so 20 is 15 m away and is moved to the edge, while 30 is 25 m away
    // and stays put.
    EXPECT_NEAR(near.GetPosition().x, 5, 1);
    // FindNavmesh reaches less far than a target does: it misses at 15 m and finds the mesh at 5
    // m.
    EXPECT_FALSE(NavMeshHelper::FindNavmesh({20, 0, 0}));
    EXPECT_TRUE(NavMeshHelper::FindNavmesh({10, 0, 0}));

    NavigationTarget far(Vec3(30, 0, 0), Base::IdentityRotation);
    EXPECT_FALSE(far.IsOnNavmesh());
    EXPECT_EQ(far.GetPosition(), Vec3(30, 0, 0));
    far.SetPosition({20, 0, 0});
    // The new position is within reach, but a target made from another takes over its state and
    // does not search again.
    EXPECT_FALSE(NavigationTarget(far, Base::IdentityRotation).IsOnNavmesh());
}

TEST_F(WorldHelpersTest, AnArcBulgesUpwardsOnAnySlope) {
    EXPECT_THAT(Parabola::Sample({0, 0, 0}, {4, 0, 0}, 2, 0.5f), IsNear(Vec3(2, 2, 0)));
    // The middle of the chord is (2, 1.5). The arc rises at right angles to the chord, along
    // (-0.6, 0.8), so a height of 5 adds (-3, 4). Swapping the ends must not turn it downwards.
    EXPECT_THAT(Parabola::Sample({0, 0, 0}, {4, 3, 0}, 5, 0.5f), IsNear(Vec3(-1, 5.5f, 0)));
    EXPECT_THAT(Parabola::Sample({4, 3, 0}, {0, 0, 0}, 5, 0.5f), IsNear(Vec3(-1, 5.5f, 0)));
    EXPECT_THAT(Parabola::Sample({0, 0, 0}, {4, 3, 0}, 5, 1), IsNear(Vec3(4, 3, 0)));
}

TEST_F(WorldHelpersTest, BillboardsFaceTheCameraAndRotatorsSpin) {
    LoadObjects(R"([{ "name": "Eye", "tag": "MainCamera", "position": [5, 5, 0], "components": { "Camera": {} } },
        { "name": "Sign", "components": { "Billboard": { "axisMask": [0, 1, 0], "offset": [0, 180, 0] } } },
        { "name": "Wheel", "rotation": [0, 90, 0], "components": { "RotateGameObject": { "xSpeed": 90 } } }])");
    Step(60);
    // The mask keeps only the turn about y, so the camera's height is ignored. Facing it would be
    // Right; the offset of 180 makes that Left.
    EXPECT_THAT(Find("Sign")->GetTransform().GetForward(), IsNear(Base::Left));
    // A quarter turn about the wheel's own x axis tips its up onto its forward, which the yaw of
    // 90 had pointed Right.
    EXPECT_THAT(Find("Wheel")->GetTransform().GetUp(), IsNear(Base::Right));
}

TEST_F(WorldHelpersTest, ASecondSoundManagerRemovesItself) {
    const auto first = Create<SoundManager>();
    const auto second = Create<SoundManager>();
    // The second manager is gone only after a step, so its handle is checked afterwards.
    Step();
    EXPECT_EQ(SoundManager::GetCurrent(), first);
    EXPECT_FALSE(second);
}

TEST_F(WorldHelpersTest, BoxesMeetByCornerOrEdgeNotByBoundsAlone) {
    LoadObjects(R"([{ "name": "Box", "components": { "BoxCollider": { "size": 2 } } },
        { "name": "Inside", "components": { "BoxCollider": {} } },
        { "name": "Through", "components": { "BoxCollider": { "size": [9, 0.5, 0.5] } } },
        { "name": "Beside", "position": [2, 0, 2], "rotation": [0, 45, 0], "components": { "BoxCollider": { "size": 2 } } }])");
    // "Through" has no corner inside the box and meets it by its edges alone. "Beside" overlaps it
    // in bounds, from about 0.59 on x and z against 1, but its slanted face passes the box's
    // corner.
    for (const auto& [name, meets] : {std::pair("Inside", true), {"Through", true}, {"Beside", false}}) {
        EXPECT_EQ(Quorbit::ColliderHelper::BoxCollidersIntersect(*Find<Engine::BoxCollider>(name),
                                                                 *Find<Engine::BoxCollider>("Box")),
                  meets)
            << name;
    }
}

TEST_F(WorldHelpersTest, HierarchyHelpersMindInactiveObjectsAndExceptions) {
    const auto root = LoadObject(R"({ "name": "Root", "children": [{ "name": "Kept" }, { "name": "Gone" },
        { "name": "Off", "active": false, "components": { "BoxCollider": {} }, "children": [{ "name": "Leaf" }] }] })");
    const Engine::Transform& leaf = Find("Leaf")->GetTransform();
    // The collider sits on the inactive "Off", so passing true, which skips inactive objects,
    // finds nothing.
    EXPECT_TRUE(Quorbit::ComponentExtensions::GetComponentInParent<Engine::Collider>(leaf, false));
    EXPECT_FALSE(Quorbit::ComponentExtensions::GetComponentInParent(leaf, Base::TypeOf<Engine::Collider>(), true));

    // The mask 1 << 8 stands for layer 8, which must reach the grandchild under an inactive object
    // too.
    TovikExtensions::SetLayer(*root, TovikExtensions::ToLayer(1U << 8), true);
    EXPECT_EQ(Find("Leaf")->GetLayer(), 8);

    TovikExtensions::DestroyActiveChildren(*root, {Find("Kept")});
    Step();
    // "Kept" is spared as an exception and "Off" because it is inactive.
    EXPECT_THAT(root->GetChildren(), testing::ElementsAre(Find("Kept"), Find("Off")));
}

TEST_F(WorldHelpersTest, RoundingColoursAndEmptyLists) {
    // Halves go to the even multiple: 0.5 steps become 0 and 1.5 steps become 2, which is 10.
    EXPECT_EQ(TovikExtensions::RoundTo({2.5f, 7.5f, -2.5f}, 5), Vec3(0, 10, 0));
    EXPECT_THROW(TovikExtensions::RoundTo(Base::One, 0), Base::ArgumentError);
    // Only the hue comes from the green; the brightness of 0.5 and the alpha of 0.25 stay.
    // Comparing bytes hides rounding in the floats.
    EXPECT_EQ(TovikExtensions::ProcessColor(ColorMode::Hue, {0.5f, 0, 0, 0.25f}, Base::Color::Green).ToBytes(),
              (Base::Color{0, 0.5f, 0, 0.25f}.ToBytes()));
    // An empty mask names no layer and gives -1; empty lists give a default value and don't throw.
    EXPECT_EQ(TovikExtensions::ToLayer(0), -1);
    EXPECT_EQ(TovikExtensions::Last(std::vector<int>()), 0);
    EXPECT_EQ(TovikExtensions::Random(std::vector<int>()), 0);
    EXPECT_EQ(TovikExtensions::Random(std::vector{7, 8, 9}, 1), 7);
    // Picks a whole character, not one byte of its UTF-8 form.
    EXPECT_EQ(TovikExtensions::Random("éé"), "é");
}

}  // namespace
}  // namespace Game
