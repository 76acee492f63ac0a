/*
 * Implements what node kinds share: display names, access to the asset and manager, and links to
 * animations. A node registers with its animations in OnInitialise and unregisters in OnShutdown;
 * for a clone, RemapReferences moves those registrations to the copied animations.
 */
#include "ui/model/ui_data_storage_node.h"

#include "framework/data/sheets/sheet_attributes.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {
namespace {

// Answers with an object's copy, or null when the object is not a node or has no copy. It holds
// the map by reference and must not outlive it.
class Remapper final : public Base::CopyContext {
public:
    explicit Remapper(const ReferenceMap& copies) : map(copies) {}

    Base::Tracked* Remap(const Base::Tracked& original) override {
        ReferenceMap::Node node = dynamic_cast<UiDataStorageNode*>(const_cast<Base::Tracked*>(&original));
        return map.TryRemap(node) ? node.Get() : nullptr;
    }

private:
    const ReferenceMap& map;
};

}  // namespace

void UiDataStorageNode::Describe(Base::TypeBuilder<UiDataStorageNode>& type) {
    type.Extends<DataStorageNode>()
        .Field("identifier", &UiDataStorageNode::identifier, DataManagement::DataStorageNodeIdentifierAttribute())
        .Field("animatorList", &UiDataStorageNode::animatorList);
}

void UiDataStorageNode::OnAfterDeserialise() {
    DataStorageNode::OnAfterDeserialise();
    if (identifier.empty()) identifier = GetName();
}

std::string UiDataStorageNode::GetDisplayName(int, const List&) const {
    // "row" cloned with "3" shows as "row[3]".
    return customIdentifier.empty() ? identifier : fmt::format("{}[{}]", identifier, customIdentifier);
}

bool UiDataStorageNode::GetAllowPrefabReferences() const {
    return GetDataStorageAsset()->GetAllowPrefabReferences();
}

void UiDataStorageNode::OnInitialise(Engine::Handle<UiDataStorageNode>) {
    for (const auto& animator : animatorList) {
        if (animator) animator->RegisterAffectedNode(this);
    }
}

void UiDataStorageNode::OnShutdown() {
    for (const auto& animator : animatorList) {
        if (animator) animator->UnregisterAffectedNode(this);
    }
    // The event is emptied before its callbacks run, so a callback that shuts the node down again
    // does not raise them twice.
    std::exchange(shutdownEvent, {}).Raise();
}

void UiDataStorageNode::RemapReferences(const ReferenceMap& map) {
    // A clone is initialised before it is remapped, and so has registered with its template's animations.
    for (auto& animator : animatorList) {
        // TryRemap overwrites the entry, and the old handle is still needed to unregister. Empty
        // entries and animations without a copy are left as they are.
        const auto previous = animator;
        if (!map.TryRemap(animator)) continue;
        previous->UnregisterAffectedNode(this);
        animator->RegisterAffectedNode(this);
    }
    // Rewrites the node's own fields in place. It follows the loop because animatorList is a
    // described field too: once redirected, its old registrations could no longer be found.
    Remapper(map).CopyFields(GetInstance(), GetInstance());
}

Engine::Handle<UiDataStorageAsset> UiDataStorageNode::GetDataStorageAsset() const {
    return asset.Cast<UiDataStorageAsset>();
}

Engine::Handle<UiManager> UiDataStorageNode::GetManager() const {
    return asset ? GetDataStorageAsset()->GetManager() : nullptr;
}

// Needs an initialised asset, as there is no manager to ask otherwise.
Engine::Handle<ILocalisationConverter> UiDataStorageNode::GetLocalisationConverter() const {
    return GetManager()->GetLocalisationConverter();
}

}  // namespace Quorbit::Ui
