/*
 * Declares the nodes whose values slots can share. The plain ones add nothing to
 * UiDataStorageNodeValue<T> but a class identity, and a slot links to them through that base, so a
 * node with the right T fits. Text sources also implement the substitution interface and can fill
 * placeholders in other texts. The localised colour replaces IsAssigned and GetValue, so its
 * answer follows the current language, using an index built after loading.
 */
#pragma once

#include "engine/canvas/layout/aspect_mode.h"
#include "framework/data/cache/cache_url.h"
#include "ui/model/ui_data_storage_node.h"
#include "ui/model/values/text_substitution.h"
#include "ui/widgets/rect_transform_inset.h"

namespace Quorbit::Ui {

// A class and not an alias, here and in the lines below: aliases would make two nodes with the
// same T one type, which could not be registered apart.
class UiDataStorageNodeBooleanValue : public UiDataStorageNodeValue<bool> {};
class UiDataStorageNodeIntegerValue : public UiDataStorageNodeValue<int> {};
class UiDataStorageNodeFloatValue : public UiDataStorageNodeValue<float> {};
class UiDataStorageNodeColourValue : public UiDataStorageNodeValue<Base::Color> {};
class UiDataStorageNodeRectangleValue : public UiDataStorageNodeValue<Base::Rect> {};
class UiDataStorageNodeVector2Value : public UiDataStorageNodeValue<Base::Vec2> {};
class UiDataStorageNodeVector3Value : public UiDataStorageNodeValue<Base::Vec3> {};
class UiDataStorageNodeStringBoolPairValue : public UiDataStorageNodeValue<StringBoolPair> {};
class UiDataStorageNodeStringIntPairValue : public UiDataStorageNodeValue<StringIntPair> {};
class UiDataStorageNodeStringFloatPairValue : public UiDataStorageNodeValue<StringFloatPair> {};
class UiDataStorageNodeRectTransformChildValue : public UiDataStorageNodeValue<RectTransformChild> {};
class UiDataStorageNodeRectTransformValue : public UiDataStorageNodeValue<Engine::Handle<Engine::RectTransform>> {};
class UiDataStorageNodeTransformInsetValue : public UiDataStorageNodeValue<RectTransformInset> {};
class UiDataStorageNodeCacheUrlValue : public UiDataStorageNodeValue<CacheUrl> {};
class UiDataStorageNodeSpriteValue : public UiDataStorageNodeValue<Engine::Handle<Engine::Sprite>> {};
class UiDataStorageNodeSpriteArrayValue : public UiDataStorageNodeValue<std::vector<Engine::Handle<Engine::Sprite>>> {};
class UiDataStorageNodeTextureValue : public UiDataStorageNodeValue<Engine::Handle<Engine::Texture>> {};
class UiDataStorageNodeMaterialValue : public UiDataStorageNodeValue<Engine::Handle<Engine::Material>> {};
class UiDataStorageNodePrefabValue : public UiDataStorageNodeValue<Engine::Handle<Engine::GameObject>> {};
class UiDataStorageNodeFontValue : public UiDataStorageNodeValue<Engine::Handle<Engine::Font>> {};
// Same T as UiDataStorageNodeFontValue, so a slot of font handles can link to either node.
class UiDataStorageNodeLettrixFontValue : public UiDataStorageNodeValue<Engine::Handle<Engine::Font>> {};
class UiDataStorageNodeVideoClipValue : public UiDataStorageNodeValue<Engine::Handle<::Platform::VideoClip>> {};
class UiDataStorageNodeInputContentTypeValue : public UiDataStorageNodeValue<Engine::InputContentType> {};
class UiDataStorageNodeFontStyleValue : public UiDataStorageNodeValue<Engine::FontStyle> {};
class UiDataStorageNodeLettrixFontStyleValue : public UiDataStorageNodeValue<Engine::FontStyle> {};
class UiDataStorageNodeTextAnchorValue : public UiDataStorageNodeValue<Engine::TextAnchor> {};
class UiDataStorageNodeAspectModeValue : public UiDataStorageNodeValue<Engine::AspectMode> {};

/// A shared value that can also fill the placeholder named after it.
template <class T>
class UiDataStorageNodeTextSourceOf : public UiDataStorageNodeValue<T>, public IUiDataStorageTextSubstitution {
public:
    // Two bases declare IsAssigned, and the interface's is pure; this one override answers for
    // both, and without it the class would stay abstract.
    bool IsAssigned() const override { return UiDataStorageNodeValue<T>::IsAssigned(); }
    const std::string& GetSubstitutionIdentifier() const override { return this->identifier; }
    // By default the text goes into the placeholder as it is; a derived node can override this to
    // change it.
    std::string Format(const std::string& originalText) override { return originalText; }
};

class UiDataStorageNodeStringValue : public UiDataStorageNodeTextSourceOf<std::string> {
public:
    std::string GetAssignedText() override { return GetAssignedValue(); }
};

// A new kind must also be listed in DESCRIBE_ENUM and given a case in
// UiDataStorageNodeConstantStringValue::GetAssignedText, which throws for kinds it does not
// handle.
enum class ConstantStringKind { ApplicationName, Version };
DESCRIBE_ENUM(ConstantStringKind, ApplicationName, Version)

/// A fact about the application as a text. An override has no effect on that text.
class UiDataStorageNodeConstantStringValue : public UiDataStorageNodeTextSourceOf<ConstantStringKind> {
public:
    using ConstantValue = ConstantStringKind;

    std::string GetAssignedText() override;
};

/// A colour that depends on the language: `"entryList": [{ "language": "ja", "value": "#ff0000" }]`.
class UiDataStorageNodeLocalisedColourValue : public UiDataStorageNodeColourValue {
public:
    struct Entry {
        static void Describe(Base::TypeBuilder<Entry>& type);

        // With used at its default of true, an entry that gives just a language is assigned and
        // yields the empty colour; with used false, it counts while its reference is assigned.
        bool IsAssigned() const { return used || (reference && reference->IsAssigned()); }
        const Base::Color& GetAssignedColour() const;

        std::string language;
        Base::Color value = EmptySlotValue<Base::Color>();
        bool used = true;
        Engine::Handle<UiDataStorageNodeColourValue> reference;
    };

    static void Describe(Base::TypeBuilder<UiDataStorageNodeLocalisedColourValue>& type);

    std::string GetLanguage() const;
    bool IsAssigned() const override;
    const Base::Color& GetValue() const override;

protected:
    // Builds map, without which no entry is found.
    void OnAfterDeserialise() override;

private:
    // Null when the language has no entry. The pointer goes into entryList and is invalid once
    // that list reallocates.
    const Entry* FindEntry() const;

    /// For languages without an entry.
    Engine::Handle<UiDataStorageNodeColourValue> reference;
    // Since map stores places in this list, reordering or shortening it after loading calls for a
    // new index.
    std::vector<Entry> entryList;
    /// Places in entryList, by language in lower case.
    Base::OrderedMap<std::string, std::size_t> map;
};

}  // namespace Quorbit::Ui
