#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "framework/utilities/pool/pool.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character_kinds.h"
#include "game/world/register_types.h"
#include "game/world/vehicles/character_spawner.h"
#include "support/engine/engine_test.h"

namespace Testing {

/// A 40 m field with the small camp's character templates, and a buildings controller that nobody has set up: enough
/// for characters to walk, queue and leave.
class WorldTest : public EngineTest {
protected:
    WorldTest() {
        Game::RegisterWorldTypes(Base::GetTypes());
        AddContentFolder("world");
        LoadObjects(
            R"([{ "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } }])");
        controller = Create<Game::BuildingsController>("Camp");
    }

    Engine::Handle<Game::Character> Spawn(const std::string& templateName, Base::Vec3 position) {
        const auto prefab =
            Engine::GetResources().Load<Engine::GameObject>(templateName)->GetComponent<Game::Character>();
        Game::CharacterSpawner::Arrival arrival;
        arrival.position = position;
        // An initial queue would keep it from looking for a building: here it waits to be told.
        return Game::CharacterSpawner::Spawn(prefab, *controller, arrival);
    }

    Engine::Handle<Game::BuildingsController> controller;
};

}  // namespace Testing
