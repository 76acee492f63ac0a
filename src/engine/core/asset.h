#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/services.h"

namespace Engine {

/// Marks an asset class as made from files with these extensions, through its Import: `ImportedFrom({".png"})`.
struct ImportedFrom : Base::Marker {
    ImportedFrom(std::initializer_list<std::string> list) : extensions(list) {}
    std::vector<std::string> extensions;
};

/// Marks an asset's handle field: when a file leaves it out, it gets the part named like the field, and a default one
/// is made when there is none.
inline const struct DefaultPartMarker : Base::Marker {
} DefaultPart;

/// An object that lives outside any scene: loaded from content, or made at run time and kept until it is destroyed.
class Asset : public Object {
public:
    static void Describe(Base::TypeBuilder<Asset>& type);

    static Handle<Asset> Create(const Base::TypeInfo& assetType);
    template <class T>
    static Handle<T> Create() {
        return static_cast<T*>(Create(Base::TypeOf<T>()).Get());
    }

    /// The file's name without its extension, or a part's key.
    const std::string& GetName() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string GetPath() const override;
    /// The resource path of the file it came from; empty for one made at run time.
    const std::string& GetResourcePath() const { return resourcePath; }

    /// The assets written inside this one's file: the named ones in order, then the inline ones. They are copied and
    /// destroyed with it.
    const std::vector<Handle<Asset>>& GetParts() const { return parts; }
    Handle<Asset> FindPart(std::string_view partName) const;

protected:
    Asset() = default;

    /// Fills the asset from a file that is not JSON. Throws when the bytes are unusable.
    virtual void Import(std::string_view extension, const std::string& bytes);
    /// Once it has been created, loaded or copied; parts hear it before their holder.
    virtual void OnEnable() {}
    /// When it is unloaded or destroyed.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class ContentReader;
    friend class Copier;
    friend class Resources;

    /// Makes the asset without enabling it.
    static Asset& CreateDormant(const Base::TypeInfo& assetType);
    static void DestroyTogether(std::vector<Asset*> batch);
    void Enable();
    void DestroyNow() override;

    std::string name;
    std::string resourcePath;
    std::vector<Handle<Asset>> parts;
    bool enabled = false;
};

}  // namespace Engine
