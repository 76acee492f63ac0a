/*
 * Turns the JSON of one content file into live objects: the trees of a scene, a template tree in
 * the dormant scene, or an asset with its parts. Read drives the phases: objects are made and
 * their JSON is queued in pending, the queue is read field by field, the objects in made hear
 * OnAfterDeserialise, and last the assets are enabled. During the second phase Resolve and
 * OnFieldMissing turn references into objects with the help of current, holder and componentKeys,
 * and may make further assets. A failure before the enabling destroys what was made.
 */
#include "engine/core/internal/content_reader.h"

#include <unordered_map>

#include "base/text.h"
#include "base/type_registry.h"
#include "engine/core/content_files.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/model/palette.h"

namespace Engine {
namespace {

using Base::FormatError;
using Base::Json;

/// The text before the first separator, and what follows it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t place = text.find(separator);
    if (place == std::string_view::npos) return {text, {}};
    return {text.substr(0, place), text.substr(place + 1)};
}

void RefuseOtherKeys(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : json.AsObject()) {
        if (std::ranges::find(known, key) == known.end()) throw FormatError("unknown field '{}'", key);
    }
}

template <class T>
T ReadKey(const Json& json, std::string_view key, T fallback) {
    if (const Json* value = json.Find(key)) {
        Base::ReadAt(fmt::format("field '{}'", key), [&] { fallback = Base::ReadValue<T>(*value); });
    }
    return fallback;
}

int ReadLayer(const Json& json) {
    if (!json.IsString()) return Base::ReadValue<int>(json);
    const std::optional<int> layer = Layers::Find(json.AsString());
    if (!layer) throw FormatError("there is no layer '{}'", json.AsString());
    return *layer;
}

const Base::TypeInfo& FindType(std::string_view name, const Base::TypeInfo& family) {
    const Base::TypeInfo* type = Base::GetTypes().Find(name);
    if (!type) throw FormatError("unknown type '{}'", name);
    if (!type->IsA(family)) throw FormatError("a '{}' cannot be used here", name);
    return *type;
}

/// The file that the value an error is about was written in. The fields that the error names lead to that value from
/// `json`, which is itself looked up only when it is a value under a key.
const ContentFile& FindWriter(const ContentFile& reading, const Json* json, bool isUnderKey, std::string_view error) {
    static constexpr std::string_view fieldMark = "field '";
    const ContentFile* writer = nullptr;
    // The error text and the JSON are walked side by side, and the innermost value with an origin
    // of its own wins. For "field 'a': field 'b': bad" the walk goes from `json` to its "a" and
    // then to that value's "b". It ends at an absent key or at a value that is no object, such as
    // an array.
    for (const Json* value = json; value;) {
        if (const ContentFile* origin = isUnderKey ? GetContentFiles().FindOrigin(*value) : nullptr) writer = origin;
        const std::size_t start = error.find(fieldMark);
        if (start == std::string_view::npos || !value->IsObject()) break;
        error.remove_prefix(start + fieldMark.size());
        value = value->Find(error.substr(0, error.find('\'')));
        isUnderKey = true;
    }
    return writer ? *writer : reading;
}

}  // namespace

void ContentReader::ReadScene(Scene& scene) {
    const Json& json = GetContentFiles().GetJson(file);
    Read([&] {
        RefuseOtherKeys(json, {"objects"});
        for (const Json& root : json.AsObject().At("objects").AsArray()) MakeTree(root, scene, nullptr, {});
    });
    scene.inlineAssets = looseAssets;
}

Handle<Object> ContentReader::ReadResource(const std::function<void(Object&)>& onMade) {
    const Json& json = GetContentFiles().GetJson(file);
    // A "type" makes the file an asset, even beside "objects". With neither key it is a template
    // whose root is the file's top value.
    const bool isAsset = json.Find("type") != nullptr;
    if (!isAsset && json.Find("objects")) return nullptr;

    Handle<Object> resource;
    Read([&] {
        if (isAsset) {
            MakeMainAsset(json);
            resource = mainAsset;
        } else {
            resource = &MakeTree(json, *GetScenes().dormant, nullptr, {});
        }
        onMade(*resource);
    });
    return resource;
}

