/*
 * Keeps the running scenes and the trees of objects in them. A scene file is read into a scene
 * that is not yet live, then added to the loaded list, made live and woken, and only then
 * announced through SceneLoaded. Unloading goes the other way: the scene leaves the list, its
 * objects are destroyed in rounds, its handle is ended and its memory goes to the Graveyard.
 * Searches walk the loaded scenes in load order and then the persistent one, and never look at the
 * dormant scene.
 */
#include "engine/core/scene.h"

#include "base/text.h"
#include "engine/core/asset.h"
#include "engine/core/content_files.h"
#include "engine/core/internal/content_reader.h"
#include "engine/core/internal/graveyard.h"

namespace Engine {
namespace {

const ContentFile* FindSceneFile(std::string_view name) {
    return GetContentFiles().Find(fmt::format("scenes/{}", name));
}

// Counts the object itself as well, so one with two childless children gives 3.
int CountTree(const GameObject& object) {
    int count = 1;
    for (int i = 0; i < object.GetChildCount(); ++i) count += CountTree(object.GetChild(i));
    return count;
}

Handle<GameObject> FindTagged(GameObject& object, std::string_view tag) {
    // An inactive object hides its whole subtree, even children that are active themselves.
    if (!object.IsActiveSelf()) return nullptr;
    if (object.GetTag() == tag) return &object;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        if (const auto found = FindTagged(object.GetChild(i), tag)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Handle<GameObject>> Scene::GetRoots() const {
    std::vector<Handle<GameObject>> snapshot;
    // Handles are copied out so that a caller can move or destroy roots while it walks the list.
    for (const auto& root : roots) snapshot.emplace_back(root.get());
    return snapshot;
}

void Scene::Adopt(GameObject& object) {
    object.MoveTo(*this, nullptr, Keep::WorldPose);
}

// The dormant scene is never made live, so templates kept there do not wake.
Scenes::Scenes() : persistent(new Scene("Persistent", true)), dormant(new Scene("Templates", false)) {}

std::vector<Handle<Scene>> Scenes::GetLoaded() const {
    std::vector<Handle<Scene>> snapshot;
    for (const auto& scene : loaded) snapshot.emplace_back(scene.get());
    return snapshot;
}

Handle<Scene> Scenes::Find(std::string_view name) const {
    for (const auto& scene : loaded) {
        if (Base::EqualsIgnoringCase(scene->name, name)) return scene.get();
    }
    return nullptr;
}

Handle<Scene> Scenes::GetActive() const {
    // Empty clears live before it destroys anything, so a chosen scene stops counting as active as
    // soon as its unloading begins.
    if (active && active->live) return active;
    return loaded.empty() ? persistent.get() : loaded.front().get();
}

bool Scenes::Exists(std::string_view name) const {
    return FindSceneFile(name) != nullptr;
}

Handle<Scene> Scenes::Create(std::string name) {
    return loaded.emplace_back(new Scene(std::move(name), true)).get();
}

Handle<Scene> Scenes::Load(std::string_view name) {
    const ContentFile* file = FindSceneFile(name);
    if (!file) return nullptr;

    std::unique_ptr<Scene> built(new Scene(file->GetName(), false));
    // The scene is still owned only by this function here, so if reading throws, it is dropped and
    // the loaded list stays untouched.
    ContentReader(*file).ReadScene(*built);

    const Handle<Scene> scene = loaded.emplace_back(std::move(built)).get();
    // Must come before RefreshActive, since objects wake only in a live scene.
    scene->live = true;
    // A separate list, because waking objects may add, move or destroy roots of the scene.
    std::vector<GameObject*> roots;
    for (const auto& root : scene->roots) roots.push_back(root.get());
    GameObject::RefreshActive(roots);
    // Code run by the waking objects may have unloaded this scene already; then there is nothing
    // to announce, and the caller gets an empty handle.
    if (scene) SceneLoaded.Raise(scene);
    return scene;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    auto operation = std::make_shared<SceneLoad>();
    // The call holds the operation itself, so the result has somewhere to go even if the caller
    // drops its pointer.
    AsyncOperation::Schedule(operation, [this, operation, name = std::move(name)] { operation->scene = Load(name); });
    return operation;
}

void Scenes::Unload(Handle<Scene> scene) {
    const auto place = std::ranges::find(loaded, scene.Get(), &std::unique_ptr<Scene>::get);
    if (place == loaded.end()) return;
    // Taken off the list before its objects are destroyed, so searches from their hooks no longer
    // find the scene, and a nested Unload of it returns early.
    std::unique_ptr<Scene> leaving = std::move(*place);
    loaded.erase(place);

    Empty({leaving.get()});
    leaving->EndLifetime();
    Service<Graveyard>().Keep(std::move(leaving));
}

std::shared_ptr<AsyncOperation> Scenes::UnloadAsync(Handle<Scene> scene) {
    auto operation = std::make_shared<AsyncOperation>();
    AsyncOperation::Schedule(operation, [this, scene] { Unload(scene); });
    return operation;
}

void Scenes::Empty(const std::vector<Scene*>& scenes) {
    // Nothing wakes in these scenes any more, so whatever a hook still makes there goes quietly in the next round.
    for (Scene* scene : scenes) scene->live = false;
    // Destroying one round of roots may create new ones, so the roots are gathered again until a
    // round finds none.
    for (std::vector<GameObject*> roots;; roots.clear()) {
        for (const Scene* scene : scenes) {
            for (const auto& root : scene->roots) roots.push_back(root.get());
        }
        if (roots.empty()) break;
        GameObject::DestroyTogether(roots);
    }
    for (Scene* scene : scenes) {
        // The list is detached first, so nothing that runs during the destruction can change it
        // under the loop.
        for (const Handle<Asset>& asset : std::exchange(scene->inlineAssets, {})) DestroyImmediate(asset);
    }
}

void Scenes::DestroyEverything() {
    std::vector<Scene*> all;
    for (const auto& scene : loaded) all.push_back(scene.get());
    all.insert(all.end(), {persistent.get(), dormant.get()});
    // All scenes go in one call, so an object made in any of them during a round is caught by the
    // next.
    Empty(all);
}

std::vector<Handle<GameObject>> Scenes::GetAllRoots() const {
    std::vector<Handle<GameObject>> all;
    const auto append = [&](const Scene& scene) {
        for (const auto& root : scene.roots) all.emplace_back(root.get());
    };
    for (const auto& scene : loaded) append(*scene);
    append(*persistent);
    return all;
}

Handle<GameObject> Scenes::FindObject(std::string_view name) const {
    for (const Handle<GameObject>& root : GetAllRoots()) {
        if (const auto found = root->FindBelow(name, Inactive::Skip)) return found;
    }
    return nullptr;
}

Handle<GameObject> Scenes::FindWithTag(std::string_view tag) const {
    for (const Handle<GameObject>& root : GetAllRoots()) {
        if (const auto found = FindTagged(*root, tag)) return found;
    }
    return nullptr;
}

int Scenes::CountObjects() const {
    int count = 0;
    for (const Handle<GameObject>& root : GetAllRoots()) count += CountTree(*root);
    return count;
}

}  // namespace Engine
