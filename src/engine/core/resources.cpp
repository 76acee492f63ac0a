/*
 * Finds content by path, makes objects of it and caches them. Load tries the JSON file first, then
 * files whose extension an importing class accepts. Cache entries hold only handles, so an object
 * can go while its entry stays; ForgetStaleEntries drops such entries and those that depend on
 * them.
 */
#include "engine/core/resources.h"

#include "base/type_registry.h"
#include "engine/core/component.h"
#include "engine/core/content_files.h"
#include "engine/core/internal/content_reader.h"

namespace Engine {
namespace {

/// The loaded object as the wanted type: itself, or a component of a template's root.
Handle<Object> ViewAs(Handle<Object> object, const Base::TypeInfo& type) {
    if (!object || object->GetType().IsA(type)) return object;
    // For example, a Transform asked of a file that holds a GameObject is the one on the
    // template's root.
    const auto root = object.As<GameObject>();
    return root ? root->GetComponent(type) : nullptr;
}

const Base::TypeInfo* FindImporter(const std::string& extension, const Base::TypeInfo& wanted) {
    const auto imports = [&](const Base::TypeInfo& type) {
        const auto* marker = type.FindMarker<ImportedFrom>();
        return marker && std::ranges::count(marker->extensions, extension) > 0;
    };
    // The wanted class comes first; when a base such as Asset is wanted, the first registered
    // subclass that takes the extension is used.
    if (imports(wanted)) return &wanted;
    for (const Base::TypeInfo* type : Base::GetTypes().GetAll()) {
        if (imports(*type) && type->IsA(wanted)) return type;
    }
    return nullptr;
}

}  // namespace

Handle<Object> Resources::Load(std::string_view path, const Base::TypeInfo& type) {
    if (const ContentFile* file = GetContentFiles().Find(path)) {
        // JSON of another type does not end the search: an importable file may share the path.
        if (const auto object = ViewAs(LoadJson(*file), type)) return object;
    }
    for (const ContentFile* file : GetContentFiles().FindAll(path)) {
        if (const Base::TypeInfo* importer = FindImporter(file->extension, type)) return Import(*file, *importer);
    }
    return nullptr;
}

std::vector<Handle<Object>> Resources::LoadAll(std::string_view folder, const Base::TypeInfo& type) {
    std::vector<Handle<Object>> all;
    for (const std::string& path : GetContentFiles().List(folder)) {
        if (const auto object = Load(path, type)) all.push_back(object);
    }
    return all;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path, const Base::TypeInfo& type) {
    auto request = std::make_shared<ResourceRequest>();
    // The call keeps the request alive but refers to the type, which must outlast it.
    AsyncOperation::Schedule(request,
                             [this, request, &type, path = std::move(path)] { request->asset = Load(path, type); });
    return request;
}

void Resources::Unload(Handle<Asset> asset) {
    DestroyImmediate(asset);
    ForgetStaleEntries();
}

Handle<Object> Resources::LoadJson(const ContentFile& file) {
    // The null class keeps this entry apart from any import of the same file.
    const Key key{&file, nullptr};
    if (const auto known = cache.find(key); known != cache.end()) {
        if (known->second.object) return known->second.object;
        // The object has gone but its entry remains. Whatever referred to it must be dropped as
        // well, or it would be handed out with a dead reference.
        ForgetStaleEntries();
    }

    ContentReader reader(file);
    try {
        // Cached before its fields are read, so that files may refer to each other.
        const Handle<Object> object = reader.ReadResource([&](Object& made) { cache[key].object = &made; });
        // Replaces the early entry, which had no dependencies yet.
        if (object) cache[key] = {object, reader.GetDependencies()};
        return object;
    } catch (...) {
        // Drops the early entry if its object has gone, and the entries that depend on it.
        ForgetStaleEntries();
        throw;
    }
}

Handle<Object> Resources::Import(const ContentFile& file, const Base::TypeInfo& type) {
    const Key key{&file, &type};
    if (const auto known = cache.find(key); known != cache.end() && known->second.object) return known->second.object;

    // Stays dormant and uncached until both the import and OnAfterDeserialise have succeeded, so a
    // failure leaves no entry behind.
    Asset& asset = Asset::CreateDormant(type);
    asset.name = file.GetName();
    asset.resourcePath = file.path;
    try {
        asset.Import(file.extension, file.ReadBytes());
        asset.OnAfterDeserialise();
    } catch (const std::exception& error) {
        DestroyImmediate(&asset);
        throw Base::ContentError("{}: {}", file.GetFileName(), error.what());
    }
    cache[key] = {&asset};
    asset.Enable();
    return &asset;
}

void Resources::ForgetStaleEntries() {
    // Those that referred to a stale one live on for whoever holds them, but are not handed out again.
    std::vector<Base::Lifetime> forgotten;
    const auto isGone = [&](const Handle<Object>& object) {
        return !object || std::ranges::count(forgotten, object.GetLifetime()) > 0;
    };
    // Say A refers to B, and B to a destroyed C. B is stale because C is gone, and A because B is
    // now in the forgotten list, though B still lives. A may have been visited before B, so passes
    // repeat until one erases nothing.
    const auto forgetIfStale = [&](const auto& item) {
        const Entry& entry = item.second;
        const bool isStale = !entry.object || std::ranges::any_of(entry.dependencies, isGone);
        if (isStale) forgotten.push_back(entry.object.GetLifetime());
        return isStale;
    };
    while (std::erase_if(cache, forgetIfStale) > 0) continue;
}

void Resources::DestroyAssets() {
    // Gathered first, so that the map is not being walked while its assets are destroyed.
    std::vector<Asset*> all;
    for (const auto& [id, asset] : assets) all.push_back(asset.get());
    Asset::DestroyTogether(std::move(all));
    cache.clear();
}

}  // namespace Engine
