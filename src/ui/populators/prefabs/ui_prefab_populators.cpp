/*
 * Keeps one spawned copy of a node's template under the parent the node names, replacing it when
 * the template changes and moving it when the parent does. The base template drives this from
 * Refresh through the virtual steps Destroy, Spawn and Attach, which the two populators extend.
 * One hands each new instance to a UiPrefabController, which binds its parts and sends its events
 * back to the node. The other collects the particle systems and plays or stops them as the node's
 * active value says. Initialise must have run before the first Refresh, as it binds the values
 * read there.
 */
#include "ui/populators/prefabs/ui_prefab_populators.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/particles/particle_system.h"

namespace Quorbit::Ui {

template <class Node>
bool UiPrefabPopulatorOf<Node>::Setup() {
    if (!this->node) return false;
    Initialise();
    return true;
}

template <class Node>
void UiPrefabPopulatorOf<Node>::Initialise() {
    // The designed instance goes at the first refresh, so the template to fall back to is a copy of it. The copy is
    // made while the original is off, so that it never wakes.
    if (prefabInstance && !designedTemplate) {
        // Remembered because the template copy is made inactive, and its own copies would
        // otherwise stay hidden; Spawn gives the state back.
        designedActive = prefabInstance->IsActiveSelf();
        prefabInstance->SetActive(false);
        designedTemplate =
            Engine::Instantiate(prefabInstance, Engine::Handle<Engine::GameObject>(&this->GetGameObject()));
        prefabInstance->SetActive(designedActive);
    }
    prefab = this->Bind(this->node->prefab, designedTemplate);
    parent = this->Bind(this->node->parent, RectTransformChild(Engine::RectTransform::Of(this->GetGameObject())));
}

template <class Node>
void UiPrefabPopulatorOf<Node>::Refresh() {
    if (const auto& current = prefab.GetValue(); current != prefabReference) {
        // Stored before the steps below, which read it: Spawn copies it and Attach takes the
        // designed pose from it.
        prefabReference = current;
        if (prefabInstance) Destroy();
        if (prefabReference) {
            // The parent is taken over here too, so the check further down finds no difference and
            // the new instance isn't attached twice.
            parentReference = parent.GetValue();
            parentTransform = parentReference.GetRectTransform();
            Spawn();
        }
        // Also told when the template has been cleared and nothing was spawned.
        if (!id.empty()) this->node->OnPrefabChanged(id);
    }
    if (const auto& current = parent.GetValue(); !(current == parentReference)) {
        parentReference = current;
        // Without an instance only the reference is noted; the transform is looked up when
        // something is spawned.
        if (prefabInstance) {
            parentTransform = parentReference.GetRectTransform();
            Attach();
        }
    }
}

template <class Node>
void UiPrefabPopulatorOf<Node>::Destroy() {
    Engine::Destroy(prefabInstance);
    prefabInstance = {};
}

template <class Node>
void UiPrefabPopulatorOf<Node>::Spawn() {
    const Engine::Handle<Engine::GameObject> parentObject =
        parentTransform ? &parentTransform->GetGameObject() : nullptr;
    prefabInstance = Engine::Instantiate(prefabReference, parentObject);
    Attach();
    // Copies of the hidden template take the designed state, before anything binds their parts.
    if (prefabReference == designedTemplate) prefabInstance->SetActive(designedActive);
}

template <class Node>
void UiPrefabPopulatorOf<Node>::Attach() {
    if (!prefabInstance) return;
    Engine::Transform& transform = prefabInstance->GetTransform();
    // The designed local pose is put back at each attach, so an instance moved since then starts
    // from its template's place again. It is set before the parent changes, and Keep::LocalPose
    // carries it over to the new one.
    if (prefabReference) {
        const Engine::Transform& designed = prefabReference->GetTransform();
        transform.SetLocalPosition(designed.GetLocalPosition());
        transform.SetLocalRotation(designed.GetLocalRotation());
        transform.SetLocalScale(designed.GetLocalScale());
    }
    prefabInstance->SetParent(parentTransform ? &parentTransform->GetGameObject() : nullptr, Engine::Keep::LocalPose);
    if (firstSibling) prefabInstance->SetSiblingIndex(0);
}

// The member templates are defined in this file, so another node type needs its own instantiation
// here to link.
template class UiPrefabPopulatorOf<UiDataStorageNodePrefab>;
template class UiPrefabPopulatorOf<UiDataStorageNodeParticlePrefab>;

void UiPrefabPopulator::Describe(Base::TypeBuilder<UiPrefabPopulator>& type) {
    type.Extends<UiPrefabPopulatorOf>().Field("progress", &UiPrefabPopulator::progress);
}

void UiPrefabPopulator::Initialise() {
    UiPrefabPopulatorOf::Initialise();
    // Made before any refresh, since Spawn, Destroy and Refresh use it without a test.
    controller = std::make_unique<UiPrefabController>();
    controller->OnAnimationEvent.Add(this, [this](const Engine::AnimationEvent& event) {
        if (node) node->OnAnimationEvent(event);
    });
    controller->OnEvent.Add(this, [this](UiPrefabEvent event) {
        if (node) node->OnEvent(event);
    });
}

void UiPrefabPopulator::Spawn() {
    UiPrefabPopulatorOf::Spawn();
    // Comes after the base step, when the instance has its parent and its active state.
    controller->SetupInstance(node, prefabInstance, progress);
}

void UiPrefabPopulator::Destroy() {
    // The node is told while the instance still exists. The handle is empty if no script was found
    // on it.
    node->OnInstanceRemoved(controller->GetInstance());
    UiPrefabPopulatorOf::Destroy();
}

void UiPrefabPopulator::Refresh() {
    // Goes first, so that an instance spawned in this refresh gets its values in the same one.
    UiPrefabPopulatorOf::Refresh();
    controller->Refresh();
}

void UiParticlePrefabPopulator::Describe(Base::TypeBuilder<UiParticlePrefabPopulator>& type) {
    type.Extends<UiPrefabPopulatorOf>().Field("reattachTransform", &UiParticlePrefabPopulator::reattachTransform);
}

void UiParticlePrefabPopulator::Initialise() {
    UiPrefabPopulatorOf::Initialise();
    activeValue = Bind(node->active, false);
}

void UiParticlePrefabPopulator::Spawn() {
    UiPrefabPopulatorOf::Spawn();
    particleSystemList = prefabInstance->GetComponentsInChildren<Engine::ParticleSystem>();
}

void UiParticlePrefabPopulator::Attach() {
    UiPrefabPopulatorOf::Attach();
    if (reattachTransform && prefabInstance) {
        // The base step has placed the effect relative to its parent; keeping the world pose
        // leaves it there while it hangs elsewhere. Without rotation or scaling, a parent at x 100
        // and a designed x of 10 give 110, which becomes a local 80 under a transform at 30.
        prefabInstance->SetParent(&reattachTransform->GetGameObject(), Engine::Keep::WorldPose);
    }
}

void UiParticlePrefabPopulator::Refresh() {
    UiPrefabPopulatorOf::Refresh();
    const bool value = activeValue.GetValue();
    if (isActive) {
        if (!value) {
            StopAll();
            // Systems that are gone count as not playing, and so does an empty list. Only the flag
            // drops in this refresh; the next one starts the effect if the value is still true.
            isActive = false;
        } else if (std::ranges::none_of(particleSystemList,
                                        [](const auto& system) { return system && system->IsPlaying(); })) {
            // A value that stays true plays the effect again.
            isActive = false;
        }
    } else if (value) {
        // Attached again before each play, because a reattached effect doesn't follow its parent
        // and would start where the parent used to be.
        Attach();
        for (const auto& system : particleSystemList) {
            if (system) system->Play();
        }
        isActive = true;
    }
}

void UiParticlePrefabPopulator::StopAll() {
    for (const auto& system : particleSystemList) {
        if (system) system->Stop();
    }
    isActive = false;
}

// Stopping also clears isActive, so a value that is still true plays the effect from the start at
// the next refresh.
void UiParticlePrefabPopulator::OnDisable() {
    StopAll();
    UiPrefabPopulatorOf::OnDisable();
}

void UiParticlePrefabPopulator::Shutdown() {
    // The effect has left the populator's own hierarchy, so it would outlive it.
    if (reattachTransform && prefabInstance) Engine::Destroy(prefabInstance);
}

}  // namespace Quorbit::Ui
