/*
 * Gives one canvas object per name, trying the remembered handle first, then an object of that
 * name in the scenes, and creating one last.
 */
#include "game/world/feedback/shared_canvas.h"

#include "base/ordered_map.h"
#include "engine/canvas/canvas.h"
#include "engine/core/scene.h"

namespace Game {
namespace {

struct SharedCanvases {
    Base::OrderedMap<std::string, Engine::Handle<Engine::GameObject>> byName;
};

}  // namespace

Engine::Handle<Engine::GameObject> AcquireSharedCanvas(const std::string& name) {
    // A reference into the map, so each assignment below is also what the next call finds.
    auto& known = Engine::Shared<SharedCanvases>().byName.GetOrAdd(name);
    if (known) return known;
    known = Engine::GetScenes().FindObject(name);
    if (known) return known;
    known = Engine::GameObject::Create(name);
    known->SetLayer(Engine::Layers::Ui);
    known->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    return known;
}

}  // namespace Game
