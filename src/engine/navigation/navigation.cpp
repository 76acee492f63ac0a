/*
 * Queues announced surfaces and builds them when a mesh is next asked for. Queries and the agents'
 * step go through GetMesh, which builds the queue, drops meshes whose surface is gone and answers
 * with the last one left.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace Engine {

std::optional<Base::Vec3> Navigation::SamplePosition(Base::Vec3 position, float maxDistance, int areaMask) {
    const NavMesh* mesh = GetMesh();
    return mesh ? mesh->FindNearest(position, maxDistance, areaMask) : std::nullopt;
}

const NavMesh* Navigation::GetMesh() {
    if (!announced.empty()) BuildAnnounced();
    std::erase_if(meshes, [](const Built& built) { return !built.surface; });
    return meshes.empty() ? nullptr : meshes.back().mesh.get();
}

std::uint64_t Navigation::GetMeshId() {
    // GetMesh must run first, since its pruning decides which entry is at the back.
    return GetMesh() ? meshes.back().surface.GetLifetime().GetKey() : 0;
}

void Navigation::Step(Phase) {
    const std::uint64_t meshId = GetMeshId();
    const float deltaTime = Time::GetDeltaTime();
    agents.ForEach([&](NavMeshAgent& agent) { agent.Advance(deltaTime, meshId); });
}

void Navigation::Announce(NavMeshSurface& surface) {
    announced.emplace_back(&surface);
}

void Navigation::BuildAnnounced() {
    const std::vector<Handle<Scene>> scenes = GetScenes().GetLoaded();
    // The exchange empties the queue first, so a skipped or failed surface is not retried, and one
    // announced during a build waits in the new queue.
    for (const Handle<NavMeshSurface>& surface : std::exchange(announced, {})) {
        // Templates announce themselves too.
        if (!surface || std::ranges::count(scenes, surface->GetGameObject().GetScene()) == 0) continue;
        // If Build throws, no entry is added.
        Guard(surface.Get(), [&] { meshes.push_back({surface, surface->Build()}); });
    }
}

}  // namespace Engine
