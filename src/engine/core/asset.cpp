/*
 * Creates, enables and destroys assets, which are owned by the map in Resources under their ids.
 * CreateDormant registers an asset without running a hook, and Enable follows as a separate step.
 * Destruction handles an asset and its parts as one batch.
 */
#include "engine/core/asset.h"

#include "engine/core/errors.h"
#include "engine/core/resources.h"

namespace Engine {

void Asset::Describe(Base::TypeBuilder<Asset>& type) {
    type.Extends<Object>();
}

Handle<Asset> Asset::Create(const Base::TypeInfo& assetType) {
    Asset& asset = CreateDormant(assetType);
    asset.Enable();
    return &asset;
}

Asset& Asset::CreateDormant(const Base::TypeInfo& assetType) {
    if (!assetType.IsA(Base::TypeOf<Asset>())) throw Base::ArgumentError("'{}' is not an asset", assetType.GetName());
    std::unique_ptr<Asset> made = Make<Asset>(assetType);
    Asset& asset = *made;
    GetResources().assets.emplace(asset.GetId(), std::move(made));
    return asset;
}

// For the resource path "ui/button", an asset named "button" gives "ui/button" and a part named
// "icon" gives "ui/button#icon".
std::string Asset::GetPath() const {
    if (resourcePath.empty()) return name.empty() ? GetType().GetName() : name;
    return resourcePath.ends_with(name) ? resourcePath : resourcePath + "#" + name;
}

Handle<Asset> Asset::FindPart(std::string_view partName) const {
    for (const Handle<Asset>& part : parts) {
        if (part && part->name == partName) return part;
    }
    return nullptr;
}

void Asset::Import(std::string_view extension, const std::string&) {
    throw Base::NotSupportedError("A '{}' cannot be made from a {} file", GetType().GetName(), extension);
}

void Asset::Enable() {
    for (const Handle<Asset>& part : parts) {
        if (part) part->Enable();
    }
    // The flag is set before the hook runs, so enabling again, even from inside OnEnable, does
    // nothing.
    if (!std::exchange(enabled, true)) Guard(this, [this] { OnEnable(); });
}

void Asset::DestroyNow() {
    std::vector<Asset*> batch{this};
    for (const Handle<Asset>& part : parts) {
        if (part) batch.push_back(part.Get());
    }
    DestroyTogether(std::move(batch));
}

void Asset::DestroyTogether(std::vector<Asset*> batch) {
    // Marks the batch and drops whatever was marked before, so an asset listed twice or destroyed
    // again from a hook is handled once.
    std::erase_if(batch, [](Asset* asset) { return std::exchange(asset->beingDestroyed, true); });
    // Every OnDisable runs before the first OnDestroy, and nothing is buried until both rounds are
    // over, so hooks can still reach the other assets of the batch.
    for (const auto hook : {&Asset::OnDisable, &Asset::OnDestroy}) {
        for (Asset* asset : batch) {
            if (asset->enabled) Guard(asset, [&] { (asset->*hook)(); });
        }
    }
    for (Asset* asset : batch) Bury(std::move(GetResources().assets.extract(asset->GetId()).mapped()));
}

}  // namespace Engine
