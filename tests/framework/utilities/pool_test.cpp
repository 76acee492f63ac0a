/*
 * Checks the pool that hands out copies of a prefab and takes them back for later use. `GetObject`
 * reuses the copy that has been idle longest or makes a new one, places it, activates it and then
 * calls `Reuse`. `Recycle` moves it under the persistent `ObjectPool` object, where `CountIdle`
 * finds it and where unloading a scene does not reach it.
 */
#include "framework/utilities/pool/pool.h"

#include "engine/core/transform.h"
#include "framework/utilities/helpers/transform_helper.h"
#include "framework/utilities/pool/pooled_particle_system.h"
#include "support/framework/framework_test.h"

namespace Template {
namespace {

using Engine::GameObject;
using Engine::Handle;

class Coin : public Engine::Component, public IPooledObject {
public:
    // Counts only when the copy is already active, so `uses` also proves that activation comes
    // before this call.
    void Reuse(Handle<GameObject>) override { uses += IsActiveAndEnabled() ? 1 : 0; }
    void Recycle() override { GetGameObject().SetActive(false); }

    int uses = 0;
};

class PoolTest : public Testing::FrameworkTest {
protected:
    // The type must be known before content naming it is loaded. The prefab is inactive, so active
    // copies are the pool's doing.
    PoolTest() {
        Base::GetTypes().Add<Coin>("PooledCoin");
        AddContent("Coin", R"({ "name": "Coin", "active": false, "components": { "PooledCoin": {} } })");
        prefab = Engine::GetResources().Load<GameObject>("Coin");
    }

    Handle<Coin> Take() { return Pool::GetObject<Coin>(prefab, holder); }
    // Looks only at the pool's first group, so a test must not pool two prefabs before calling it.
    int CountIdle() const { return Find("ObjectPool")->GetChild(0).GetChildCount(); }

    // Placed away from the origin so that world and local positions differ.
    Handle<GameObject> holder = LoadObject(R"({ "name": "Holder", "position": [5, 0, 0] })");
    Handle<GameObject> prefab;
};

TEST_F(PoolTest, HandsOutTheLongestIdleCopyPlacedAndActive) {
    const Handle<Coin> first = Take();
    const Handle<Coin> second = Take();
    Pool::Recycle(first);
    Pool::Recycle(second);
    EXPECT_EQ(Quorbit::Helper::TransformHelper::GetPathOfNames(first->GetTransform()),
              "Persistent:ObjectPool/Coin/Coin");

    EXPECT_EQ(Pool::GetObject<Coin>(prefab, holder, {1, 2, 3}), first);
    EXPECT_EQ(first->uses, 2);
    EXPECT_EQ(first->GetGameObject().GetParent(), holder);
    // A world position: taken as local to the holder it would come out as (6, 2, 3).
    EXPECT_EQ(first->GetTransform().GetPosition(), Base::Vec3(1, 2, 3));
    EXPECT_EQ(Take(), second);
}

TEST_F(PoolTest, PrecacheAddsTheWholeNumberOrNothing) {
    // Precaching does not top up. With 3 idle, asking for 10 adds all 10 and makes 13; with 13
    // idle, the same request adds none.
    for (const auto& [number, idle] : {std::pair(0, 0), {3, 3}, {10, 13}, {10, 13}}) {
        Pool::Precache<Coin>(prefab, number);
        EXPECT_EQ(CountIdle(), idle);
    }
}

TEST_F(PoolTest, OnlyIdleCopiesOutliveTheScene) {
    const Handle<Coin> parentless = Take();
    const Handle<Coin> idle = Take();
    Pool::Recycle(parentless);
    Pool::Recycle(idle);
    // A copy taken without a parent lands in the active scene, so this makes it share the holder's
    // fate when that scene is unloaded.
    Engine::GetScenes().SetActive(holder->GetScene());
    ASSERT_EQ(Pool::GetObject<Coin>(prefab, nullptr), parentless);

    Engine::GetScenes().Unload(holder->GetScene());
    EXPECT_FALSE(parentless);
    EXPECT_TRUE(idle);
}

TEST_F(PoolTest, SkipsDestroyedCopiesAndRefusesStrangers) {
    const Handle<Coin> lost = Take();
    Pool::Recycle(lost);
    Engine::DestroyImmediate(&lost->GetGameObject());
    // A single use shows that this is a fresh copy and that the destroyed one was passed over.
    EXPECT_EQ(Take()->uses, 1);

    EXPECT_THROW(Pool::Recycle(Create<Coin>()), Base::KeyNotFoundError);
    // The prefab has no component of the requested type.
    EXPECT_THROW(Pool::GetObject<PooledParticleSystem>(prefab, holder), Base::NullReferenceError);
}

TEST_F(PoolTest, AnEffectReturnsOnceAfterItsLongestSystem) {
    AddContent("Puff",
               R"({ "name": "Puff", "components": { "PooledParticleSystem": {}, "ParticleSystem": { "duration": 1 } },
        "children": [{ "name": "Smoke", "active": false, "components": { "ParticleSystem": { "duration": 2 } } }] })");
    const auto play = [&] {
        return Pool::GetObject<PooledParticleSystem>(Engine::GetResources().Load<GameObject>("Puff"), holder);
    };
    const auto effect = play();
    StepSeconds(1);
    // Given back by hand a second before its own end. A timer left over from this play would cut
    // the next one short after one second.
    Pool::Recycle(effect);

    ASSERT_EQ(play(), effect);
    // The inactive child counts too: its 2 seconds outlast the root's 1, so the effect is still
    // out at 1.9 and back at 2.1.
    StepSeconds(1.9);
    EXPECT_EQ(CountIdle(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(CountIdle(), 1);
    EXPECT_FALSE(effect->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace Template
