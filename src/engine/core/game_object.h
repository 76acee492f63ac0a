#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"

namespace Engine {

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene, with a transform, components and ordered children.
class GameObject final : public Object {
public:
    static void Describe(Base::TypeBuilder<GameObject>& type);

    /// A new, active object below `parent`, or else at the root of the active scene.
    static Handle<GameObject> Create(std::string name, Handle<GameObject> parent = {});
    ~GameObject() override;

    const std::string& GetName() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string GetPath() const override;
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int GetLayer() const { return layer; }
    void SetLayer(int value);
    /// Content's promise that this object never moves. Children inherit it when they are loaded, unless they deny it.
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value) { isStatic = value; }
    Transform& GetTransform() const { return *transform; }

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on, in a loaded scene. Never true of a template.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Components wake, and hear OnEnable or OnDisable, before this returns. Switching off ends their routines.
    void SetActive(bool value);

    Handle<Scene> GetScene() const;
    Handle<GameObject> GetParent() const { return parent; }
    GameObject& GetRoot();
    /// Makes this the last child of `newParent`, in that one's scene; none makes it a root of its own scene.
    void SetParent(Handle<GameObject> newParent, Keep keep = Keep::WorldPose);
    /// Also true of the object itself.
    bool IsBelow(const GameObject& ancestor) const;

    int GetChildCount() const { return static_cast<int>(children.size()); }
    GameObject& GetChild(int index) const;
    /// A snapshot, which stays safe to walk while the children change.
    std::vector<Handle<GameObject>> GetChildren() const;
    int GetSiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// Follows a path of child names, such as "Arm/Hand", through active and inactive objects.
    Handle<GameObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth, depth first, this one included.
    Handle<GameObject> FindBelow(std::string_view objectName, Inactive inactive = Inactive::Include);

    /// On an active object the component wakes before this returns. A kind of Transform replaces the present one.
    Handle<Component> AddComponent(const Base::TypeInfo& componentType);
    template <class T>
    Handle<T> AddComponent() {
        return static_cast<T*>(AddComponent(Base::TypeOf<T>()).Get());
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    /// Calls a described method on every component that has it; false when none does.
    bool CallComponents(std::string_view method, const Base::Json& argument = {});

    // Searches. T is a class, a base class or an interface. Those "in children" go depth first and those "in parent"
    // upwards; both begin with this object, whether it is active or not.

    Handle<Component> GetComponent(const Base::TypeInfo& componentType) const;

    template <class T>
    Handle<T> GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Below, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Below, inactive);
    }
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Above, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Above, inactive);
    }

    /// For walks that must not allocate. The transform is component 0.
    int GetComponentCount() const { return static_cast<int>(components.size()); }
    Component& GetComponentAt(int index) const;

private:
    friend class Component;
    friend class ContentReader;
    friend class Copier;
    friend class Scene;
    friend class Scenes;
    friend class Transform;

    using List = std::vector<std::unique_ptr<GameObject>>;
    enum class Reach { Self, Below, Above };
    /// Answers true to end the search.
    using Visitor = bool (*)(Object& component, void* result);

    GameObject(std::string objectName, Scene& home, GameObject* holder);
    static GameObject& CreateIn(Scene& home, GameObject* holder, std::string objectName);

    // These add components without waking them.
    Component& AttachAlone(const Base::TypeInfo& componentType);
    void AttachNeeded(const Base::TypeInfo& componentType, std::vector<Component*>& attached);

    List& GetSiblings() const;
    std::unique_ptr<GameObject> Detach();
    void MoveTo(Scene& home, GameObject* holder, Keep keep);
    void SetScene(Scene& home);

    void RefreshActive();
    static void RefreshActive(std::span<GameObject* const> trees);
    void SpreadActive(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void NotifyParentChanged();

    void DestroyNow() override;
    static void DestroyTogether(const std::vector<GameObject*>& roots);
    void Doom(std::vector<Component*>& doomed);
    void EndTree();

    bool Search(Reach reach, Inactive inactive, Visitor visit, void* result) const;

    template <class T>
    Handle<T> First(Reach reach, Inactive inactive) const {
        T* first = nullptr;
        const Visitor visit = [](Object& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        };
        Search(reach, inactive, visit, &first);
        return first;
    }

    template <class T>
    std::vector<Handle<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Handle<T>> all;
        const Visitor visit = [](Object& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<decltype(all)*>(result)->push_back(match);
            return false;
        };
        Search(reach, inactive, visit, &all);
        return all;
    }

    std::string name;
    std::string tag;
    int layer = Layers::Default;
    bool isStatic = false;
    bool activeSelf = true;
    bool activeInHierarchy = false;

    Scene* scene;
    GameObject* parent;
    Transform* transform = nullptr;
    List children;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace Engine
