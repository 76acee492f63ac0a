/*
 * Keeps a scene's tree of objects: creating, moving, searching and destroying nodes and the
 * components they hold. Each node is owned by one list, its parent's children or its scene's
 * roots, and a move hands that ownership over. Changes to the tree are finished first;
 * RefreshActive then works out who is active and lets components react, and change hooks to
 * parents come last. Hooks can call back into this code, so loops that run them go by index and
 * look at the state again at each step. Destruction marks a whole tree, runs its hooks, ends its
 * lifetimes and then detaches it.
 */
#include "engine/core/game_object.h"

#include "base/text.h"
#include "engine/core/internal/hook_lists.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace Engine {

void GameObject::Describe(Base::TypeBuilder<GameObject>& type) {
    type.Extends<Object>()
        .Property("active", &GameObject::IsActiveSelf, &GameObject::SetActive)
        .Method("SetActive", &GameObject::SetActive);
}

GameObject::GameObject(std::string objectName, Scene& home, GameObject* holder)
    : name(std::move(objectName)), scene(&home), parent(holder) {
    type = &Base::TypeOf<GameObject>();
    // Made here so that the transform is component 0 and GetTransform has something to return from
    // the start; AttachAlone relies on both when it replaces one.
    AttachAlone(Base::TypeOf<Transform>());
}

GameObject::~GameObject() = default;

// The new object is linked into its list but stays inactive, and nothing wakes until a caller runs
// RefreshActive. That lets a caller finish building it first.
GameObject& GameObject::CreateIn(Scene& home, GameObject* holder, std::string objectName) {
    List& siblings = holder ? holder->children : home.roots;
    return *siblings.emplace_back(new GameObject(std::move(objectName), home, holder));
}

Handle<GameObject> GameObject::Create(std::string name, Handle<GameObject> parent) {
    GameObject& object = CreateIn(parent ? *parent->scene : *GetScenes().GetActive(), parent.Get(), std::move(name));
    object.RefreshActive();
    if (parent) parent->NotifyChildrenChanged();
    return &object;
}

std::string GameObject::GetPath() const {
    return parent ? parent->GetPath() + "/" + name : name;
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::Count) throw Base::ArgumentOutOfRangeError("There is no layer {}", value);
    layer = value;
}

// Activation

void GameObject::SetActive(bool value) {
    // Setting the value it already has does no work and runs no hooks.
    if (std::exchange(activeSelf, value) != value) RefreshActive();
}

void GameObject::RefreshActive() {
    RefreshActive(std::array{this});
}

void GameObject::RefreshActive(std::span<GameObject* const> trees) {
    // Every object has its flag before the first hook runs; each component then follows the flags as they are.
    std::vector<Component*>& affected = Service<HookLists>().activating;
    // The list is shared by nested calls and used as a stack. If an outer call gathered entries 0
    // to 2 and a hook switches on an object with two components, the inner call starts at 3,
    // handles 3 and 4, and shrinks the list back to 3.
    const std::size_t first = affected.size();
    for (GameObject* tree : trees) tree->SpreadActive(affected);
    // By index, with the end fixed beforehand: a nested call may grow the vector and move its
    // storage, which would break iterators.
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Reconcile();
    affected.resize(first);
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
    // Reads the parent's flag rather than walking up, so parents have to be settled before their
    // children, as the recursion does.
    const bool active = activeSelf && !beingDestroyed && (parent ? parent->activeInHierarchy : scene->live);
    // An unchanged flag ends the descent, since the children's flags are derived from it.
    // Switching on an object below an inactive parent therefore reaches no component.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActive(affected);
}

// Hierarchy

Handle<Scene> GameObject::GetScene() const {
    return scene;
}

GameObject& GameObject::GetRoot() {
    return parent ? parent->GetRoot() : *this;
}