void ContentReader::Read(const std::function<void()>& makeObjects) {
    const Object* subject = nullptr;
    const Json* subjectJson = nullptr;
    bool isUnderKey = false;
    try {
        makeObjects();
        // Nothing may be added to pending during this loop, since that could invalidate its
        // iterators. Inline assets and default parts are therefore read on the spot and join only
        // made.
        for (const Pending& next : pending) {
            // Resolve takes the starting point of a reference from here. Inline assets do not
            // change it, so their references start from the pending object around them.
            current = next;
            subject = next.object;
            subjectJson = next.fields;
            isUnderKey = next.object != mainAsset;
            if (next.object == mainAsset) {
                ReadFields(mainAsset->GetInstance(), *next.fields, {"type", "parts"});
            } else {
                ReadObject(next.object->GetInstance(), *next.fields);
            }
        }
        if (mainAsset) std::rotate(made.begin(), made.begin() + 1, made.end());  // After all its parts.
        // A check made once everything is read names the field it is about, which leads to the file that wrote it.
        std::unordered_map<const Object*, const Json*> fieldsOf;
        // Default parts, inline assets and components attached on need are in made without an
        // entry here, so an error from one of them is put down to the file being read.
        for (const Pending& next : pending) fieldsOf.emplace(next.object, next.fields);
        for (Object* object : made) {
            subject = object;
            const auto fields = fieldsOf.find(object);
            subjectJson = fields != fieldsOf.end() ? fields->second : nullptr;
            isUnderKey = object != mainAsset;
            object->OnAfterDeserialise();
        }
    } catch (const std::exception& error) {
        if (!subject) subjectJson = failedTree;
        const ContentFile& writer = FindWriter(file, subjectJson, subject && isUnderKey, error.what());
        // Worded before the clean-up, because Locate still asks the objects for their paths and
        // names.
        const Base::ContentError located("{}: {}{}", writer.GetFileName(), subject ? Locate(*subject) : "",
                                         error.what());
        DestroyWhatWasMade();
        throw located;
    }
    if (mainAsset) mainAsset->Enable();
    for (const Handle<Asset>& asset : looseAssets) asset->Enable();
}

void ContentReader::DestroyWhatWasMade() {
    GameObject::DestroyTogether(roots);
    DestroyImmediate(mainAsset);
    for (const Handle<Asset>& asset : looseAssets) DestroyImmediate(asset);
}

std::string ContentReader::Locate(const Object& object) const {
    if (&object == mainAsset) return "";
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        return fmt::format("object '{}': {}: ", component->GetGameObject().GetPath(), object.GetType().GetName());
    }
    if (object.GetName().empty()) return fmt::format("an inline {}: ", object.GetType().GetName());
    return fmt::format("part '{}': ", object.GetName());
}

GameObject& ContentReader::MakeTree(const Json& json, Scene& scene, GameObject* parent, std::string_view partsFrom) {
    const bool isTemplateRoot = !parent && &scene == GetScenes().dormant.get();
    GameObject& object = GameObject::CreateIn(scene, parent, isTemplateRoot ? file.GetName() : "");
    // Listed before anything below can throw, so that DestroyWhatWasMade finds the tree.
    if (!parent) roots.push_back(&object);

    try {
        // Read before the other keys, since the errors below give the object's path. Only the root
        // of a template has a name to fall back on, the file's; other objects have to write one.
        object.name = ReadKey(json, "name", object.name);
        if (object.name.empty()) throw FormatError("field 'name' is required");
        RefuseOtherKeys(json, {"name", "active", "tag", "layer", "static", "position", "rotation", "scale", "partsFrom",
                               "components", "children"});
        object.activeSelf = ReadKey(json, "active", true);
        object.tag = ReadKey<std::string>(json, "tag", "");
        object.isStatic = ReadKey(json, "static", parent && parent->isStatic);
        if (const Json* layer = json.Find("layer")) {
            Base::ReadAt("field 'layer'", [&] { object.SetLayer(ReadLayer(*layer)); });
        } else {
            object.SetLayer(parent ? parent->layer : Layers::Default);
        }
        // Holds for this object and those below it, until one of them names another asset. The
        // view points into the JSON, which has to outlive the read.
        if (const Json* asset = json.Find("partsFrom")) partsFrom = asset->AsString();
        if (const Json* components = json.Find("components")) MakeComponents(object, *components, partsFrom);

        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(ReadKey(json, "position", transform.GetLocalPosition()));
        transform.SetLocalRotation(ReadKey(json, "rotation", transform.GetLocalRotation()));
        transform.SetLocalScale(ReadKey(json, "scale", transform.GetLocalScale()));
    } catch (const std::exception& error) {
        failedTree = &json;
        throw FormatError("object '{}': {}", object.GetPath(), error.what());
    }

    // Outside the try block, so that a mistake in a child is wrapped once, with its own path, and
    // failedTree stays on the child's JSON.
    if (const Json* children = json.Find("children")) {
        for (const Json& child : children->AsArray()) MakeTree(child, scene, &object, partsFrom);
    }
    return object;
}

