/*
 * Tests particle effects over time: how many particles are alive, when an effect ends and what it
 * does then, how particles reach a target, and where they are drawn in the world or on a canvas.
 * Effects are loaded from short pieces of JSON, so a test names only the fields it depends on. It
 * then steps frames and reads counts, signals or drawn vertices.
 */
#include "engine/core/transform.h"
#include "engine/particles/ui_particles.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Base::Vec3;

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // The text is pasted between braces and brackets already in place, so fields is the inside of
    // an object and children the inside of an array.
    Handle<ParticleSystem> LoadEffect(const std::string& fields, const std::string& children = "") {
        return LoadObject(R"({"name": "Effect", "components": {"ParticleSystem": {)" + fields + R"(}}, "children": [)" +
                          children + "]}")
            ->GetComponent<ParticleSystem>();
    }

    // Averaging the vertices gives the middle of what is drawn. At least one particle must be
    // alive, since the sum is divided by the number of vertices.
    static Vec3 DrawnCentre(const ParticleSystem& effect) {
        DrawList list;
        effect.AppendParticles(list, {.matrix = effect.GetParticlesToWorld()});
        Vec3 sum(0.0f);
        for (const DrawVertex& vertex : list.GetVertices()) sum += vertex.position;
        return sum / static_cast<float>(list.GetVertices().size());
    }
};

TEST_F(ParticleSystemTest, ItEmitsForItsDurationAndRestartsWhenSwitchedOn) {
    const auto effect = LoadEffect(R"("burst": 5, "rate": 10, "duration": 1.05, "lifetime": 2)");
    StepSeconds(1.5);
    // The burst of 5 and ten more at 10 a second make 15, and a lifetime of 2 keeps them all
    // alive. The extra 0.05 seconds keeps the tenth clear of the end.
    EXPECT_EQ(effect->GetParticleCount(), 15);
    effect->GetGameObject().SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
    effect->GetGameObject().SetActive(true);
    Step();
    // Only the new burst counts, so switching off has cleared the old particles. The last of the
    // new ones is gone after 1.05 + 2 seconds, just before the 3.1 stepped below.
    EXPECT_EQ(effect->GetParticleCount(), 5);
    StepSeconds(3.1);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleSystemTest, StopEndsALoopButLetsLiveParticlesFinish) {
    const auto effect = LoadEffect(R"("playOnEnable": false, "loop": true, "burst": 2, "duration": 0.2)");
    Step();
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    Step();
    // Playing an effect that is already playing must not restart it or add a burst.
    effect->Play();
    StepSeconds(0.5);
    effect->Stop();
    StepSeconds(0.3);
    // Bursts of 2 at 0, 0.2 and 0.4 seconds make 6. Stop comes before the one due at 0.6, and the
    // live particles remain.
    EXPECT_EQ(effect->GetParticleCount(), 6);
    StepSeconds(1);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleSystemTest, TheStopActionWaitsForEffectsBelow) {
    const auto effect =
        LoadEffect(R"("burst": 1, "stopAction": "Deactivate")",
                   R"({"name": "Smoke", "components": {"ParticleSystem": {"burst": 1, "lifetime": 2}}})");
    const auto doomed = LoadEffect(R"("burst": 1, "stopAction": "Destroy")");
    StepSeconds(1.5);
    EXPECT_FALSE(doomed);
    // The effect's own particle is gone by now, as the doomed one shows, but the particle of Smoke
    // below it lives for 2 seconds and holds the action back.
    EXPECT_TRUE(effect->GetGameObject().IsActiveSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(effect->GetGameObject().IsActiveSelf());
}

TEST_F(ParticleSystemTest, EachParticleFliesToTheTargetAndReportsWhileItStillCounts) {
    LoadObject(R"({"name": "Counter", "tag": "Coins", "position": [0, 100, 0]})");
    const auto effect = LoadEffect(R"("burst": 4, "speed": 5, "targetTag": "Coins")");
    effect->GetTransform().SetPosition({30, 0, 0});
    std::vector<int> counts;
    const Base::Connection arrivals = effect->ParticleArrived.Connect([&] {
        // The signal comes before the particle is removed, so the counts run from 4 to 1 and not
        // from 3 to 0. The burst arrives together, which is why the centre of those left is
        // already at the target.
        counts.push_back(effect->GetParticleCount());
        EXPECT_LT(Base::Distance(DrawnCentre(*effect), Vec3(0, 100, 0)), 0.01f);
    });
    StepSeconds(2);
    EXPECT_THAT(counts, testing::ElementsAre(4, 3, 2, 1));
}

TEST_F(ParticleSystemTest, AnArrivalMayRestartTheEffect) {
    const auto effect = LoadEffect(R"("burst": 3, "targetTag": "Absent")");
    int arrivals = 0;
    const Base::Connection restart = effect->ParticleArrived.Connect([&] {
        if (++arrivals > 1) return;
        // Restarting from within the signal drops the two particles that have yet to report. The
        // new burst then brings three more arrivals, 1 + 3 = 4.
        effect->GetGameObject().SetActive(false);
        effect->GetGameObject().SetActive(true);
    });
    StepSeconds(3);
    EXPECT_EQ(arrivals, 4);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehind) {
    for (bool worldSpace : {false, true}) {
        const auto effect = LoadEffect(fmt::format(R"("burst": 1, "worldSpace": {})", worldSpace));
        Step();
        effect->GetTransform().SetPosition({5, 0, 0});
        // No frame runs after the move, so only the transform can shift the drawing: by 5 in local
        // space, and not at all in world space.
        EXPECT_NEAR(DrawnCentre(*effect).x, worldSpace ? 0 : 5, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, OnACanvasItIsAFlatGraphicInTheStartColour) {
    LoadObject(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [{"name": "Sparks", "components": {
        "UiParticles": {}, "ParticleSystem": {"burst": 6, "speed": 100, "radius": 20}}}]})");
    const auto graphic = Find<UiParticles>("Sparks");
    graphic->GetParticleSystem()->SetStartColor(Base::Color::Red);
    Step(10);
    ASSERT_FALSE(graphic->GetMesh().IsEmpty());
    for (const DrawVertex& vertex : graphic->GetMesh().GetVertices()) {
        EXPECT_NEAR(vertex.position.z, 0, 1e-4f);
        EXPECT_EQ(vertex.color, Rgba8(255, 0, 0, 255));
    }
    // Once the burst has died out, the mesh must become empty and not keep its last picture.
    StepSeconds(1);
    EXPECT_TRUE(graphic->GetMesh().IsEmpty());
}

}  // namespace
}  // namespace Engine