bool GameObject::IsBelow(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

// With no new parent the object stays in its own scene and becomes a root there.
void GameObject::SetParent(Handle<GameObject> newParent, Keep keep) {
    MoveTo(newParent ? *newParent->scene : *scene, newParent.Get(), keep);
}

void GameObject::MoveTo(Scene& home, GameObject* holder, Keep keep) {
    if (beingDestroyed || (holder == parent && &home == scene)) return;
    // IsBelow is also true of the object itself, so this rejects both itself and its descendants
    // as holder. Either would make the tree own itself in a circle.
    if (holder && holder->IsBelow(*this)) throw Base::ArgumentError("'{}' cannot be moved below itself", GetPath());

    // The world pose is read while the old parent is still in place, because it is worked out
    // through that parent.
    const Base::Vec3 position = transform->GetPosition();
    const Base::Quat rotation = transform->GetRotation();
    const Base::Vec3 scale = transform->GetLossyScale();
    GameObject* oldParent = parent;

    // Between here and the push_back this pointer is the sole owner. The parent and scene must
    // both be set before GetSiblings is asked, as it picks the new list from them.
    std::unique_ptr<GameObject> self = Detach();
    parent = holder;
    SetScene(home);
    GetSiblings().push_back(std::move(self));

    // A root that moves to another scene has no parent before or after, so its pose stands and no
    // parent hook runs.
    if (holder != oldParent) {
        transform->InvalidateWorld();
        if (keep == Keep::WorldPose) {
            transform->SetPosition(position);
            transform->SetRotation(rotation);
            transform->SetLossyScale(scale);
        }
        transform->OnParentSet(keep);
        NotifyParentChanged();
    }
    // Comes after the pose is settled, so that components which wake or go to sleep here see the
    // final place.
    RefreshActive();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (holder) holder->NotifyChildrenChanged();
}

GameObject::List& GameObject::GetSiblings() const {
    return parent ? parent->children : scene->roots;
}

// The caller receives ownership and must store it or bury it. The scene pointer is left as it was,
// while the parent is cleared last because GetSiblings depends on it.
std::unique_ptr<GameObject> GameObject::Detach() {
    List& siblings = GetSiblings();
    const auto place = siblings.begin() + GetSiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

void GameObject::SetScene(Scene& home) {
    // Children share their parent's scene, so a node that is already in the right one needs no
    // descent.
    if (std::exchange(scene, &home) == &home) return;
    for (const auto& child : children) child->SetScene(home);
}

void GameObject::NotifyChildrenChanged() {
    // Size and beingDestroyed are checked again after each hook, as a hook may add components or
    // destroy this object.
    for (std::size_t i = 0; i < components.size() && !beingDestroyed; ++i) {
        if (components[i]->woken) components[i]->RunHook(&Component::OnTransformChildrenChanged);
    }
}

void GameObject::NotifyParentChanged() {
    for (std::size_t i = 0; i < components.size() && !beingDestroyed; ++i) {
        if (components[i]->woken) components[i]->RunHook(&Component::OnTransformParentChanged);
    }
    // By index, as above: a hook may add or remove children.
    for (std::size_t i = 0; i < children.size(); ++i) {  // NOLINT(modernize-loop-convert)
        children[i]->NotifyParentChanged();
    }
}

GameObject& GameObject::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        throw Base::ArgumentOutOfRangeError("'{}' has no child {}", GetPath(), index);
    }
    return *children[index];
}

