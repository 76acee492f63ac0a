#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/game_object.h"
#include "engine/core/services.h"

namespace Engine {

/// An ordered list of root objects. Its handle dies when it is unloaded.
class Scene final : public Base::Tracked {
public:
    const std::string& GetName() const { return name; }
    /// A snapshot, in order.
    std::vector<Handle<GameObject>> GetRoots() const;
    /// Makes the object this scene's last root. It keeps its world pose and its routines.
    void Adopt(GameObject& object);

private:
    friend class ContentReader;
    friend class GameObject;
    friend class Scenes;

    Scene(std::string sceneName, bool isLive) : name(std::move(sceneName)), live(isLive) {}

    std::string name;
    /// Objects wake only in a live scene.
    bool live;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Handle<Asset>> inlineAssets;
};

class SceneLoad : public AsyncOperation {
public:
    /// None until done, and when the scene is unknown or broken.
    Handle<Scene> GetScene() const { return scene; }

private:
    friend class Scenes;

    Handle<Scene> scene;
};

/// The loaded scenes. Scene files lie under "scenes/" in the content.
class Scenes {
public:
    Scenes();

    /// In the order they were loaded, without the persistent one.
    std::vector<Handle<Scene>> GetLoaded() const;
    /// The first loaded scene of that name, in any case.
    Handle<Scene> Find(std::string_view name) const;
    /// Where new root objects go: the first scene loaded unless another was chosen; the persistent one if none is.
    Handle<Scene> GetActive() const;
    void SetActive(Handle<Scene> scene) { active = scene; }
    /// Never unloaded: `GetPersistent().Adopt(object)` lets an object survive every scene load.
    Scene& GetPersistent() const { return *persistent; }

    bool Exists(std::string_view name) const;
    Handle<Scene> Create(std::string name);
    /// Adds a scene: builds it whole, resolves its references, then wakes it. An unknown name gives none; a broken
    /// file throws ContentError and leaves nothing behind.
    Handle<Scene> Load(std::string_view name);
    /// Whoever waits for this resumes before any of the scene's components has started.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    void Unload(Handle<Scene> scene);
    std::shared_ptr<AsyncOperation> UnloadAsync(Handle<Scene> scene);

    // Searches over every loaded scene and the persistent one, depth first.

    std::vector<Handle<GameObject>> GetAllRoots() const;
    /// Active objects only.
    Handle<GameObject> FindObject(std::string_view name) const;
    /// Active objects only.
    Handle<GameObject> FindWithTag(std::string_view tag) const;

    template <class T>
    std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> found;
        for (const Handle<GameObject>& root : GetAllRoots()) {
            if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
            const auto below = root->GetComponentsInChildren<T>(inactive);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    template <class T>
    Handle<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        const auto found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Inactive objects included, templates not.
    int CountObjects() const;

    Base::Event<Handle<Scene>> SceneLoaded;

private:
    friend class ContentReader;
    friend class Copier;
    friend class Runtime;

    static void Empty(const std::vector<Scene*>& scenes);
    void DestroyEverything();

    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    /// Holds templates, and copies that are still being filled in.
    std::unique_ptr<Scene> dormant;
    Handle<Scene> active;
};

inline Scenes& GetScenes() {
    return Service<Scenes>();
}

}  // namespace Engine
