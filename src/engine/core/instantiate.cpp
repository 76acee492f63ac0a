/*
 * Copies an asset with its parts, or an object with its whole subtree, in two stages. The first
 * makes every copy in a dormant state and records which original it belongs to; the second copies
 * the fields, with Remap answering from that record. The finished copy is then enabled, or moved
 * to its scene and woken. A Copier serves one copy, because its records are not cleared.
 */
#include "engine/core/instantiate.h"

#include <unordered_map>

#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace Engine {

/// Makes every object of a copy first, so that the fields can then be copied with their references remapped.
class Copier : public Base::CopyContext {
public:
    Handle<Object> CopyAsset(const Asset& original) {
        Asset& copy = MakeAsset(original);
        Fill(copy);
        // Waits until the fields are filled and OnAfterDeserialise has run.
        copy.Enable();
        return &copy;
    }

    // `wanted` must be the root or one of its own components or descendants, as its copy is looked
    // up among the pairs.
    Handle<Object> CopyTree(const GameObject& root, const Object& wanted, GameObject* parent,
                            const Base::Vec3* position, const Base::Quat* rotation) {
        GameObject& copy = MakeTree(root, nullptr);
        Fill(copy);

        // Switched off until it is in place, so that it wakes with its final parent and pose.
        const bool active = std::exchange(copy.activeSelf, false);
        // Keeps the copied local pose relative to the new parent; a position or rotation that was
        // given then replaces that part in world space.
        copy.MoveTo(parent ? *parent->scene : *GetScenes().GetActive(), parent, Keep::LocalPose);
        if (position) copy.GetTransform().SetPosition(*position);
        if (rotation) copy.GetTransform().SetRotation(*rotation);
        const Handle<Object> result = copies.at(&wanted);
        copy.SetActive(active);
        if (parent) parent->NotifyChildrenChanged();
        return result;
    }

    // Null means that the original lies outside what is being copied.
    Base::Tracked* Remap(const Base::Tracked& original) override {
        const auto found = copies.find(&original);
        return found != copies.end() ? found->second : nullptr;
    }

private:
    void Pair(const Object& original, Object& copy) {
        copies.emplace(&original, &copy);
        toFill.emplace_back(&original, &copy);
    }

    Asset& MakeAsset(const Asset& original) {
        Asset& copy = Asset::CreateDormant(original.GetType());
        copy.name = original.name;
        for (const Handle<Asset>& part : original.parts) {
            // Parts are paired before their owner, so they are also filled first. Empty handles
            // are dropped, which can leave the copy with fewer parts.
            if (part) copy.parts.emplace_back(&MakeAsset(*part));
        }
        Pair(original, copy);
        return copy;
    }

    GameObject& MakeTree(const GameObject& original, GameObject* parent) {
        GameObject& copy = GameObject::CreateIn(*GetScenes().dormant, parent, original.name);
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.isStatic = original.isStatic;
        Pair(original, copy);
        for (const auto& component : original.components) {
            const Base::TypeInfo& type = component->GetType();
            // A plain Transform already exists from the constructor and is reused; a derived kind
            // goes through AttachAlone and replaces it. AttachAlone neither wakes components nor
            // adds needed ones, which are copied in their own turn.
            Pair(*component, &type == &Base::TypeOf<Transform>() ? copy.GetTransform() : copy.AttachAlone(type));
        }
        for (const auto& child : original.children) MakeTree(*child, &copy);
        return copy;
    }

    void Fill(Object& root) {
        try {
            for (const auto& [original, copy] : toFill) CopyFields(copy->GetInstance(), original->GetInstance());
            // A second pass, so that each hook sees the whole copy filled, including objects it
            // refers to.
            for (const auto& [original, copy] : toFill) copy->OnAfterDeserialise();
        } catch (...) {
            // A failure removes the half-filled copy before the error reaches the caller.
            DestroyImmediate(&root);
            throw;
        }
    }

    std::unordered_map<const Base::Tracked*, Object*> copies;
    std::vector<std::pair<const Object*, Object*>> toFill;
};

// For a component, the whole object that holds it is copied and the matching component is
// returned. Parent and pose have no effect on assets.
Handle<Object> Detail::InstantiateObject(const Object& original, Handle<GameObject> parent, const Base::Vec3* position,
                                         const Base::Quat* rotation) {
    if (const auto* asset = dynamic_cast<const Asset*>(&original)) return Copier().CopyAsset(*asset);
    const auto* component = dynamic_cast<const Component*>(&original);
    const GameObject& root = component ? component->GetGameObject() : dynamic_cast<const GameObject&>(original);
    return Copier().CopyTree(root, original, parent.Get(), position, rotation);
}

}  // namespace Engine
