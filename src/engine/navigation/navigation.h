#pragma once

#include "engine/core/live_list.h"
#include "engine/core/services.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

class NavMeshAgent;
class NavMeshSurface;

/// Holds the navigation mesh, and moves the agents on it. With several surfaces, the one loaded last counts.
class Navigation : public System {
public:
    Navigation() : System({Phase::Agents}) {}

    /// The nearest point of the masked areas, if there is a mesh and it has one within the distance.
    std::optional<Base::Vec3> SamplePosition(Base::Vec3 position, float maxDistance, int areaMask = AllNavAreas);

    /// Null while no scene has one. Never store it.
    const NavMesh* GetMesh();
    /// Differs for every mesh, and is 0 for none.
    std::uint64_t GetMeshId();

    void Step(Phase phase) override;

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;

    struct Built {
        Handle<NavMeshSurface> surface;
        std::unique_ptr<NavMesh> mesh;
    };

    /// The surface is built at the next question, by when its scene is whole.
    void Announce(NavMeshSurface& surface);
    void BuildAnnounced();

    std::vector<Handle<NavMeshSurface>> announced;
    std::vector<Built> meshes;
    LiveList<NavMeshAgent> agents;
};

inline Navigation& GetNavigation() {
    return Shared<Navigation>();
}

}  // namespace Engine
