/*
 * Hangs copies of item prefabs on a character's skeleton and remembers them, so that one call can
 * take them all away again. Calls add up: several characters can be fitted out before Clear
 * destroys the lot.
 */
#include "game/world/activities/kit.h"

#include "engine/animation/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "game/world/characters/character.h"

namespace Game {

void Equipment::Describe(Base::TypeBuilder<Equipment>& type) {
    type.Field("itemPrefab", &Equipment::itemPrefab)
        .Field("parentTransform", &Equipment::parentTransform)
        .Field("childTransformName", &Equipment::childTransformName);
}

// The bone is looked up first and the named child is then sought below it. An item that finds no
// place is skipped, and the others are still mounted.
void Kit::AddKit(const Character& character, const std::vector<Equipment>& equipment) {
    const auto body = character.GetComponentInChildren<Engine::Animator>();
    if (!body) return;
    for (const Equipment& item : equipment) {
        auto parent = body->GetBone(item.parentTransform);
        if (parent && !item.childTransformName.empty()) parent = parent->FindBelow(item.childTransformName);
        // A body without the bone cannot carry the item.
        if (!parent || !item.itemPrefab) continue;
        const auto mounted = Engine::Instantiate(item.itemPrefab, parent);
        Engine::Transform& transform = mounted->GetTransform();
        // The item sits exactly on its parent, whatever offset the prefab had.
        transform.SetLocalPosition(Base::Zero);
        transform.SetLocalRotation(Base::IdentityRotation);
        transform.SetLocalScale(Base::One);
        addedKit.push_back(mounted);
    }
}

void Kit::Clear() {
    for (const auto& item : addedKit) Engine::Destroy(item);
    addedKit.clear();
}

}  // namespace Game
