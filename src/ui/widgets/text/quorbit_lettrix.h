#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "engine/text/rich_text.h"

namespace Quorbit::Ui {

/// The framework's rich text: it says when its layout goes stale, can copy the words of another such text, and can
/// be drawn with a material other than its own for a while.
class QuorbitLettrix : public Engine::RichText {
public:
    static void Describe(Base::TypeBuilder<QuorbitLettrix>& type);

    /// After every marking of its layout, while inactive too.
    void SetLayoutDirty() override;
    /// Copies the text of the text it mirrors.
    void Mirror();

    /// None gives the text back its own material.
    void SetOverrideMaterial(Engine::Handle<Engine::Material> material);
    /// What it would be drawn with without the override.
    Engine::Handle<Engine::Material> GetOriginalMaterial() { return RichText::GetMaterialForRendering(); }
    Engine::Handle<Engine::Material> GetMaterialForRendering() override;

    using RichText::GetPreferredHeight;
    /// The height that the text wants in a rectangle `marginWidth` wide, margins included.
    float GetPreferredHeight(float marginWidth) { return GetPreferredHeightAt(marginWidth); }

    Base::Event<> OnLayoutDirty;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<QuorbitLettrix> mirrorText;
    // What a designer notes beside the text; nothing reads these.
    Engine::Handle<Engine::Font> overrideFontAsset;
    Engine::Handle<Engine::Font> originalFontAsset;
    std::optional<Base::Color> overrideFontColour;
    std::optional<Base::Color> originalFontColour;
    std::string overrideText;
    bool originalTextSet = false;
    std::string originalText;

    Engine::Handle<Engine::Material> overrideMaterial;
};

}  // namespace Quorbit::Ui
