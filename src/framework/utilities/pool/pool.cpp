/*
 * Hands out copies of templates and takes them back, keeping one queue of idle copies per template
 * in a shared Pools. A new copy is stamped with its template's id, and Recycle later uses that
 * stamp to find the queue it goes back to. Copies join at the back and leave from the front, and
 * while they wait they sit under a root in the persistent scene.
 */
#include "framework/utilities/pool/pool.h"

#include <unordered_map>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace Template::Pool {
namespace {

using Engine::GameObject;
using Engine::Handle;

/// The idle copies of one template, oldest first, and the object that they wait under.
struct PoolList {
    std::vector<Handle<IPooledObject>> idle;
    Handle<GameObject> root;
};

struct Pools {
    std::unordered_map<std::uint64_t, PoolList> byPrefabKey;
    Handle<GameObject> root;
};

// Creates the shared root and the template's own list on first use. The returned reference stays
// valid when other templates are added, since an unordered_map does not move its elements.
PoolList& AcquirePoolList(const GameObject& prefab) {
    Pools& pools = Engine::Shared<Pools>();
    if (!pools.root) {
        pools.root = GameObject::Create("ObjectPool");
        Engine::GetScenes().GetPersistent().Adopt(*pools.root);
    }
    PoolList& list = pools.byPrefabKey[prefab.GetId()];
    if (!list.root) list.root = GameObject::Create(prefab.GetName(), pools.root);
    return list;
}

GameObject& GetGameObject(Handle<IPooledObject> instance) {
    return instance.Cast<Engine::Component>()->GetGameObject();
}

/// None when the list is empty, or its oldest copy has been destroyed or is of another kind.
Handle<IPooledObject> TakeOldest(PoolList& list, Detail::Finder find) {
    if (list.idle.empty()) return nullptr;
    // Taken out before it is checked, so a destroyed copy is not met again by the next call. Only
    // one copy is tried per call; if it fails, the caller makes a new one.
    const Handle<IPooledObject> oldest = list.idle.front();
    list.idle.erase(list.idle.begin());
    // The handle has to be tested first, because the finder needs a living object.
    return oldest && find(GetGameObject(oldest)) == oldest ? oldest : nullptr;
}

Handle<IPooledObject> Enrol(Handle<GameObject> copy, const GameObject& prefab, Detail::Finder find) {
    const Handle<IPooledObject> instance = find(*copy);
    if (!instance) {
        // Destroyed before the throw, so that a failed request leaves no stray copy behind.
        Engine::DestroyImmediate(copy);
        throw Base::NullReferenceError("The template '{}' lacks the pooled component that was asked for",
                                       prefab.GetPath());
    }
    instance->SetPrefabKey(prefab.GetId());
    return instance;
}

}  // namespace

Handle<IPooledObject> Detail::GetObject(Finder find, Handle<GameObject> prefab, Handle<GameObject> parent,
                                        Base::Vec3 position, Base::Quat rotation) {
    Handle<IPooledObject> instance = TakeOldest(AcquirePoolList(*prefab), find);
    if (instance) {
        GameObject& object = GetGameObject(instance);
        // Without a parent it would stay in the pool's own scene, and so outlive the one that it is meant for.
        if (parent) {
            object.SetParent(parent);
        } else {
            Engine::GetScenes().GetActive()->Adopt(object);
        }
        // Set after the change of parent, so that the move cannot alter the final placement.
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
    } else {
        instance = Enrol(Engine::Instantiate(prefab, position, rotation, parent), *prefab, find);
    }
    // Precached copies wait inactive. Activation and then Reuse come last, for new and reused
    // copies alike, so Reuse runs on an object that is already placed and active.
    GetGameObject(instance).SetActive(true);
    instance->Reuse(prefab);
    return instance;
}

void Detail::Precache(Finder find, Handle<GameObject> prefab, int number) {
    PoolList& list = AcquirePoolList(*prefab);
    // An all or nothing test: with 3 idle and 5 asked for, 5 more are made, giving 8. A number of
    // zero or less makes none.
    if (std::ssize(list.idle) >= number) return;
    for (int i = 0; i < number; ++i) {
        const Handle<IPooledObject> instance = Enrol(Engine::Instantiate(prefab, list.root), *prefab, find);
        GetGameObject(instance).SetActive(false);
        list.idle.push_back(instance);
    }
}

void Recycle(Handle<IPooledObject> instance) {
    // Runs before the lookup, so the instance is told even when the call then throws.
    instance->Recycle();
    auto& lists = Engine::Shared<Pools>().byPrefabKey;
    // Uses find because the index operator would quietly add an empty list for an unknown key.
    const auto found = lists.find(instance->GetPrefabKey());
    if (found == lists.end())
        throw Base::KeyNotFoundError("'{}' did not come from the pool", GetGameObject(instance).GetPath());
    PoolList& list = found->second;
    // A copy given back twice would stand in the queue twice and could be handed to two callers at
    // once.
    list.idle.push_back(instance);
    GetGameObject(instance).SetParent(list.root);
}

}  // namespace Template::Pool