// Attaches what is written, then what those components need, and only then queues the written
// ones. A key is a type name with an optional label, so "Door#left" and "Door#right" are two
// entries of type Door. Handles are held in between because attaching one entry can end an earlier
// one, which then shows as an empty handle and is refused.
void ContentReader::MakeComponents(GameObject& object, const Json& entries, std::string_view partsFrom) {
    std::vector<std::pair<Handle<Component>, const Json*>> written;
    for (const auto& [key, fields] : entries.AsObject()) {
        Component& component = object.AttachAlone(FindType(Cut(key, '#').first, Base::TypeOf<Component>()));
        componentKeys.emplace(&component, key);
        written.emplace_back(&component, &fields);
    }
    std::vector<Component*> needed;
    for (const auto& [component, fields] : written) {
        if (component) object.AttachNeeded(component->GetType(), needed);
    }
    for (const auto& [component, fields] : written) {
        if (!component) throw FormatError("it has two transforms");
        pending.push_back({component.Get(), fields, partsFrom});
    }
    for (const auto& component : object.components) made.push_back(component.get());
}

Asset& ContentReader::MakeAsset(const Base::TypeInfo& type, std::string name) {
    Asset& asset = Asset::CreateDormant(type);
    asset.name = std::move(name);
    asset.resourcePath = file.path;
    (holder ? holder->parts : looseAssets).emplace_back(&asset);
    made.push_back(&asset);
    return asset;
}

void ContentReader::MakeMainAsset(const Json& json) {
    const auto typeOf = [](const Json& asset) -> const Base::TypeInfo& {
        if (!asset.Find("type")) throw FormatError("field 'type' is required");
        return FindType(asset.Find("type")->AsString(), Base::TypeOf<Asset>());
    };
    holder = mainAsset = &MakeAsset(typeOf(json), file.GetName());
    // The main asset is read first: it may add the default parts that the others refer to.
    pending.push_back({mainAsset, &json});
    if (const Json* parts = json.Find("parts")) {
        for (const auto& part : parts->AsObject()) {
            Base::ReadAt(fmt::format("part '{}'", part.first), [&] {
                pending.push_back({&MakeAsset(typeOf(part.second), part.first), &part.second});
            });
        }
    }
}

// In an asset file, a marked field that is absent gets a part named after the field. For a field
// "body", an existing part "body" is used; otherwise one of the reference's type is made and read
// from an empty object. Then "#body" is resolved like a written reference, type check included.
void ContentReader::OnFieldMissing(Base::Instance target, const Base::FieldInfo& field) {
    if (!mainAsset || !field.FindMarker<DefaultPartMarker>()) return ReadContext::OnFieldMissing(target, field);

    /// Answers the field's one request for a reference with the part of its name.
    struct DefaultPartContext : ReadContext {
        DefaultPartContext(ContentReader& owner, const std::string& partName) : reader(owner), name(partName) {}

        Base::Tracked* Resolve(const Json&, const Base::ReferenceKind& kind) override {
            if (!reader.mainAsset->FindPart(name)) {
                reader.ReadFields(reader.MakeAsset(kind.type, name).GetInstance(), Json::Object());
            }
            return reader.Resolve("#" + name, kind);
        }

        ContentReader& reader;
        const std::string& name;
    } context(*this, field.GetName());
    Base::ReadAt(fmt::format("field '{}'", field.GetName()), [&] { field.Read(target, field.GetName(), context); });
}

std::optional<Base::Color> ContentReader::FindColor(std::string_view text) {
    return Palette::Find(text);
}

// An object is an inline asset, a leading '#' means a part and a leading '@' a resource. Other
// text is a place in the tree for a component, but a resource path for an asset. The check at the
// end turns a null result and a wrong type into the same error.
Base::Tracked* ContentReader::Resolve(const Json& reference, const Base::ReferenceKind& kind) {
    if (reference.IsObject()) return &ResolveInline(reference, kind);

    const std::string_view text = reference.AsString();
    auto* component = dynamic_cast<Component*>(current.object);
    Object* found = nullptr;
    if (text.starts_with('#') && mainAsset) {
        found = text.size() == 1 ? mainAsset : mainAsset->FindPart(text.substr(1)).Get();
    } else if (text.starts_with('#')) {
        if (current.partsFrom.empty()) throw FormatError("'{}' needs a 'partsFrom' on or above the object", text);
        // With partsFrom "cars/van", "#wheel" is looked up as "cars/van#wheel".
        found = ResolveResource(fmt::format("{}{}", current.partsFrom, text), kind);
    } else if (text.starts_with('@') || !component) {
        found = ResolveResource(text, kind);
    } else {
        found = ResolveInTree(component->GetGameObject(), text, kind);
    }

    if (found && kind.accepts(*found)) return found;
    const std::string& wanted = kind.type.GetName();
    throw FormatError("'{}' leads to no {}", text, wanted.empty() ? "object that fits" : wanted);
}

