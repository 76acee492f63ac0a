// The yardstick: a bare crowd update, with obstacle avoidance, of agents walking across an open mesh.
#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "engine/navigation/nav_mesh_builder.h"

namespace {

// Times one crowd step of a sixtieth of a second on a 60 by 60 square, as a reference for the
// game's own frames. Constructing a Crowd builds the mesh, sets up Detour's crowd on it and sends
// each agent towards a random point; Update() then steps the crowd and redirects those that
// arrive. One seeded generator supplies all the points, so changing the order of draws changes the
// walk.
constexpr float HalfSide = 30;
constexpr float AgentRadius = 0.25f;

struct Crowd {
    explicit Crowd(int agentCount) {
        Engine::NavMeshPlan plan;
        plan.grounds.push_back(
            {.outline = {{-HalfSide, -HalfSide}, {HalfSide, -HalfSide}, {HalfSide, HalfSide}, {-HalfSide, HalfSide}}});
        plan.agentRadius = AgentRadius;
        Engine::BuildNavMesh(plan, *mesh);
        // The mesh has to be built by now, as the crowd's queries are bound to it here. The radius
        // is the largest an agent may have, and sizes Detour's neighbour grid.
        crowd->init(agentCount, AgentRadius * 4, mesh.get());

        // The preset is read-only through this getter, so it is copied, changed and stored back at
        // index 0, which the agents name below.
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
        avoidance.adaptiveDivs = 7;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 3;
        crowd->setObstacleAvoidanceParams(0, &avoidance);

        dtCrowdAgentParams agent{};
        agent.radius = AgentRadius;
        agent.height = 2;
        agent.maxAcceleration = 8;
        agent.maxSpeed = 3.5f;
        agent.collisionQueryRange = AgentRadius * 12;
        agent.pathOptimizationRange = AgentRadius * 30;
        agent.separationWeight = 2;
        agent.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                            DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        agent.obstacleAvoidanceType = 0;
        for (int index = 0; index < agentCount; ++index) {
            const float start[3] = {Coordinate(), 0, Coordinate()};
            const int id = crowd->addAgent(start, &agent);
            SendSomewhere(id);
        }
    }

    // Stays 1 inside the edge, beyond the 0.25 that the agent radius takes off the walkable area.
    float Coordinate() { return random.Range(-HalfSide + 1, HalfSide - 1); }

    void SendSomewhere(int id) {
        const float target[3] = {Coordinate(), 0, Coordinate()};
        const float extents[3] = {1, 2, 1};
        dtPolyRef polygon = 0;
        float nearest[3];
        // Detour needs a polygon as well as a point, so the target is snapped to the mesh first.
        crowd->getNavMeshQuery()->findNearestPoly(target, extents, crowd->getFilter(0), &polygon, nearest);
        crowd->requestMoveTarget(id, polygon, nearest);
    }

    /// Agents that have arrived set off again, so that all of them keep walking.
    void Update(float seconds) {
        crowd->update(seconds, nullptr);
        for (int id = 0; id < crowd->getAgentCount(); ++id) {
            const dtCrowdAgent* agent = crowd->getAgent(id);
            const float dx = agent->npos[0] - agent->targetPos[0];
            const float dz = agent->npos[2] - agent->targetPos[2];
            // Compares squares to avoid a root: 0.6 and 0.7 away gives 0.85, which counts as
            // arrived. Height is ignored.
            if (dx * dx + dz * dz < 1) SendSomewhere(id);
        }
    }

    Base::Random random{1};
    // Declared before the crowd, so that it is freed after the crowd that points to it.
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{dtAllocNavMesh(), dtFreeNavMesh};
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{dtAllocCrowd(), dtFreeCrowd};
};

void Yardstick(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    // Let the agents spread out and reach their walking pace.
    for (int frame = 0; frame < 120; ++frame) crowd.Update(1.0f / 60);
    for (auto _ : state) crowd.Update(1.0f / 60);
}

}  // namespace

// As many as the camp's own cap, and the crowd of 500.
BENCHMARK(Yardstick)->ArgName("agents")->Arg(60)->Arg(500)->Unit(benchmark::kMicrosecond);
