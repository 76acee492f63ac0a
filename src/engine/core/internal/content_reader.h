#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/serialisation.h"
#include "engine/core/fwd.h"

namespace Engine {

struct ContentFile;

/// Reads one content file. Every object in it is made before any field is read, so references resolve in any order.
/// On a mistake it destroys what it made and throws ContentError.
class ContentReader : public Base::ReadContext {
public:
    explicit ContentReader(const ContentFile& contentFile) : file(contentFile) {}

    void ReadScene(Scene& scene);
    /// The file's asset or template; none for a scene. `onMade` sees it before its fields are read.
    Handle<Object> ReadResource(const std::function<void(Object&)>& onMade);

    /// The other resources that the file refers to.
    const std::vector<Handle<Object>>& GetDependencies() const { return dependencies; }

    Base::Tracked* Resolve(const Base::Json& reference, const Base::ReferenceKind& kind) override;
    std::optional<Base::Color> FindColor(std::string_view text) override;

protected:
    void OnFieldMissing(Base::Instance target, const Base::FieldInfo& field) override;

private:
    /// An object whose fields are still to be read.
    struct Pending {
        Object* object;
        const Base::Json* fields;
        /// The asset whose parts "#name" means here.
        std::string_view partsFrom;
    };

    void Read(const std::function<void()>& makeObjects);
    void DestroyWhatWasMade();
    std::string Locate(const Object& object) const;

    GameObject& MakeTree(const Base::Json& json, Scene& scene, GameObject* parent, std::string_view partsFrom);
    void MakeComponents(GameObject& object, const Base::Json& entries, std::string_view partsFrom);
    Asset& MakeAsset(const Base::TypeInfo& type, std::string name);
    void MakeMainAsset(const Base::Json& json);

    Object& ResolveInline(const Base::Json& json, const Base::ReferenceKind& kind);
    Object* ResolveResource(std::string_view reference, const Base::ReferenceKind& kind);
    Object* ResolveInTree(GameObject& from, std::string_view reference, const Base::ReferenceKind& kind) const;
    GameObject* FindInScope(GameObject& from, std::string_view name) const;

    const ContentFile& file;
    std::vector<GameObject*> roots;
    Asset* mainAsset = nullptr;
    /// What new assets become parts of: the main asset, or else the outermost inline one that is being read.
    Asset* holder = nullptr;
    std::vector<Handle<Asset>> looseAssets;
    std::vector<Pending> pending;
    /// In the order in which they hear OnAfterDeserialise.
    std::vector<Object*> made;
    Pending current{};
    /// The object whose own keys held a mistake.
    const Base::Json* failedTree = nullptr;
    /// The keys that components were written under, labels included.
    std::unordered_map<const Object*, std::string_view> componentKeys;
    std::vector<Handle<Object>> dependencies;
};

}  // namespace Engine