std::vector<Handle<GameObject>> GameObject::GetChildren() const {
    std::vector<Handle<GameObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

int GameObject::GetSiblingIndex() const {
    const List& siblings = GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (beingDestroyed) return;
    List& siblings = GetSiblings();
    const auto from = siblings.begin() + GetSiblingIndex();
    // The list contains this object, so the upper bound is at least 0. Negative values mean first
    // place and values past the end mean last.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    if (from < to) {
        // Shifts the ones in between down by one: moving A to index 2 in A B C D gives B C A D.
        // The other branch shifts them up: moving D to index 1 gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (parent) parent->NotifyChildrenChanged();
}

// Follows the first child that matches each step and does not come back for another. With two
// children named "Arm", "Arm/Hand" is looked for in the first alone. Without a slash, substr takes
// the whole path.
Handle<GameObject> GameObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Handle<GameObject> GameObject::FindBelow(std::string_view objectName, Inactive inactive) {
    // Tests the object's own flag; a switched-off object hides its whole subtree from the search,
    // but ancestors above the starting point are not considered.
    if (inactive == Inactive::Skip && !activeSelf) return nullptr;
    if (name == objectName) return this;
    for (const auto& child : children) {
        if (const auto found = child->FindBelow(objectName, inactive)) return found;
    }
    return nullptr;
}

// Components

Handle<Component> GameObject::AddComponent(const Base::TypeInfo& componentType) {
    if (!componentType.IsA(Base::TypeOf<Component>())) {
        throw Base::ArgumentError("'{}' is not a component", componentType.GetName());
    }
    std::vector<Component*> attached;
    AttachNeeded(componentType, attached);
    attached.push_back(&AttachAlone(componentType));
    // Everything is attached before anything reconciles, needed components ahead of the one asked
    // for, so a waking component can already find those it needs.
    for (Component* component : attached) component->Reconcile();
    return attached.back();
}

Component& GameObject::AttachAlone(const Base::TypeInfo& componentType) {
    std::unique_ptr<Component> made = Make<Component>(componentType);
    Component& component = *made;
    component.gameObject = this;

    auto* newTransform = dynamic_cast<Transform*>(&component);
    if (!newTransform || !transform) {
        components.push_back(std::move(made));
    } else {
        // The replacement takes over the local pose, the world version left by this call and slot
        // 0, so the object keeps its place and is not left without a transform.
        transform->InvalidateWorld();
        newTransform->localPosition = transform->GetLocalPosition();
        newTransform->localRotation = transform->GetLocalRotation();
        newTransform->localScale = transform->GetLocalScale();
        newTransform->worldVersion = transform->worldVersion;
        transform->beingDestroyed = true;
        Bury(std::exchange(components.front(), std::move(made)));
    }
    if (newTransform) transform = newTransform;
    return component;
}

// Goes through the base classes too, since a need declared there also holds for derived types.
// Needs of needs are attached first: if A needs B and B needs C, the list becomes C, B. A
// component already present, even of a derived type, satisfies the need.
void GameObject::AttachNeeded(const Base::TypeInfo& componentType, std::vector<Component*>& attached) {
    for (const Base::TypeInfo* level = &componentType; level; level = level->GetBase()) {
        for (const auto& marker : level->GetMarkers()) {
            const auto* needs = dynamic_cast<const NeedsMarker*>(marker.get());
            if (!needs || GetComponent(needs->getType())) continue;
            AttachNeeded(needs->getType(), attached);
            attached.push_back(&AttachAlone(needs->getType()));
        }
    }
}

Handle<Component> GameObject::GetComponent(const Base::TypeInfo& componentType) const {
    for (const auto& component : components) {
        if (component->GetType().IsA(componentType)) return component.get();
    }
    return nullptr;
}

Component& GameObject::GetComponentAt(int index) const {
    return *components.at(index);
}

bool GameObject::CallComponents(std::string_view method, const Base::Json& argument) {
    bool called = false;
    for (std::size_t i = 0; i < components.size() && !beingDestroyed; ++i) {
        // The |= does not short-circuit, so later components are called even after one has
        // answered.
        called |= components[i]->CallMethod(method, argument);
    }
    return called;
}

bool GameObject::Search(Reach reach, Inactive inactive, Visitor visit, void* result) const {
    for (const auto& component : components) {
        if (visit(*component, result)) return true;
    }
    const auto continueIn = [&](const GameObject& next) { return next.Search(reach, inactive, visit, result); };
    if (reach == Reach::Below) {
        for (const auto& child : children) {
            // Uses the child's own flag, so a search that starts in an inactive tree or a template
            // still finds what is switched on below it.
            if ((child->activeSelf || inactive == Inactive::Include) && continueIn(*child)) return true;
        }
    } else if (reach == Reach::Above) {
        // Inactive ancestors are stepped over rather than ending the search, as an active one may
        // stand higher up.
        const GameObject* above = parent;
        while (above && inactive == Inactive::Skip && !above->activeInHierarchy) above = above->parent;
        return above && continueIn(*above);
    }
    return false;
}

// Destruction

void GameObject::DestroyNow() {
    DestroyTogether({this});
}

void GameObject::DestroyTogether(const std::vector<GameObject*>& roots) {
    // A hook may move living objects into the batch, so it is gathered again until no hook is owed.
    for (std::vector<Component*> doomed;; doomed.clear()) {
        for (GameObject* root : roots) root->Doom(doomed);
        if (doomed.empty()) break;
        // All components reconcile with the inactive flag before the first destroy hook runs, so
        // no destroy hook comes ahead of another component's turn to be disabled.
        for (Component* component : doomed) component->Reconcile();
        for (Component* component : doomed) component->RunDestroyHook();
    }
    for (GameObject* root : roots) {
        if (!root->GetLifetime().IsAlive()) continue;  // A hook destroyed one of its ancestors.
        GameObject* oldParent = root->parent;
        // Must precede Detach, and marks descendants as well: a later root in the batch that lay
        // below this one then fails the IsAlive test.
        root->EndTree();
        Bury(root->Detach());
        if (oldParent) oldParent->NotifyChildrenChanged();
    }
}

// Can run repeatedly over the same tree, since it gathers just the components that woke and have
// not yet had their destroy hook. The beingDestroyed flag also makes MoveTo and SetSiblingIndex do
// nothing and stops SpreadActive from switching the object on again.
void GameObject::Doom(std::vector<Component*>& doomed) {
    beingDestroyed = true;
    activeInHierarchy = false;
    for (const auto& component : components) {
        component->beingDestroyed = true;
        component->StopAllRoutines();
        if (component->woken && !component->destroyHookRan) doomed.push_back(component.get());
    }
    for (const auto& child : children) child->Doom(doomed);
}

void GameObject::EndTree() {
    EndLifetime();
    for (const auto& component : components) component->EndLifetime();
    for (const auto& child : children) child->EndTree();
}

}  // namespace Engine
