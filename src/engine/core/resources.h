#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/async_operation.h"

namespace Engine {

struct ContentFile;

class ResourceRequest : public AsyncOperation {
public:
    /// None until done, and when there is no such resource.
    Handle<Object> GetAsset() const { return asset; }

private:
    friend class Resources;

    Handle<Object> asset;
};

/// Loads assets and object templates from content and keeps them. A template is a scene object that never wakes; ask
/// for it as a GameObject or as a component of its root. A missing resource, or one of another type, is none; a broken
/// one throws ContentError.
class Resources {
public:
    Handle<Object> Load(std::string_view path, const Base::TypeInfo& type);
    template <class T>
    Handle<T> Load(std::string_view path) {
        return Load(path, Base::TypeOf<T>()).template As<T>();
    }

    /// Everything of that type in a folder and below it, by path.
    std::vector<Handle<Object>> LoadAll(std::string_view folder, const Base::TypeInfo& type);
    template <class T>
    std::vector<Handle<T>> LoadAll(std::string_view folder) {
        std::vector<Handle<T>> all;
        for (const auto& object : LoadAll(folder, Base::TypeOf<T>())) all.push_back(object.template As<T>());
        return all;
    }

    std::shared_ptr<ResourceRequest> LoadAsync(std::string path, const Base::TypeInfo& type);

    /// Destroys a loaded asset. The next load reads it afresh, and so too the resources that referred to it.
    void Unload(Handle<Asset> asset);

private:
    friend class Asset;
    friend class Runtime;

    /// A file, and for an imported one the class that it was made into.
    using Key = std::pair<const ContentFile*, const Base::TypeInfo*>;

    struct Entry {
        Handle<Object> object;
        /// Everything that this file's references led to.
        std::vector<Handle<Object>> dependencies;
    };

    Handle<Object> LoadJson(const ContentFile& file);
    Handle<Object> Import(const ContentFile& file, const Base::TypeInfo& type);
    void ForgetStaleEntries();
    void DestroyAssets();

    std::map<Key, Entry> cache;
    /// Every asset there is, loaded or made, by id.
    std::map<std::uint64_t, std::unique_ptr<Asset>> assets;
};

inline Resources& GetResources() {
    return Service<Resources>();
}

}  // namespace Engine