// Reads the asset at once, recursively. Let A hold B and B hold C in a scene: holder becomes A, so
// B and C are parts of A, while A is a loose asset. Each one moves to the end of made as it
// finishes, turning [A, B, C] into [A, C, B] and then [C, B, A], so the innermost hears
// OnAfterDeserialise first.
Object& ContentReader::ResolveInline(const Json& json, const Base::ReferenceKind& kind) {
    Asset& asset = MakeAsset(ChooseType(json, kind.type), "");
    Asset* const outer = std::exchange(holder, holder ? holder : &asset);
    ReadObject(asset.GetInstance(), json);
    holder = outer;
    // What it holds has been made after it, but must be ready before it.
    const auto place = std::ranges::find(made, &asset);
    std::rotate(place, place + 1, made.end());
    return asset;
}

Object* ContentReader::ResolveResource(std::string_view reference, const Base::ReferenceKind& kind) {
    if (reference.starts_with('@')) reference.remove_prefix(1);
    const auto [path, inner] = Cut(reference, '#');
    // With an inner name the wanted type describes the inner object and not the resource, so the
    // resource is loaded as a plain Object.
    const Handle<Object> resource = GetResources().Load(path, inner.empty() ? kind.type : Base::TypeOf<Object>());
    if (!resource) return nullptr;

    const auto component = resource.As<Component>();
    const Handle<Object> whole = component ? &component->GetGameObject() : resource;
    if (std::ranges::find(dependencies, whole) == dependencies.end()) dependencies.push_back(whole);

    if (inner.empty()) return resource.Get();
    if (const auto asset = resource.As<Asset>()) return asset->FindPart(inner).Get();
    // The "./" uses up the first step, so the name is sought among the template's own children and
    // not by FindInScope, which would go on to this file's roots.
    return ResolveInTree(*resource.As<GameObject>(), fmt::format("./{}", inner), kind);
}

Object* ContentReader::ResolveInTree(GameObject& from, std::string_view reference,
                                     const Base::ReferenceKind& kind) const {
    const auto [path, key] = Cut(reference, ':');
    // Without a key the object itself is tried before its components. With one, the key may be a
    // type name or the full written key, such as "Door#left"; written keys are known just for
    // components that this reader made.
    const auto pick = [&, componentKey = key](GameObject& object) -> Object* {
        if (componentKey.empty() && kind.accepts(object)) return &object;
        for (const auto& component : object.components) {
            const auto written = componentKeys.find(component.get());
            const bool isNamed = componentKey.empty() || componentKey == component->GetType().GetName() ||
                                 (written != componentKeys.end() && written->second == componentKey);
            if (isNamed && kind.accepts(*component)) return component.get();
        }
        return nullptr;
    };

    GameObject* object = &from;
    if (path == "^") {
        while (object && !pick(*object)) object = object->parent;
    } else {
        bool isFirst = true;
        // Only a plain name as the first step searches outwards. In "Lid:Hinge" the Lid is sought
        // by FindInScope, but in "../Lid:Hinge" it must be a child of the parent. Going above a
        // root ends the walk with null.
        for (const std::string& step : Base::Split(path, '/')) {
            if (step == "..") {
                object = object->parent;
            } else if (step != ".") {
                object = isFirst ? FindInScope(*object, step) : object->FindChild(step).Get();
            }
            if (!object) break;
            isFirst = false;
        }
    }
    return object ? pick(*object) : nullptr;
}

// Searches the object's own children, then those of its parent, and so on upwards, so the nearest
// match wins. The last resort is the roots made from this file, not other roots of the scene.
GameObject* ContentReader::FindInScope(GameObject& from, std::string_view name) const {
    for (GameObject* scope = &from; scope; scope = scope->parent) {
        if (const auto child = scope->FindChild(name)) return child.Get();
    }
    const auto root = std::ranges::find(roots, name, &GameObject::GetName);
    return root != roots.end() ? *root : nullptr;
}

}  // namespace Engine
